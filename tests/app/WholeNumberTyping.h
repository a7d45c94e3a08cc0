#pragma once
// Keys typed into a field that takes a whole number, as a user types them, under the
// C locale and a decimal-comma one: a decimal sign (point, comma, the keypad's), an
// exponent, a minus, a digit too many. A key the field can't take is refused with the
// field's message at once; the text typed before stays, and what the user types on
// while the message is up does not reach the field. Text pasted (the paste keys, the
// context menu) or dropped into the field follows the same rule.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/PastedText.h"
#include "support/DecimalCommaLocale.h"
#include "support/ModalMessages.h"
#include "support/WindowInput.h"

namespace torva::test {

// One typing: `Before`, then the key, then `After` (typed on at once).
struct TypedNumber {
    const char* Before;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;          // the key's character; nullptr: the locale's decimal sign
    const char* After;
};

inline const std::vector<TypedNumber>& DecimalAndOtherKeys()
{
    static const std::vector<TypedNumber> cases = {
        {"12", Qt::Key_Comma, Qt::NoModifier, ",", "5"},
        {"12", Qt::Key_Period, Qt::NoModifier, ".", "5"},
        {"12", Qt::Key_Period, Qt::KeypadModifier, nullptr, "5"},
        {"1", Qt::Key_E, Qt::NoModifier, "e", "3"},
    };
    return cases;
}

inline const TypedNumber MinusOne{"", Qt::Key_Minus, Qt::NoModifier, "-", "1"};

// The field's tab page in front, its window active, the field focused.
inline void FocusField(QWidget& Field)
{
    for (QWidget* w = &Field; w != nullptr; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
    QWidget& window = *Field.window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << "the field's window did not become active";
    Field.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Field.hasFocus(); }))
        << Field.objectName().toStdString() << " took no focus";
}

inline QString FieldText(const QWidget& Field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&Field))
        return edit->text();
    return static_cast<const QAbstractSpinBox&>(Field).text();
}

// Types `Typed` into `Field` over its whole text, under each locale: the key is refused
// with `Message` (no other message) and the field keeps the text it had before the
// key; with `Taken`, the key is taken without a message.
inline void TypeIntoField(QWidget& Field, const TypedNumber& Typed, const std::string& Message, bool Taken = false)
{
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(std::string(comma ? "decimal comma, " : "C locale, ") + Typed.Before +
                     (Typed.Text ? Typed.Text : "<keypad decimal>") + Typed.After);
        std::optional<DecimalCommaLocale> locale;
        if (comma)
            locale.emplace();
        FocusField(Field);
        QWidget& window = *Field.window();
        SendKey(window, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        SendText(window, Typed.Before);
        const QString before = FieldText(Field);
        ModalMessages shown;
        bool typedOn = false;
        shown.WhileShown = [&] {
            SendText(window, Typed.After);
            typedOn = true;
        };
        const QString key = Typed.Text ? QString(Typed.Text) : QString(comma ? "," : ".");
        SendKey(window, Typed.Key, Typed.Modifiers, key);
        if (!typedOn)
            SendText(window, Typed.After);
        if (Taken) {
            EXPECT_EQ(shown.Texts, std::vector<std::string>{});
            EXPECT_EQ(FieldText(Field), QString(Typed.Before) + key + Typed.After);
        } else {
            EXPECT_EQ(shown.Texts, std::vector<std::string>{Message});
            EXPECT_EQ(FieldText(Field), before);
        }
    }
}

// A German desktop for one scope: the system's decimal comma and Qt's default locale
// German, whose group separator is the point ("12.5" is 125 there). Fields made in the
// scope read numbers in it.
class GermanLocale {
public:
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(previous_); }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

private:
    DecimalCommaLocale comma_;
    QLocale previous_;
};

// Use run under the C locale, then under a German one.
inline void UnderCAndGerman(const std::function<void(bool German)>& Use)
{
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "C locale");
        std::optional<GermanLocale> locale;
        if (german)
            locale.emplace();
        Use(german);
    }
}

