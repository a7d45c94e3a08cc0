#pragma once
// Small form controls that the dialogs share: a radio group with an item index, a
// clickable colour panel, a style panel holding a sample image, a hemisphere spin
// button and a clickable caption panel. Each has one click hook that a form may
// detach (set empty) while it fills its controls.
#include <QFrame>
#include <QGroupBox>
#include <QToolButton>
#include <functional>
#include <vector>

class QRadioButton;
class QButtonGroup;
class QScrollArea;
class QLabel;

namespace torva {

class TImage;
using TColor = uint32_t;

// A framed group of exclusive buttons, one per item, in one column.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, QWidget* parent);

    void ClearItems();
    void AddItem(const QString& text);
    void SetItems(const QStringList& items);
    int Count() const { return int(buttons_.size()); }
    QString Item(int index) const;
    QRadioButton* Button(int index) const { return buttons_.at(size_t(index)); }

    // -1 when no item is chosen.
    int ItemIndex() const { return itemIndex_; }
    // Chooses an item (-1: none); a change runs OnClick, as a user's choice would.
    void SetItemIndex(int index);

    // Runs when the chosen item changes; empty while detached.
    std::function<void(QObject* Sender)> OnClick;

    // The items from now on lie in a scroll area ("Items"): the group keeps the height
    // it is given and the items beyond it scroll; the chosen item is in view when the
    // group shows, and an item is brought into view as it takes the focus.
    void ScrollItems();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    QScrollArea* scroll_ = nullptr;
};

// A panel with a colour of its own; a left click on it runs OnClick. It is a tab
// stop (a click does not take the focus), Space or Enter runs OnClick while it has
// the focus, and its edge then carries the focus mark.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);
    TColor Colour() const { return colour_; }
    void SetColour(TColor colour);
    std::function<void(QObject* Sender)> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Runs OnClick (reported: nothing it raises reaches Qt).
    void Activate(QObject* Sender);

private:
    TColor colour_ = 0;
};

// A raised panel showing a layer's colour.
class TColourPanel : public TPanel {
    Q_OBJECT
public:
    explicit TColourPanel(QWidget* parent);
};

// A panel with a caption (the area page's format panels).
class TCaptionPanel : public TPanel {
    Q_OBJECT
public:
    TCaptionPanel(const QString& caption, QWidget* parent);
    QString Caption() const;
    void SetCaption(const QString& caption);

private:
    QLabel* label_;
};

// A lowered panel holding a sample image (line style or point symbol); a click on
// the panel or on its image runs OnClick with the clicked control as sender. The
// panel's colour is the background the sample stands on.
class TStylePanel : public TPanel {
    Q_OBJECT
public:
    TStylePanel(QWidget* parent, const QString& imageName);
    TImage* Image() const { return image_; }
    // Places the panel; the image fills it inside the bevel and its picture takes
    // the image's size.
    void Place(int x, int y, int width, int height);

private:
    TImage* image_;
};

// The system's button face as a 00BBGGRR colour.
TColor ButtonFaceColour();

} // namespace torva
