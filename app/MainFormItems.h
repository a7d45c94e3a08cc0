#pragma once
// The named menu-item state bound to the main window's real menu items, speed
// buttons, buttons, check boxes and panels.
#include <QObject>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/MainFrm.h"
#include "platform/MenuItems.h"

namespace torva {

class tMainFrmMenuItems : public IMenuItems {
public:
    // `named` maps names to QAction or QWidget objects; it must outlive this object.
    explicit tMainFrmMenuItems(const std::map<std::string, QObject*>& named);

    bool Exists(const std::string& name) const override;
    bool Checked(const std::string& name) const override;
    void SetChecked(const std::string& name, bool value) override;
    bool Enabled(const std::string& name) const override;
    void SetEnabled(const std::string& name, bool value) override;
    bool Visible(const std::string& name) const override;
    void SetVisible(const std::string& name, bool value) override;
    std::string Caption(const std::string& name) const override;
    void SetCaption(const std::string& name, const std::string& value) override;
    bool Down(const std::string& name) const override;
    void SetDown(const std::string& name, bool value) override;
    bool Bold(const std::string& name) const override;
    void SetBold(const std::string& name, bool value) override;

    // Run when the Redraw button is set plain: no redraw is pending any more.
    std::function<void()> RedrawNoLongerPending;

    // Names asked for that the window does not have (they read as unchecked,
    // enabled, visible, with an empty caption; setting them does nothing).
    const std::set<std::string>& UnknownNames() const { return unknown_; }

private:
    QObject* Find(const std::string& name) const;
    const std::map<std::string, QObject*>& named_;
    mutable std::set<std::string> unknown_;
};

// The main window's top edge, height, font and text measure for the lower layers.
class tMainFrmGeometry : public IMainFrm {
public:
    explicit tMainFrmGeometry(QWidget& window) : window_(window) {}
    int32_t Top() const override;
    int32_t Height() const override;
    QRect Frame() const override;
    QFont Font() const override;
    void SetFont(const QFont& font) override;
    int TextWidth(const std::string& text) const override;
    int TextHeight(const std::string& text) const override;

private:
    QWidget& window_;
};

// A menu item's check mark: shown only while checked, as the window definition
// draws it; setting it never runs a handler.
void SetActionChecked(QObject* item, bool value);

// A menu item's own enabled state. Qt disables a hidden action; the item keeps its
// own state through that and gets it back when shown again.
void SetActionEnabled(QObject* item, bool value);
bool ActionEnabled(const QObject* item);

} // namespace torva
