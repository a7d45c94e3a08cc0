// Map > Adjacent: stepping the area north, south, west or east by its height or width
// less the overlap, and the states of the Adjacent, Zoom In and Select > Area menus
// as they open.
#include <QObject>

#include <optional>

#include "app/MainForm.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "data/uSheet.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapMouse.h"
#include "mapview/frmMapRedraw.h"
#include "mapview/frmMapSheetSelect.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"

namespace torva {
namespace {

constexpr uint8_t PolarProjection = 3;
// The smallest area a zoom box may give (degrees); a step at a limit never makes a
// narrower one.
constexpr double MinimumSpan = 0.01;

enum class Direction { North, South, West, East };

struct TBounds {
    double West, South, East, North;
};

// The new bounds of a step, or nothing when the area at a limit would come out
// narrower than the smallest zoom. East is GetEast (plus 360 across the 180th
// meridian); the west is normalised here, the east by SetEast.
std::optional<TBounds> Stepped(const tAreaDefObj& Area, Direction To, double Step)
{
    TBounds b{Area.GetWest(), Area.GetSouth(), Area.GetEast(), Area.GetNorth()};
    const bool history = Area.HasPrevious();
    bool clamped = false;
    switch (To) {
    case Direction::North: {
        const double limit = history ? Area.BaseNorth() : 90.0;
        clamped = b.North + Step > limit;
        b.South = clamped ? limit - Step : b.South + Step;
        b.North = clamped ? limit : b.North + Step;
        break;
    }
    case Direction::South: {
        const double limit = history ? Area.BaseSouth() : -90.0;
        clamped = !(b.South - Step >= limit);
        b.North = clamped ? limit + Step : b.North - Step;
        b.South = clamped ? limit : b.South - Step;
        break;
    }
    case Direction::West:
        clamped = history && !(b.West - Step >= Area.BaseWest());
        b.West = clamped ? Area.BaseWest() : b.West - Step;
        b.East = clamped ? Area.BaseWest() + Step : b.East - Step;
        break;
    case Direction::East:
        clamped = history && !(b.East + Step <= Area.BaseEast());
        b.East = clamped ? Area.BaseEast() : b.East + Step;
        b.West = clamped ? Area.BaseEast() - Step : b.West + Step;
        break;
    }
    if (clamped && Step < MinimumSpan)
        return std::nullopt;
    b.West = NormaliseLon(b.West);
    b.East = NormaliseLon(b.East);
    return b;
}

// The overlap in percent from the caption of Overlap1; a caption without a number
// stops the command.
int32_t Overlap()
{
    const std::string caption = MenuItems().Caption("Overlap1");
    const std::optional<int32_t> overlap = OverlapFromCaption(caption);
    if (!overlap)
        throw EConvertError("'" + caption.substr(caption.size() > 10 ? 10 : caption.size(), 3) +
                            "' is not a valid integer value");
    return *overlap;
}

void StepArea(TMainFrm& Window, Direction To)
{
    Window.CancelTools();
    IMenuItems& items = MenuItems();
    if (items.Checked("Profile1")) {
        if (TMapFrm::Links.CloseProfileWindow)
            TMapFrm::Links.CloseProfileWindow();
        items.SetChecked("Profile1", false);
    }
    tAreaDefObj& area = *CurrentChart->Area;
    const double span = To == Direction::North || To == Direction::South ? area.LatSpan() : area.LonSpan();
    const double step = span * (100 - Overlap()) / 100;
    const std::optional<TBounds> next = Stepped(area, To, step);
    if (!next || !MapFrm)
        return;
    // The bound ahead of the move is written last; the west before the east.
    if (To == Direction::South) {
        area.SetNorth(next->North);
        area.SetSouth(next->South);
    } else if (To == Direction::North) {
        area.SetSouth(next->South);
        area.SetNorth(next->North);
    } else {
        area.SetWest(next->West);
        area.SetEast(next->East);
    }

    MapFrm->NeedsFullRedraw = 1;
    if (SheetChart != nullptr)
        SheetChart->Current = 0;
    CheckChartMenu();
    NewMap(*MapFrm, !area.HasPrevious());
    if (MapFrm)
        RestoreSheetCaption(*MapFrm);
}

} // namespace

void TMainFrm::North1Click(QObject*) { StepArea(*this, Direction::North); }
void TMainFrm::South1Click(QObject*) { StepArea(*this, Direction::South); }
void TMainFrm::West1Click(QObject*) { StepArea(*this, Direction::West); }
void TMainFrm::East1Click(QObject*) { StepArea(*this, Direction::East); }

void TMainFrm::Adjacent1Click(QObject*)
{
    IMenuItems& items = MenuItems();
    const tAreaDefObj& area = *CurrentChart->Area;
    bool west = true, east = true, north = true, south = true;
    if (area.HasPrevious()) {
        if (area.LonSpan() >= 360) {
            west = east = false;
        } else if (area.BaseWest() < 180 && area.BaseEast() > 180) {
            // The base area crosses the 180th meridian: compare in its 0..360 frame.
            const double w = area.GetWest() < 0 ? area.GetWest() + 360 : area.GetWest();
            const double e = area.GetEast() < area.BaseWest() ? area.GetEast() + 360 : area.GetEast();
            west = area.BaseWest() < w;
            east = area.BaseEast() > e;
        } else {
            west = area.BaseWest() < area.GetWest();
            east = area.BaseEast() > area.GetEast();
        }
        if (area.LatSpan() >= 180) {
            north = south = false;
        } else {
            north = area.BaseNorth() > area.GetNorth();
            south = area.BaseSouth() < area.GetSouth();
        }
    }
    items.SetEnabled("North1", north);
    items.SetEnabled("South1", south);
    items.SetEnabled("West1", west);
    items.SetEnabled("East1", east);
}

void TMainFrm::ZoomIn2Click(QObject*)
{
    IMenuItems& items = MenuItems();
    const bool polar = CurrentChart->Projection == PolarProjection;
    items.SetEnabled("ZoomStyle1", !polar);
    items.SetEnabled("ZoomExactly", !polar);
    if (polar) {
        items.SetChecked("BoxShapeFixed", true);
        items.SetChecked("BoxShapeChange", false);
        items.SetChecked("ZoomOnCursor", false);
    }
}

void TMainFrm::SelectAreaClick(QObject*)
{
    const tAreaDefObj* area = CurrentChart->Area.get();
    const bool zoomedPolar =
        CurrentChart->Projection == PolarProjection && area != nullptr && area->HasPrevious();
    MenuItems().SetEnabled("Exact1", !zoomedPolar);
}

} // namespace torva
