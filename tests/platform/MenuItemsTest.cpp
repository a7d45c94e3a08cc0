/*
 * Checks the menu state kept in memory, reached through the installed pointer, with unset items
 * unchecked and enabled.
 */
#include <gtest/gtest.h>

#include "platform/MenuItems.h"

using namespace torva;

TEST(MenuItems, InMemoryDefaultsAndNamesUsed)
{
    InMemoryMenuItems items;
    InstallMenuItems(&items);
    EXPECT_FALSE(MenuItems().Checked("AutoRedraw1"));
    EXPECT_TRUE(MenuItems().Enabled("Map1"));
    MenuItems().SetChecked("Polar1", true);
    MenuItems().SetCaption("Overlap1", "&Overlap [ 10%]");
    EXPECT_TRUE(items.Checked("Polar1"));
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [ 10%]");
    // Asking about an item counts as using it, just as setting it does.
    EXPECT_EQ(items.UsedNames(), (std::set<std::string>{"AutoRedraw1", "Map1", "Polar1", "Overlap1"}));
    // Uninstalled before items goes out of scope.
    InstallMenuItems(nullptr);
}
