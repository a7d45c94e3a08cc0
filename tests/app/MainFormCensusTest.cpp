// The main window as defined: every named item and control once, with its caption
// and initial state; every name the lower layers use exists; clicks reach their
// handlers with the state before the click.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

#include <set>

#include "app/MainForm.h"
#include "app/MainFormMenu.h"
#include "core/ChartTestSupport.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "platform/MenuItems.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

std::vector<std::string> Family(const std::string& base, int count)
{
    std::vector<std::string> names;
    // Numbers start at 1 and include the count: Family("QueryUser", 10) gives QueryUser1 to
    // QueryUser10.
    for (int i = 1; i <= count; ++i)
        names.push_back(base + std::to_string(i));
    return names;
}

std::set<std::string> Names(std::initializer_list<std::vector<std::string>> groups)
{
    // The groups merge into one set, so a name listed twice counts once.
    std::set<std::string> names;
    for (const auto& group : groups)
        names.insert(group.begin(), group.end());
    return names;
}

// A name missing from this set is expected unchecked, and the two sets below work the same way for
// enabled and visible. An item whose initial state changes has to be entered or taken out here.
const std::set<std::string> kChecked = {"GriddedMin1Res", "TORVAMap",     "TorvaTracklines1", "N0_360",
                                        "Equidistant1",   "RoundView1",   "BoxShapeChange",   "ToolBar"};

const std::set<std::string> kDisabled = {"Map1",          "ZoomOut2",         "PageSetUpSpdBtn", "PrintSpdBtn",
                                         "PrintSetUpSpdBtn", "FileSaveSpdBtn", "ClipSpdBtn",      "sbZoomIn",
                                         "sbZoomOut"};

// The numbered user families start hidden as a whole, forty names in all.
const std::set<std::string> kHidden = Names({
    {"OpenChart1", "SaveAs1", "CopyToClipboard1", "Print1", "Resolution1", "ShowGriddedData", "OceanMap",
     "GraticuleFormatDDM", "Behrmann1", "N10MinuteData1", "N5MinuteData1", "N1MinuteData1", "Redraw1",
     "Display3D", "KeyPlaceHolder1", "DisplayKey", "VisibleKey", "ShowIceSeparate1", "Pan1", "LeaveTrail",
     "N3D1", "Fastredraw1", "Show1", "btnRedraw", "GraticuleDDMSpdBtn", "sbPan", "pSupplementary"},
    Family("UserColour", 10),
    Family("UserStyle", 10),
    Family("DisplayUser", 10),
    Family("QueryUser", 10),
});

class MainFormCensus : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so every test starts from a window in
    // its initial state.
    TMainFrm Window;

    QObject* Named(const std::string& name) const
    {
        const auto it = Window.NamedObjects().find(name);
        // An unknown name gives null and no failure, because some tests ask for names that must
        // not exist.
        return it == Window.NamedObjects().end() ? nullptr : it->second;
    }
    std::string CaptionOf(const std::string& name) const { return MenuItems().Caption(name); }
};

TEST_F(MainFormCensus, EveryNameExistsOnceWithItsInitialState)
{
    size_t items = 0;
    for (const auto& [name, object] : Window.NamedObjects()) {
        // The search by object name goes through all descendants. A result of 0 means a registered
        // object outside the window's tree, 2 a name given twice.
        EXPECT_EQ(Window.findChildren<QObject*>(ToQString(name)).size(), 1) << name;
        EXPECT_EQ(MenuItems().Checked(name), kChecked.count(name) != 0) << name;
        EXPECT_EQ(MenuItems().Enabled(name), kDisabled.count(name) == 0) << name;
        EXPECT_EQ(MenuItems().Visible(name), kHidden.count(name) == 0) << name;
        // Only menu actions are counted; buttons, check boxes and panels are in the register too
        // but are not actions.
        if (qobject_cast<QAction*>(object) != nullptr)
            ++items;
    }
    // The menu tree with its four numbered families of ten and the 24 chart items.
    EXPECT_EQ(items, 297u);
    // The opposite direction: a misspelt name in one of the sets would match no object above and
    // go unnoticed without this loop.
    for (const auto* group : {&kChecked, &kDisabled, &kHidden})
        for (const std::string& name : *group)
            EXPECT_NE(Named(name), nullptr) << name;
    // Numbered families run 1..n and no further.
    EXPECT_NE(Named("Chart24"), nullptr);
    EXPECT_EQ(Named("Chart25"), nullptr);
    EXPECT_EQ(Named("QueryUser11"), nullptr);
    EXPECT_EQ(Named("UserColour0"), nullptr);
}

