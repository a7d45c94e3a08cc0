#pragma once
// Keys typed into a field that takes a whole number, as a user types them, under the
// C locale and a decimal-comma one: a decimal sign (point, comma, the keypad's), an
// exponent, a minus, a digit too many. A key the field can't take is refused with the
// field's message at once; the text typed before stays, and what the user types on
// while the message is up does not reach the field.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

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

} // namespace torva::test
