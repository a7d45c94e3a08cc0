/*
 * Keeps menu and toolbar state by name in a map and hands out either that store or the installed
 * one. Getters go through Get and setters through Edit, and both record the name, even in const
 * calls. Only Edit creates an item, so reading a name does not make it exist. The built-in store
 * keeps its items while another is installed.
 */
#include "platform/MenuItems.h"

namespace torva {
namespace {

InMemoryMenuItems& BuiltIn()
{
    static InMemoryMenuItems items;
    return items;
}

IMenuItems* installed = nullptr;

} // namespace

const InMemoryMenuItems::Item& InMemoryMenuItems::Get(const std::string& name) const
{
    // One shared item with the default values answers for unknown names; adding it to the map here
    // would make Exists return true.
    static const Item fresh;
    used_.insert(name);
    const auto it = items_.find(name);
    return it == items_.end() ? fresh : it->second;
}

InMemoryMenuItems::Item& InMemoryMenuItems::Edit(const std::string& name)
{
    used_.insert(name);
    // Creates a missing item with its defaults, so SetEnabled("X", true) changes no value but
    // makes Exists("X") true.
    return items_[name];
}

// Asks the map directly, so a mere check is not recorded as a use.
bool InMemoryMenuItems::Exists(const std::string& name) const { return items_.count(name) != 0; }
bool InMemoryMenuItems::Checked(const std::string& name) const { return Get(name).Checked; }
void InMemoryMenuItems::SetChecked(const std::string& name, bool value) { Edit(name).Checked = value; }
bool InMemoryMenuItems::Enabled(const std::string& name) const { return Get(name).Enabled; }
void InMemoryMenuItems::SetEnabled(const std::string& name, bool value) { Edit(name).Enabled = value; }
bool InMemoryMenuItems::Visible(const std::string& name) const { return Get(name).Visible; }
void InMemoryMenuItems::SetVisible(const std::string& name, bool value) { Edit(name).Visible = value; }
std::string InMemoryMenuItems::Caption(const std::string& name) const { return Get(name).Caption; }
void InMemoryMenuItems::SetCaption(const std::string& name, const std::string& value) { Edit(name).Caption = value; }
bool InMemoryMenuItems::Down(const std::string& name) const { return Get(name).Down; }
void InMemoryMenuItems::SetDown(const std::string& name, bool value) { Edit(name).Down = value; }
bool InMemoryMenuItems::Bold(const std::string& name) const { return Get(name).Bold; }
void InMemoryMenuItems::SetBold(const std::string& name, bool value) { Edit(name).Bold = value; }

IMenuItems& MenuItems()
{
    return installed ? *installed : BuiltIn();
}

void InstallMenuItems(IMenuItems* items)
{
    installed = items;
}

} // namespace torva