TEST_F(MainFormCensus, CaptionsAreTheDefinitionsTexts)
{
    // A double ampersand shows as one, and a single one marks the shortcut letter: "Black &&
    // &White" reads Black & White with W as the key. Leading and trailing blanks belong to the
    // captions. The names are lookup keys, so spellings such as racklines1 and ContinousGradation
    // must stay as they are.
    const std::pair<const char*, const char*> captions[] = {
        {"File1", "&File"},
        {"Exit1", "E&xit"},
        {"racklines1", "&Tracklines..."},
        {"racklines2", "&Tracklines..."},
        {"BlackWhite1", "Black && &White"},
        {"LocalColourRange1", "&Basemap Colour Range "},
        {"ContinousGradation", "&Continuous Gradation"},
        {"DiscreteGradation", "&Discrete Gradation [m]"},
        {"CentralMeridian1", "&Central Meridian [ 0 E ]"},
        {"WVSAutoRes1", "WVS &Auto Res. && SCAR Auto Res."},
        {"WVSRes5", "WVS 1:&43 000 000 && SCAR 1:10 000 000"},
        {"N0_360", "0 ... &360 degrees range"},
        {"N1800180", "&180 .. 0 .. 180 degrees range"},
        {"CurPosBkgrdColour", "    &Background..."},
        {"CurPosOverlay", "    &Overlay"},
        {"VisibleKey", "Show &Visible Only "},
        {"Carter1", "Car&ter's Tables"},
        {"Display3D", "3D"},
        {"Overlap1", "&Overlap"},
        {"DAEF1", "Gridded Data Export Formats"},
        {"REZI1", "TORVA"},
        {"Chart1", "5.01"},
        {"Chart2", "Chart2"},
        {"Chart24", "G.09"},
        {"UserColour10", "User10"},
        {"UserStyle3", "UserStyle3"},
        {"DisplayUser2", "User2"},
        {"QueryUser7", "QueryUser7"},
        {"Fastredraw1", "&Fast redraw"},
        {"Show1", "&Show"},
        {"btnRedraw", "Redraw"},
        {"cbTrackLines", "Tracklines"},
        {"cbSurveys", "Survey Boxes"},
        {"cbIsolatedSounding", "Soundings"},
        {"cbIsland", "Islands"},
        {"cbPlaceName", "Place Names"},
        {"cbUFNSymbol", "Undersea Feature Symbols"},
        {"cbUFNName", "Undersea Feature Names"},
        {"GraticuleFontIncSpdBtn", "+"},
        {"UFNFontDecSpdBtn", "-"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(CaptionOf(name), caption) << name;

    const std::pair<const char*, const char*> hints[] = {
        {"PageSetUpSpdBtn", "Page Setup"}, {"PrintSpdBtn", "Print"}, {"PrintSetUpSpdBtn", "Printer Setup"},
        {"FileSaveSpdBtn", "Save File"},   {"ClipSpdBtn", "Copy to Clipboard"}, {"sbZoomIn", "Zoom In"},
        {"sbZoomOut", "Zoom Out"},
    };
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(FromQString(Window.Control(name)->toolTip()), hint) << name;

    EXPECT_TRUE(Window.Item("N5")->isSeparator());
    EXPECT_TRUE(Window.Item("RedrawSeparator")->isSeparator());
}

TEST_F(MainFormCensus, TreeAndPanels)
{
    QStringList top;
    for (QAction* action : Window.menuBar()->actions())
        top << action->objectName();
    // The order counts as well, and the list includes Show1 although it starts hidden.
    EXPECT_EQ(top, QStringList({"File1", "Select1", "Display1", "Map1", "Info1", "Window1", "Help1", "Show1"}));

    // racklines1 lies in Select > Colour > Supplementary Data > Trackline Control.
    const char* path[] = {"Select1", "Colour1", "SuppDataColour1", "Trackline1"};
    // Each step checks that a submenu holds the next name on the path, so four names give three
    // checks; the line after the loop adds the last step.
    for (size_t i = 0; i + 1 < std::size(path); ++i)
        EXPECT_TRUE(Window.Submenu(path[i])->actions().contains(Window.Item(path[i + 1]))) << path[i + 1];
    EXPECT_TRUE(Window.Submenu("Trackline1")->actions().contains(Window.Item("racklines1")));
    // Positions count from 0 and include separators, so an entry inserted higher up in the same
    // menu shifts these numbers.
    EXPECT_EQ(Window.Submenu("Projection1")->actions().indexOf(Window.Item("Polar1")), 6);
    EXPECT_EQ(Window.Submenu("Display1")->actions().indexOf(Window.Item("DisplayGriddedData")), 5);
    EXPECT_EQ(Window.Submenu("Help1")->actions().indexOf(Window.Item("LoadGridDoc1")), 1);
    EXPECT_EQ(Window.Submenu("HomePages1")->actions().size(), 8);
    EXPECT_EQ(Window.Submenu("ChartNumber1")->actions().size(), 24);
    // The definition leaves this submenu empty; its entries are the grid files, added when it is
    // opened.
    EXPECT_TRUE(Window.Submenu("DisplayGriddedData")->actions().isEmpty());

    EXPECT_EQ(Window.Control("MapToolbar")->parentWidget(), Window.pToolBar);
    EXPECT_EQ(Window.Control("pSupplementary")->parentWidget(), Window.pToolBar);
    // A child disappears with its parent, so hiding pSupplementary takes this box along without
    // changing the box's own state.
    EXPECT_EQ(Window.Control("cbUFNName")->parentWidget(), Window.pSupplementary);
    EXPECT_EQ(Window.Control("sbZoomIn")->parentWidget(), Window.MapToolbar);
    EXPECT_EQ(Window.Control("ClipSpdBtn")->parentWidget(), Window.pToolBar);
    EXPECT_FALSE(Window.isEnabled()) << "disabled until the first chart dialog closes";
    EXPECT_EQ(Window.width(), 895);
}

TEST_F(MainFormCensus, SizeLimitsFollowTheToolbar)
{
    const int screenWidth = Window.screen()->geometry().width();
    const int menu = Window.menuBar()->sizeHint().height();
    Window.ApplySizeLimits();
    // Half the screen, rounded down: a width of 1920 gives 960.
    EXPECT_EQ(Window.minimumWidth(), screenWidth >> 1);
    EXPECT_EQ(Window.maximumWidth(), screenWidth);
    EXPECT_EQ(Window.minimumHeight(), menu);
    EXPECT_GT(Window.maximumHeight(), menu);

    Window.pToolBar->hide();
    Window.ApplySizeLimits();
    // Without the toolbar the largest height equals the smallest, so the height is fixed at the
    // menu bar's. Limits are worked out on each call, so they have to be applied again after the
    // toolbar is shown or hidden.
    EXPECT_EQ(Window.maximumHeight(), menu);
}

TEST_F(MainFormCensus, EveryTableHandlerExists)
{
    for (const MenuRow& row : MainMenuRows()) {
        // A row may have no handler. Where it names one, the name is plain text that only the
        // lookup can check, so a misspelling surfaces here and not at compile time.
        if (row.Handler != nullptr) {
            EXPECT_NE(TMainFrm::HandlerByName(row.Handler), nullptr) << row.Name;
        }
    }
    for (const ToolbarRow& row : ToolbarRows()) {
        if (row.Handler != nullptr) {
            EXPECT_NE(TMainFrm::HandlerByName(row.Handler), nullptr) << row.Name;
        }
    }
}

TEST(MainFormNames, EveryNameTheChartUsesExistsInTheWindow)
{
    // Collects every name the chart pushes while no window exists. It is declared outside the
    // block below because its record is compared with the real window afterwards.
    InMemoryMenuItems memory;
    InstallMenuItems(&memory);
    test::ChartDepthFile depths;
    {
        // The block ends the store and the chart before the in-memory items are taken out of use.
        tRegObj store;
        tChartObj chart(depths.path);
        store.ReadChartSettings(chart);
        chart.UpdateMenus();
    }
    // Done before the window is created, so that MenuItems() reaches the window's items from then
    // on.
    InstallMenuItems(nullptr);

    TMainFrm window;
    // Without any recorded name the loops below would pass without checking anything.
    ASSERT_FALSE(memory.UsedNames().empty());
    for (const std::string& name : memory.UsedNames())
        EXPECT_TRUE(MenuItems().Exists(name)) << name;

    // Against the real window the same pushes find every name.
    tRegObj store;
    tChartObj chart(depths.path);
    store.ReadChartSettings(chart);
    chart.UpdateMenus();
    // The in-memory items keep checked and pressed apart, while a real tool button has one checked
    // state for both, so either of them counts as set.
    for (const std::string& name : memory.UsedNames())
        EXPECT_EQ(MenuItems().Checked(name), memory.Checked(name) || memory.Down(name)) << name;
}

// A click runs the handler once, with the state from before the click, and Qt's own
// toggle does not stick (the handlers set the new state themselves).
TEST_F(MainFormCensus, ClickSeesTheStateBeforeTheClick)
{
    std::vector<std::pair<std::string, bool>> calls;
    // Qt has already toggled the sender when a click is signalled, so reading the old state here
    // shows that the toggle was taken back before the dispatch. A sender that is neither a button
    // nor an action is recorded as false.
    Window.DispatchObserver = [&](const std::string& handler, QObject* sender) {
        bool state = false;
        if (auto* button = qobject_cast<QAbstractButton*>(sender))
            state = button->isChecked();
        else if (auto* action = qobject_cast<QAction*>(sender))
            state = action->isChecked();
        calls.emplace_back(handler, state);
    };

    // The window starts disabled, and click() does nothing on a button whose window is disabled.
    Window.setEnabled(true);
    // The switches store their state in a chart.
    test::ChartDepthFile depths;
    tChartObj chart(depths.path);
    // The handlers reach the chart through this global. It points to a local, so it is reset at
    // the end of the test, before the chart goes out of scope and while the window still lives.
    CurrentChart = &chart;
    auto* box = qobject_cast<QCheckBox*>(Window.Control("cbTrackLines"));
    ASSERT_NE(box, nullptr);
    box->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("cbTrackLinesClick"), false));
    // The handler, not Qt's toggle, sets the new state: once.
    EXPECT_TRUE(box->isChecked());

    // The feature names shown: the box and its menu item checked.
    MenuItems().SetChecked("cbUFNName", true);
    MenuItems().SetChecked("DisplayUFNName", true);
    calls.clear();
    qobject_cast<QCheckBox*>(Window.Control("cbUFNName"))->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("cbUFNNameClick"), true));
    // This box started checked, so it covers the opposite direction to the first one.
    EXPECT_FALSE(MenuItems().Checked("cbUFNName"));

    calls.clear();
    qobject_cast<QToolButton*>(Window.Control("GraticuleSpdBtn"))->click();
    ASSERT_EQ(calls.size(), 1u);
    // The button reports the handler of the graticule command, not one named after itself.
    EXPECT_EQ(calls[0], std::make_pair(std::string("DisplayGraticuleClick"), false));
    // The switch sets its own new state.
    EXPECT_TRUE(MenuItems().Down("GraticuleSpdBtn"));

    calls.clear();
    Window.Item("ToolBar")->trigger();
    Window.Item("AutoRedraw1")->trigger();
    Window.Item("QueryUser3")->trigger();
    // ToolBar is checked initially and the other two are not, which gives true, false, false.
    // QueryUser3 reports a handler name without its number, so only the sender tells which item
    // was clicked.
    const decltype(calls) expected = {
        {"ToolBarClick", true}, {"AutoRedraw1Click", false}, {"QueryUserClick", false}};
    EXPECT_EQ(calls, expected);
    // The switches set their own new state.
    EXPECT_FALSE(MenuItems().Checked("ToolBar"));
    EXPECT_TRUE(MenuItems().Checked("AutoRedraw1"));

    // A submenu's handler runs as it opens.
    calls.clear();
    emit Window.Submenu("File1")->aboutToShow();
    ASSERT_EQ(calls.size(), 1u);
    // Only the name is compared: the sender's state says nothing for a menu.
    EXPECT_EQ(calls[0].first, "File1Click");
    CurrentChart = nullptr;
}

