// Select > Coastline and Display > Coastline: the coastline's source, scale and
// display; Select > Supplementary Data > Trackline Source: the series of the
// tracklines, survey boxes and isolated soundings, with the one warning about the
// IHO DCDB series.
#include <QObject>
#include <array>
#include <string>

#include "app/MainForm.h"
#include "app/MapRebuild.h"
#include "app/TracklineWarning.h"
#include "core/uChart.h"
#include "core/uDepth.h"
#include "core/uLanguage.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

// Both ids go to LoadStr, and the texts it returns complete the WVSAutoRes1 and WVSFullRes1
// captions.
constexpr int StrAutoRes = 65216;
constexpr int StrFullRes = 65217;

// The coastline choices in the order of CoastlineResolution.
constexpr std::array<const char*, 8> CoastlineItems{"NotWVSRes1", "WVSAutoRes1", "WVSFullRes1", "WVSRes1",
                                                    "WVSRes2",    "WVSRes3",     "WVSRes4",     "WVSRes5"};

bool Checked(const char* Item)
{
    return MenuItems().Checked(Item);
}

} // namespace

// One handler serves all eight coastline items and tells them apart by the sender's object name.
// The matching index is the stored value: a sender named WVSRes1 is found at index 3, so
// CoastlineResolution becomes 3 and the other seven items lose their check. A null sender or an
// unlisted name clears every check and leaves the resolution as it was.
void TMainFrm::CoastRes1Click(QObject* Sender)
{
    IMenuItems& items = MenuItems();
    const std::string chosen = Sender ? FromQString(Sender->objectName()) : std::string();
    tChartObj& chart = *CurrentChart;
    for (size_t i = 0; i < CoastlineItems.size(); ++i) {
        const bool isChosen = chosen == CoastlineItems[i];
        items.SetChecked(CoastlineItems[i], isChosen);
        if (isChosen)
            chart.CoastlineResolution = static_cast<uint8_t>(i);
    }
    // Read after the loop, because the loop has just set this check; the first depth entry is
    // enabled only for the non-WVS coastline.
    chart.Depths->Items[0].Enabled = items.Checked("NotWVSRes1") ? 1 : 0;
    if (items.Checked("DisplayCoastline"))
        RebuildMap();
}

// The menu check is the state that flips; the chart gets its copy before the rebuild so that both
// agree when the map is made.
void TMainFrm::DisplayCoastlineClick(QObject*)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("DisplayCoastline", !items.Checked("DisplayCoastline"));
    CurrentChart->CoastlineDisplay = items.Checked("DisplayCoastline") ? 1 : 0;
    RebuildMap();
}

// The two series items exclude each other by hand. Choosing the one already checked returns early,
// which saves a rebuild.
void TMainFrm::TorvaTracklines1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    if (items.Checked("TorvaTracklines1"))
        return;
    CurrentChart->UseTORVATracklines = 1;
    items.SetChecked("TorvaTracklines1", true);
    items.SetChecked("GeodasTracklines1", false);
    // The series affects these three layers, so with all of them hidden the choice is stored
    // without a rebuild.
    if (Checked("DisplayTrackline") || Checked("DisplayAreaOutline") || Checked("DisplayIsolatedSounding"))
        RebuildMap();
}

void TMainFrm::GeodasTracklines1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    if (items.Checked("GeodasTracklines1"))
        return;
    // The warning comes before the switch and gives no answer back, so the series changes whenever
    // this item was not already checked.
    if (CurrentChart->TracklineWarningShown == 0)
        ShowTracklineWarning(this);
    CurrentChart->UseTORVATracklines = 0;
    items.SetChecked("GeodasTracklines1", true);
    items.SetChecked("TorvaTracklines1", false);
    if (Checked("DisplayTrackline") || Checked("DisplayAreaOutline") || Checked("DisplayIsolatedSounding"))
        RebuildMap();
}

// Captions are set afresh on each call from the TORVAMap check. A single ampersand marks the
// shortcut character and a doubled one shows as a real ampersand: "WVS 1:1&2 000 000 && SCAR 1:10
// 000 000" reads as WVS 1:12 000 000 & SCAR 1:10 000 000 with 2 as the shortcut.
void TMainFrm::Resolution1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    const std::string autoRes = LoadStr(StrAutoRes);
    const std::string fullRes = LoadStr(StrFullRes);
    if (items.Checked("TORVAMap")) {
        items.SetCaption("NotWVSRes1", "&TORVA Coastline");
        items.SetCaption("WVSAutoRes1", "WVS " + autoRes + " && SCAR Auto Res.");
        items.SetCaption("WVSFullRes1", "WVS " + fullRes + " && SCAR Full Res.");
        items.SetCaption("WVSRes1", "WVS 1:2&50 000 && SCAR Full Res.");
        items.SetCaption("WVSRes2", "WVS 1:&1 000 000 && SCAR 1:1 000 000");
        items.SetCaption("WVSRes3", "WVS 1:&3 000 000 && SCAR 1:5 000 000");
        items.SetCaption("WVSRes4", "WVS 1:1&2 000 000 && SCAR 1:10 000 000");
        items.SetCaption("WVSRes5", "WVS 1:&43 000 000 && SCAR 1:10 000 000");
    } else {
        // Only the wording differs here: the item names, and so the resolution indexes, are the
        // same for both base maps.
        items.SetCaption("NotWVSRes1", "&IBCM 1:1 000 000");
        items.SetCaption("WVSAutoRes1", "WVS " + autoRes);
        items.SetCaption("WVSFullRes1", "WVS " + fullRes);
        items.SetCaption("WVSRes1", "WVS 1:2&50 000");
        items.SetCaption("WVSRes2", "WVS 1:&1 000 000");
        items.SetCaption("WVSRes3", "WVS 1:&3 000 000");
        items.SetCaption("WVSRes4", "WVS 1:1&2 000 000");
        items.SetCaption("WVSRes5", "WVS 1:&43 000 000");
    }
}

} // namespace torva
