// The Projection menu (projection items and the central-meridian caption), the two
// longitude ranges of the graticule labels, fitting the map to the screen, the hidden
// minute-data items and the window options (fast redraw, bold text, toolbars).
#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QFont>
#include <QMenuBar>
#include <QObject>

#include <array>
#include <cstdlib>
#include <string>

#include "app/MainForm.h"
#include "app/MeridianCaption.h"
#include "app/PolarArea.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uLanguage.h"
#include "data/uVirtualGrid.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapRedraw.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

constexpr int StrWest = 65242;
constexpr int StrEast = 65243;
constexpr uint8_t PolarCode = 3;

struct tProjectionItem {
    const char* Item;
    uint8_t Code;
};
constexpr std::array<tProjectionItem, 6> ProjectionItems = {{{"Equidistant1", 1},
                                                              {"Mercator1", 2},
                                                              {"Polar1", 3},
                                                              {"Lambert1", 4},
                                                              {"Miller1", 5},
                                                              {"Behrmann1", 6}}};

// After a projection change: a full rebuild, drawn at once with automatic redraw on
// (without recomputing the depth colours), else marked pending.
void NewProjectionMap()
{
    if (!MapFrm)
        return;
    MapFrm->NeedsFullRedraw = 1;
    IMenuItems& menu = MenuItems();
    if (menu.Checked("AutoRedraw1"))
        NewMap(*MapFrm, false);
    else
        menu.SetBold("btnRedraw", true);
}

bool NorthPolar()
{
    return CurrentChart->Area && CurrentChart->Area->GetNorth() == 90;
}

} // namespace

void TMainFrm::Projection1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    const tChartObj& chart = *CurrentChart;
    bool polar = chart.Projection == 3;
    if (!polar && chart.Area) {
        const tAreaDefObj& area = *chart.Area;
        polar = (area.GetNorth() == 90 || area.GetSouth() == -90) && area.LonSpan() == 360;
    }
    menu.SetEnabled("Polar1", polar);
    menu.SetEnabled("CentralMeridian1", polar);

    const tMeridianCaption meridian = ParseMeridianCaption(menu.Caption("CentralMeridian1"));
    if (menu.Checked("N0_360")) {
        if (meridian.Letter == LoadStr(StrWest))
            menu.SetCaption("CentralMeridian1", MeridianCaption(360 - meridian.Degrees, LoadStr(StrEast)));
    } else if (meridian.Degrees > 180) {
        menu.SetCaption("CentralMeridian1", MeridianCaption(360 - meridian.Degrees, LoadStr(StrWest)));
    }
}

void TMainFrm::ChangeProjection(QObject* Sender)
{
    const std::string item = Sender != nullptr ? FromQString(Sender->objectName()) : std::string();
    const tProjectionItem* chosen = nullptr;
    for (const tProjectionItem& p : ProjectionItems)
        if (item == p.Item)
            chosen = &p;
    IMenuItems& menu = MenuItems();
    if (chosen == nullptr || menu.Checked(item))
        return;
    // A polar chart takes the dialog's rules: an area it cannot draw is refused with
    // their message, and the map, its projection and the marks stay as they are.
    tAreaDefObj* area = CurrentChart->Area.get();
    if (chosen->Code == PolarCode && area != nullptr) {
        const std::string refusal = PolarAreaRefusal(area->GetSouth(), area->GetNorth());
        if (!refusal.empty()) {
            ShowMessage(refusal);
            return;
        }
    }
    const uint8_t before = CurrentChart->Projection;
    std::array<bool, ProjectionItems.size()> marks{};
    for (size_t i = 0; i < ProjectionItems.size(); ++i) {
        marks[i] = menu.Checked(ProjectionItems[i].Item);
        menu.SetChecked(ProjectionItems[i].Item, false);
    }
    menu.SetChecked(item, true);
    CurrentChart->Projection = chosen->Code;
    try {
        CreateProjection(NorthPolar());
    } catch (...) {
        // The old projection stays (an unreadable central meridian): so do the
        // chart's code and the marks.
        CurrentChart->Projection = before;
        for (size_t i = 0; i < ProjectionItems.size(); ++i)
            menu.SetChecked(ProjectionItems[i].Item, marks[i]);
        throw;
    }
    if (chosen->Code == PolarCode && area != nullptr) {
        area->SetWest(-180);
        area->SetEast(180);
    }
    NewProjectionMap();
}

void TMainFrm::MarkProjection(uint8_t Code)
{
    for (const tProjectionItem& p : ProjectionItems)
        MenuItems().SetChecked(p.Item, p.Code == Code);
}