// Every handler has its body in its family's file; the only ones that do nothing are
// those of hidden or unbound items.
TEST(MainFormHandlerGroups, OnlyTheUnusedHandlersDoNothing)
{
    std::set<std::string> unused;
// The list macro applies this one to each handler name, and # turns the name into text, so the
// test reads the same list that the handlers are declared from.
#define TORVA_COLLECT_UNUSED(name) unused.insert(#name);
    TORVA_MAINFRM_UNUSED_HANDLERS(TORVA_COLLECT_UNUSED)
#undef TORVA_COLLECT_UNUSED
    const std::set<std::string> expectedUnused = {"OceanMapClick", "BestQuality1Click", "FastDraw1Click",
                                                  "N3D1Click",     "Show1Click",        "GriddedResClick",
                                                  "ShowGriddedDataClick", "VectorPaletteClick"};
    // Equality works both ways: a handler that gains a body has to leave the list and this set
    // together.
    EXPECT_EQ(unused, expectedUnused);
}

TEST_F(MainFormCensus, NamedStateReadsAndSetsTheRealItems)
{
    // Written through the named interface and read from the Qt object, so a store that merely
    // remembered the value would fail.
    MenuItems().SetChecked("SearchContours", true);
    EXPECT_TRUE(Window.Item("SearchContours")->isChecked());
    MenuItems().SetChecked("SearchContours", false);
    EXPECT_FALSE(Window.Item("SearchContours")->isChecked());

    MenuItems().SetVisible("UserColour3", true);
    EXPECT_TRUE(Window.Item("UserColour3")->isVisible());
    MenuItems().SetCaption("UserColour3", "&bathy...");
    EXPECT_EQ(FromQString(Window.Item("UserColour3")->text()), "&bathy...");

    MenuItems().SetVisible("btnRedraw", true);
    MenuItems().SetBold("btnRedraw", true);
    // isHidden asks for the button's own flag. isVisible would be false here in any case, because
    // the window itself is never shown.
    EXPECT_FALSE(Window.Control("btnRedraw")->isHidden());
    EXPECT_TRUE(Window.Control("btnRedraw")->font().bold());
    EXPECT_TRUE(MenuItems().Bold("btnRedraw"));

    MenuItems().SetEnabled("Map1", true);
    EXPECT_TRUE(Window.Item("Map1")->isEnabled());
    MenuItems().SetDown("Graticule5SpdBtn", true);
    // For a tool button, down by name is the checked state in Qt.
    EXPECT_TRUE(qobject_cast<QToolButton*>(Window.Control("Graticule5SpdBtn"))->isChecked());
    // The window itself is disabled, yet the button's own state reads enabled.
    EXPECT_TRUE(MenuItems().Enabled("GraticuleSpdBtn"));
    // Asking for an unknown name is allowed and simply answers no.
    EXPECT_FALSE(MenuItems().Exists("NoSuchItem1"));
}

} // namespace
} // namespace torva