// A right click on Field, then Use run on its context menu once the menu is up: in
// the menu's own loop when it has one (a spin box's), after the click when it has none
// (a line edit's menu pops up and returns). Use closes the menu, by a choice or
// otherwise. False when no menu came up.
inline bool InContextMenu(QWidget& Field, const std::function<void(QMenu&)>& Use)
{
    QWidget& window = *Field.window();
    bool used = false;
    const auto use = [&](QMenu& Menu) {
        used = true;
        Use(Menu);
        if (Menu.isVisible())
            Menu.close();
    };
    const auto shown = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr && menu->isVisible() ? menu : nullptr;
    };
    QTimer look; // stops with this function: nothing left over
    QDeadlineTimer deadline(5000);
    const int menuLoop = QThread::currentThread()->loopLevel() + 1;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QMenu* menu = shown();
        if (menu != nullptr && QThread::currentThread()->loopLevel() == menuLoop) {
            look.stop();
            use(*menu);
        } else if (deadline.hasExpired()) {
            look.stop();
        }
    });
    look.start(5);
    const QPointF at = InWindow(Field);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window.windowHandle()->mapToGlobal(at), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &event);
    }
    if (QMenu* menu = shown(); menu != nullptr && !used)
        use(*menu);
    return used;
}

// The context menu's Paste chosen by its letter.
inline void PasteFromContextMenu(QWidget& Field)
{
    bool chosen = false;
    InContextMenu(Field, [&chosen](QMenu& Menu) {
        for (QAction* item : Menu.actions())
            if (item->text().startsWith("&Paste") && item->isEnabled()) {
                QTest::keyClick(&Menu, Qt::Key_P);
                chosen = true;
                return;
            }
    });
    EXPECT_TRUE(chosen) << "no context menu with Paste came up";
}

// Text dragged onto the middle of Field and dropped there, as the window system
// delivers it: the drop comes only when the window takes the drag there. True when
// it came.
inline bool DropText(QWidget& Field, const QString& Text)
{
    QWindow* window = Field.window()->windowHandle();
    const QPoint at = InWindow(Field).toPoint();
    QMimeData mime;
    mime.setText(Text);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return true;
}

// Field focused, its text a number typed and selected: what a paste replaces.
inline QString TypedAndSelected(QWidget& Field)
{
    FocusField(Field);
    QWidget& window = *Field.window();
    SendKey(window, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    SendText(window, "3");
    SendKey(window, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    return FieldText(Field);
}

// Text pasted over the number in Field each way a user pastes on every platform (the
// paste keys Ctrl+V and Shift+Insert, the context menu's Paste): refused at once with
// Message, and no other, while the field keeps its number; taken when Message is
// empty. (The middle button pastes the X selection, which the offscreen platform has
// not: the desktop tests paste with it.)
inline void PasteIntoField(QWidget& Field, const QString& Text, const std::string& Message)
{
    enum Way { CtrlV, ShiftInsert, ContextMenu };
    const char* const named[] = {"Ctrl+V", "Shift+Insert", "the context menu"};
    for (const Way way : {CtrlV, ShiftInsert, ContextMenu}) {
        SCOPED_TRACE(std::string("\"") + Text.toStdString() + "\" pasted with " + named[way]);
        const QString before = TypedAndSelected(Field);
        QGuiApplication::clipboard()->setText(Text);
        ModalMessages shown;
        QWidget& window = *Field.window();
        if (way == CtrlV)
            SendKey(window, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        else if (way == ShiftInsert)
            SendKey(window, Qt::Key_Insert, Qt::ShiftModifier);
        else
            PasteFromContextMenu(Field);
        EXPECT_EQ(shown.Texts, Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{Message});
        EXPECT_EQ(FieldText(Field).toStdString(), (Message.empty() ? Text : before).toStdString());
    }
}

// Text dropped onto Field: where the field takes drops (`TakesDrops`, a line edit),
// refused with Message (once the drop has ended) while the field keeps its number, or
// taken where it was dropped when Message is empty; a spin box takes no drop.
inline void DropIntoField(QWidget& Field, const QString& Text, const std::string& Message, bool TakesDrops)
{
    SCOPED_TRACE(std::string("\"") + Text.toStdString() + "\" dropped");
    const QString before = TypedAndSelected(Field);
    QLineEdit& edit = *EditOf(Field);
    const int at = edit.cursorPositionAt(edit.mapFrom(Field.window(), InWindow(Field).toPoint()));
    ModalMessages shown;
    EXPECT_EQ(DropText(Field, Text), TakesDrops);
    if (TakesDrops && !Message.empty()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.Texts.empty(); })) << "no message came";
    }
    QCoreApplication::processEvents();
    const bool taken = TakesDrops && Message.empty();
    EXPECT_EQ(shown.Texts, TakesDrops && !Message.empty() ? std::vector<std::string>{Message} : std::vector<std::string>{});
    EXPECT_EQ(FieldText(Field).toStdString(), (taken ? QString(before).insert(at, Text) : before).toStdString());
}

} // namespace torva::test
