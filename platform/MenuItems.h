#pragma once
// The main window's named menu items and toolbar controls as state that the lower
// layers read and set by name ("AutoRedraw1", "UserColour3"). The main window binds
// the names to its real actions and buttons; until then, and in tests, an in-memory
// store answers.
#include <map>
#include <set>
#include <string>

namespace torva {

class IMenuItems {
public:
    virtual ~IMenuItems() = default;
    virtual bool Exists(const std::string& name) const = 0;
    virtual bool Checked(const std::string& name) const = 0;
    virtual void SetChecked(const std::string& name, bool value) = 0;
    virtual bool Enabled(const std::string& name) const = 0;
    virtual void SetEnabled(const std::string& name, bool value) = 0;
    virtual bool Visible(const std::string& name) const = 0;
    virtual void SetVisible(const std::string& name, bool value) = 0;
    virtual std::string Caption(const std::string& name) const = 0;
    virtual void SetCaption(const std::string& name, const std::string& value) = 0;
    // A speed button's down state (a check box's or item's check mark elsewhere).
    virtual bool Down(const std::string& name) const = 0;
    virtual void SetDown(const std::string& name, bool value) = 0;
    // Bold caption (the Redraw button while a redraw is pending).
    virtual bool Bold(const std::string& name) const = 0;
    virtual void SetBold(const std::string& name, bool value) = 0;
};

// In-memory items: an unknown name reads unchecked, enabled, visible, not down, not
// bold, with an empty caption. Every name read or set is remembered, so a test can
// check that the real window has each one.
class InMemoryMenuItems : public IMenuItems {
public:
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

    const std::set<std::string>& UsedNames() const { return used_; }

private:
    struct Item {
        bool Checked = false;
        bool Enabled = true;
        bool Visible = true;
        bool Down = false;
        bool Bold = false;
        std::string Caption;
    };
    const Item& Get(const std::string& name) const;
    Item& Edit(const std::string& name);
    std::map<std::string, Item> items_;
    mutable std::set<std::string> used_;
};

// The installed items (an in-memory store until the main window installs its own).
IMenuItems& MenuItems();
// Installs `items` (not owned); nullptr returns to the built-in in-memory store.
void InstallMenuItems(IMenuItems* items);

} // namespace torva
