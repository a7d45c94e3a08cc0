/*
 * Keeps a user-data slot's file record, chart layers and four menu items in step. The menu items
 * hold the used or free state, so there is no separate flag: a slot counts as used while its
 * DisplayUser item is visible. Occupying fills one slot; removing closes the gap by exchanging
 * neighbours up to the last slot, which is then cleared.
 */
#include "app/UserDataSlots.h"

#include <memory>
#include <utility>

#include "core/uChart.h"
#include "core/uRegistry.h"
#include "core/uUserData.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

// OccupyUserDataSlot adds "..." to the captions of the first two entries by position, so the order
// matters.
constexpr const char* kSlotItems[] = {"UserColour", "UserStyle", "DisplayUser", "QueryUser"};

std::string ItemName(const char* Item, int n)
{
    return Item + std::to_string(n);
}

void ClearSlotItems(IMenuItems& Items, int n)
{
    for (const char* item : kSlotItems) {
        Items.SetCaption(ItemName(item, n), "");
        Items.SetVisible(ItemName(item, n), false);
    }
    Items.SetChecked(ItemName("DisplayUser", n), false);
}

} // namespace

// Digits are gathered from left to right, and the size test before each multiplication stops a
// long run of digits before it can overflow. "DisplayUser100" reaches 100 and fails the final
// range test; a letter after the digits gives 0.
int UserDataSlotOf(const std::string& Name)
{
    const size_t first = Name.find_first_of("123456789");
    if (first == std::string::npos)
        return 0;
    int n = 0;
    for (size_t i = first; i < Name.size(); ++i) {
        if (Name[i] < '0' || Name[i] > '9' || n > UserDataSlotCount)
            return 0;
        n = n * 10 + (Name[i] - '0');
    }
    return n >= 1 && n <= UserDataSlotCount ? n : 0;
}

bool UserDataSlotUsed(int n)
{
    return MenuItems().Visible(ItemName("DisplayUser", n));
}

bool AnyUserDataSlotUsed()
{
    for (int n = 1; n <= UserDataSlotCount; ++n)
        if (UserDataSlotUsed(n))
            return true;
    return false;
}

void OccupyUserDataSlot(tChartObj& Chart, int n, const std::string& FileName)
{
    // n indexes the arrays directly, so it has to be a valid slot number.
    tLineObj& layer = Chart.UserData[size_t(n)];
    layer.Visible = 1;
    auto record = std::make_unique<tUserData>();
    record->FileName = FileName;
    record->Symbol = layer.Style;
    record->Colour = layer.Colour;
    UserDataFiles[size_t(n)] = std::move(record);

    IMenuItems& items = MenuItems();
    const std::string caption = UserDataMenuName(FileName);
    for (const char* item : kSlotItems) {
        const bool picker = item == kSlotItems[0] || item == kSlotItems[1];
        items.SetCaption(ItemName(item, n), picker ? caption + "..." : caption);
        items.SetVisible(ItemName(item, n), true);
    }
    items.SetChecked(ItemName("DisplayUser", n), true);
}

void RemoveUserDataSlot(int n, std::initializer_list<tChartObj*> Charts)
{
    if (n < 1 || n > UserDataSlotCount)
        return;
    IMenuItems& items = MenuItems();
    // Swapping neighbours carries the removed record and layers to the last slot while the others
    // keep their order: removing 8 of 10 swaps 8 with 9, then 9 with 10. The menu items are
    // copied, not swapped, so the last slot's items have to be cleared afterwards.
    for (int k = n; k < UserDataSlotCount; ++k) {
        std::swap(UserDataFiles[size_t(k)], UserDataFiles[size_t(k + 1)]);
        for (tChartObj* chart : Charts)
            std::swap(chart->UserData[size_t(k)], chart->UserData[size_t(k + 1)]);
        for (const char* item : kSlotItems) {
            items.SetCaption(ItemName(item, k), items.Caption(ItemName(item, k + 1)));
            items.SetVisible(ItemName(item, k), items.Visible(ItemName(item, k + 1)));
        }
        items.SetChecked(ItemName("DisplayUser", k), items.Checked(ItemName("DisplayUser", k + 1)));
    }
    // The removed file ends in slot 10, which is left empty: no file name stays behind
    // to be stored at exit.
    UserDataFiles[UserDataSlotCount] = std::make_unique<tUserData>();
    for (tChartObj* chart : Charts)
        chart->UserData[UserDataSlotCount].Visible = 0;
    ClearSlotItems(items, UserDataSlotCount);
}

} // namespace torva
