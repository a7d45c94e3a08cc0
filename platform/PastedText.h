#pragma once
// Text a user puts into a field in one piece rather than key by key: pasted (the paste
// keys Ctrl+V and Shift+Insert, the context menu's Paste, the middle button's X
// selection) or dropped. A field that refuses a typed key it can't take refuses such
// text too, before the field has it, so that what the field held stays.
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace torva {

// Text going into a line edit: at Start, over Replaced characters of its text.
struct TInsertedText {
    QString Text;
    int Start = 0;
    int Replaced = 0;
};

// Text typed or pasted at the cursor: over the selection when there is one.
TInsertedText AtCursor(const QLineEdit& Edit, const QString& Text);

// The edit's text once Inserted is in.
QString TextAfter(const QLineEdit& Edit, const TInsertedText& Inserted);

// The line edit of a field: the field itself, or a spin box's (nullptr: none).
QLineEdit* EditOf(QWidget& Field);
const QLineEdit* EditOf(const QWidget& Field);

// The message that refuses Inserted, or empty when the field takes it.
using TTextRefusal = std::function<std::string(const TInsertedText& Inserted)>;

// A filter on Field (a spin box or a line edit) that hands each text pasted or
// dropped into it to `Refusal` first. A refused text does not reach the field and the
// message is shown: at once for a paste, as a typed key's; after a drop has ended,
// which its source waits for.
class TPastedTextCheck : public QObject {
public:
    TPastedTextCheck(QWidget& Field, TTextRefusal Refusal);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // True when the text is refused (after the message).
    bool Refused(const TInsertedText& Inserted);
    // The context menu's Paste, checked.
    void PasteFromMenu();

    QWidget& field_;
    QPointer<QLineEdit> edit_;
    TTextRefusal refusal_;
};

} // namespace torva