void TMainFrm::UseEquidistantProjection()
{
    // The command itself, from whatever marks the projection items carry.
    MenuItems().SetChecked("Equidistant1", false);
    ChangeProjection(Item("Equidistant1"));
}

namespace {

// The longitude range of the graticule labels: 0..360 (East) or 180..0..180.
void ChooseLongitudeRange(bool East)
{
    IMenuItems& menu = MenuItems();
    if (menu.Checked(East ? "N0_360" : "N1800180"))
        return;
    menu.SetChecked("N0_360", East);
    menu.SetChecked("N1800180", !East);
    CurrentChart->GraticuleEast = East ? 1 : 0;
    // The redraw also draws an open profile line again (the profile layer).
    if (MapFrm)
        MapFrm->RedrawMap(false);
}

} // namespace

void TMainFrm::N0_360Click(QObject*)
{
    ChooseLongitudeRange(true);
}

void TMainFrm::N1800180Click(QObject*)
{
    ChooseLongitudeRange(false);
}

void TMainFrm::FitToScreen1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    menu.SetChecked("FittoScreen1", !menu.Checked("FittoScreen1"));
    if (!MapFrm || menu.Checked("Polar1"))
        return;
    MapFrm->NeedsFullRedraw = 1;
    if (menu.Checked("AutoRedraw1")) {
        if (CurrentChart->GridDataDisplay != 0 && GlobalGrid != nullptr)
            GlobalGrid->Update();
        MapFrm->SetMapSize();
    }
    MapFrm->RedrawMap(false);
}

namespace {

void ChooseGridResolution(TMainFrm& Window, uint8_t Minutes)
{
    if (Window.GridResolution == Minutes)
        return;
    Window.GridResolution = Minutes;
    MenuItems().SetChecked("Polar1", true);
    Window.CreateProjection(NorthPolar());
    NewProjectionMap();
}

} // namespace

void TMainFrm::N10MinuteData1Click(QObject*)
{
    ChooseGridResolution(*this, 10);
}

void TMainFrm::N5MinuteData1Click(QObject*)
{
    ChooseGridResolution(*this, 5);
}

void TMainFrm::N1MinuteData1Click(QObject*)
{
    ChooseGridResolution(*this, 1);
}

void TMainFrm::FastRedraw1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    menu.SetChecked("Fastredraw1", !menu.Checked("Fastredraw1"));
}

void TMainFrm::BoldText1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    const bool bold = !menu.Checked("BoldText1");
    menu.SetChecked("BoldText1", bold);
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

// The window as tall as its menu and the toolbar rows now shown (measured again,
// with or without the panel just shown or hidden); the windows standing just below
// it move with its lower edge, and a map fitted to the screen is made again for the
// new space.
static void ResizeToToolbar(TMainFrm& Window)
{
    const int below = Window.frameGeometry().bottom() + 1;
    const int height = Window.height();
    Window.pToolBar->layout()->invalidate();
    Window.pToolBar->layout()->activate();
    Window.ApplySizeLimits();
    Window.resize(Window.width(), Window.maximumHeight());
    const int moved = Window.maximumHeight() - height;
    if (moved != 0)
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != &Window && other->isVisible() && qobject_cast<QDialog*>(other) == nullptr &&
                std::abs(other->frameGeometry().top() - below) <= 2)
                other->move(other->pos().x(), other->pos().y() + moved);
    if (MenuItems().Checked("FittoScreen1") && MapFrm) {
        MapFrm->NeedsFullRedraw = 1;
        NewMap(*MapFrm, false);
    }
}

void TMainFrm::SupplementaryToolbar1Click(QObject*)
{
    IMenuItems& menu = MenuItems();
    const bool shown = !menu.Checked("SupplementaryToolbar1");
    menu.SetChecked("SupplementaryToolbar1", shown);
    if (pSupplementary) {
        // The window grows or shrinks by the panel's rows below the map toolbar.
        pSupplementary->setVisible(shown);
        ResizeToToolbar(*this);
    }
}

void TMainFrm::ToolBarClick(QObject*)
{
    IMenuItems& menu = MenuItems();
    const bool shown = !menu.Checked("ToolBar");
    menu.SetChecked("ToolBar", shown);
    if (pToolBar) {
        // Hidden, only the caption and the menu remain; shown, the toolbar's height
        // comes back.
        pToolBar->setVisible(shown);
        ResizeToToolbar(*this);
    }
}

} // namespace torva
