/*
 * Turns requests by name into calls on Qt objects: the state getters and setters look the name up
 * through Find, then try the object as an action and after that as a button or widget. Where
 * neither fits, a getter returns a default and a setter leaves the object alone. Actions get their
 * check marks and enabled state through SetActionChecked and SetActionEnabled, the first of which
 * menu handlers also call directly. An action's enabled state is kept in a property beside Qt's
 * own, and SetVisible reads it back when it shows the item. The geometry methods pass straight
 * through to one window.
 */
#include "app/MainFormItems.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QWidget>

#include "platform/StringConv.h"

namespace torva {

void SetActionChecked(QObject* item, bool value)
{
    auto* action = qobject_cast<QAction*>(item);
    if (action == nullptr)
        return;
    // Holds back toggled() and changed(); menus showing the action still update, since Qt tells
    // them by an event and not by a signal.
    const QSignalBlocker blocker(action);
    if (value) {
        action->setCheckable(true);
        action->setChecked(true);
    } else {
        // Unchecked while still checkable, so that no checked state stays behind on the item.
        action->setChecked(false);
        action->setCheckable(false);
    }
}

int32_t tMainFrmGeometry::Top() const
{
    return window_.frameGeometry().top();
}

int32_t tMainFrmGeometry::Height() const
{
    return window_.frameGeometry().height();
}

QRect tMainFrmGeometry::Frame() const
{
    return window_.frameGeometry();
}

QFont tMainFrmGeometry::Font() const
{
    return window_.font();
}

void tMainFrmGeometry::SetFont(const QFont& font)
{
    window_.setFont(font);
}

int tMainFrmGeometry::TextWidth(const std::string& text) const
{
    return QFontMetrics(window_.font()).horizontalAdvance(ToQString(text));
}

// Measures the text as a single line: a line break in it does not add a second line's height.
int tMainFrmGeometry::TextHeight(const std::string& text) const
{
    return QFontMetrics(window_.font()).boundingRect(ToQString(text)).height();
}

namespace {
constexpr const char* kOwnEnabled = "torvaEnabled";
}

void SetActionEnabled(QObject* item, bool value)
{
    auto* action = qobject_cast<QAction*>(item);
    if (action == nullptr)
        return;
    action->setProperty(kOwnEnabled, value);
    action->setEnabled(value);
}

// An action that never went through SetActionEnabled has no property and counts as enabled, even
// if QAction::setEnabled turned it off. `item` must not be null.
bool ActionEnabled(const QObject* item)
{
    const QVariant own = item->property(kOwnEnabled);
    return own.isValid() ? own.toBool() : true;
}

tMainFrmMenuItems::tMainFrmMenuItems(const std::map<std::string, QObject*>& named)
    : named_(named)
{
}

// A missing name is noted in unknown_, which is mutable so that const getters can record it too.
// Exists searches the map itself and leaves no such note.
QObject* tMainFrmMenuItems::Find(const std::string& name) const
{
    const auto it = named_.find(name);
    if (it == named_.end()) {
        unknown_.insert(name);
        return nullptr;
    }
    return it->second;
}

bool tMainFrmMenuItems::Exists(const std::string& name) const
{
    return named_.count(name) != 0;
}

bool tMainFrmMenuItems::Checked(const std::string& name) const
{
    QObject* item = Find(name);
    if (auto* action = qobject_cast<QAction*>(item))
        return action->isChecked();
    if (auto* button = qobject_cast<QAbstractButton*>(item))
        return button->isChecked();
    return false;
}

void tMainFrmMenuItems::SetChecked(const std::string& name, bool value)
{
    QObject* item = Find(name);
    if (qobject_cast<QAction*>(item) != nullptr) {
        SetActionChecked(item, value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
        const QSignalBlocker blocker(button);
        // Qt ignores this on a button that is not checkable, whereas SetActionChecked makes an
        // action checkable first.
        button->setChecked(value);
    }
}

bool tMainFrmMenuItems::Enabled(const std::string& name) const
{
    QObject* item = Find(name);
    if (qobject_cast<QAction*>(item) != nullptr)
        return ActionEnabled(item);
    // The widget's own flag is read because isEnabled() is also false when just a parent is
    // disabled.
    if (auto* widget = qobject_cast<QWidget*>(item))
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    return true;
}

void tMainFrmMenuItems::SetEnabled(const std::string& name, bool value)
{
    QObject* item = Find(name);
    if (qobject_cast<QAction*>(item) != nullptr)
        SetActionEnabled(item, value);
    else if (auto* widget = qobject_cast<QWidget*>(item))
        widget->setEnabled(value);
}

bool tMainFrmMenuItems::Visible(const std::string& name) const
{
    QObject* item = Find(name);
    if (auto* action = qobject_cast<QAction*>(item))
        return action->isVisible();
    // isHidden() tells the widget's own state; isVisible() would also be false while the window
    // around it is not shown.
    if (auto* widget = qobject_cast<QWidget*>(item))
        return !widget->isHidden();
    return true;
}

void tMainFrmMenuItems::SetVisible(const std::string& name, bool value)
{
    QObject* item = Find(name);
    if (auto* action = qobject_cast<QAction*>(item)) {
        action->setVisible(value);
        // Example: an item disabled, hidden and shown again stays disabled, while one enabled
        // during its time hidden comes back enabled.
        if (value)
            action->setEnabled(ActionEnabled(action));
    }
    else if (auto* widget = qobject_cast<QWidget*>(item))
        widget->setVisible(value);
}

std::string tMainFrmMenuItems::Caption(const std::string& name) const
{
    QObject* item = Find(name);
    // The text comes back with its "&" shortcut marks, so a comparison must allow for them.
    if (auto* action = qobject_cast<QAction*>(item))
        return FromQString(action->text());
    if (auto* button = qobject_cast<QAbstractButton*>(item))
        return FromQString(button->text());
    return {};
}

void tMainFrmMenuItems::SetCaption(const std::string& name, const std::string& value)
{
    QObject* item = Find(name);
    if (auto* action = qobject_cast<QAction*>(item))
        action->setText(ToQString(value));
    else if (auto* button = qobject_cast<QAbstractButton*>(item))
        button->setText(ToQString(value));
}

bool tMainFrmMenuItems::Down(const std::string& name) const
{
    return Checked(name);
}

void tMainFrmMenuItems::SetDown(const std::string& name, bool value)
{
    SetChecked(name, value);
}

bool tMainFrmMenuItems::Bold(const std::string& name) const
{
    QObject* item = Find(name);
    if (auto* action = qobject_cast<QAction*>(item))
        return action->font().bold();
    if (auto* widget = qobject_cast<QWidget*>(item))
        return widget->font().bold();
    return false;
}

void tMainFrmMenuItems::SetBold(const std::string& name, bool value)
{
    QObject* item = Find(name);
    if (auto* action = qobject_cast<QAction*>(item)) {
        QFont font = action->font();
        font.setBold(value);
        action->setFont(font);
    } else if (auto* widget = qobject_cast<QWidget*>(item)) {
        QFont font = widget->font();
        font.setBold(value);
        widget->setFont(font);
    }
    // Runs on each call that sets the button plain, even if it was plain already, and after the
    // font has changed.
    if (name == "btnRedraw" && !value && RedrawNoLongerPending)
        RedrawNoLongerPending();
}

} // namespace torva
