// Map > "&Profile" and the profile options under Display ("Sea Level", "Waypoints",
// "Distance"): opening and closing the profile window and repainting it.
#include "app/MainFormProfile.h"

#include "app/MainForm.h"
#include "core/uChart.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "mapview/frmProfile.h"
#include "mapview/uProfile.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

void SetProfileCursor()
{
    if (MapFrm != nullptr)
        MapFrm->MapImage->setCursor(ScreenCursor(crProfile));
}

// Inverts the option's menu mark and, independently, the chart's flag; then
// repaints an open profile window.
void ToggleProfileOption(const char* Item, uint8_t tChartObj::*Flag)
{
    IMenuItems& items = MenuItems();
    items.SetChecked(Item, !items.Checked(Item));
    if (CurrentChart != nullptr)
        CurrentChart->*Flag = CurrentChart->*Flag ? 0 : 1;
    if (ProfileFrm == nullptr)
        return;
    ProfileFrm->hide();
    ProfileFrm->FillBackground();
    ProfileFrm->DrawDepthAxis();
    if (ProfileLine != nullptr && ProfileLine->Count >= 1)
        ProfileFrm->UpdateProfile(ProfileLine->LonAt(ProfileLine->Count), ProfileLine->LatAt(ProfileLine->Count));
    ProfileFrm->show();
    SetProfileCursor();
}

} // namespace

void StartProfileWindow()
{
    InstallProfileWindowLinks();
}

void TMainFrm::Profile1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    if (items.Checked("Profile1")) {
        // Closing the window frees the line and unchecks the item.
        if (ProfileFrm != nullptr)
            CloseProfileWindow();
        else
            items.SetChecked("Profile1", false);
        return;
    }
    CancelTools();
    SetProfileCursor();
    CloseProfileWindow();
    ProfileFrm = new TProfileFrm(this);
    ProfileFrm->show();
    items.SetChecked("Profile1", true);
}

void TMainFrm::SeaLevel1Click(QObject*)
{
    ToggleProfileOption("SeaLevel1", &tChartObj::ProfileSeaLevel);
}

void TMainFrm::Waypoints1Click(QObject*)
{
    ToggleProfileOption("Waypoints1", &tChartObj::ProfileWaypoint);
}

void TMainFrm::ProfileDistanceClick(QObject*)
{
    ToggleProfileOption("ProfileDistance", &tChartObj::ProfileDistance);
}

} // namespace torva
