// Start-up and shut-down against a program directory made by the test: grid
// discovery, the first activation, the ordered close, and the splash's fades.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <netcdf.h>

#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "app/frmSelectLayers.h"
#include "app/frmSplash.h"
#include "core/FormList.h"
#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "core/uFileUtils.h"
#include "core/uRegistry.h"
#include "core/uUserData.h"
#include "data/GridFixture.h"
#include "data/uPointLists.h"
#include "data/uSheet.h"
#include "mapview/frmMap.h"
#include "platform/CommonDialogs.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/VersionInfo.h"
#include "Version.h"
#include "platform/StringConv.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "ProgramTree.h"

namespace torva {
namespace {

// Runs the event loop in slices of up to 10 ms until `done` holds or the time is up. The condition
// is asked once more at the end, so the result tells success from timeout, even when the last
// slice brought the change.
template <typename Pred>
bool WaitUntil(Pred done, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents does not carry out a deleteLater when no event loop is running around it,
        // so these deletions are delivered by hand. Without this, a wait for a window to be
        // destroyed would run into the timeout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

// Separators appear as "-", so one comparison covers the order and the grouping of a menu as well
// as its items.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

QStringList CheckedCaptions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        if (action->isChecked())
            captions << action->text();
    return captions;
}

// Gives each test its own settings store and program directory. A test puts its grids into the
// Grid folder and its stored options into the settings before it calls FormCreate, because that is
// when both are read. Later writes would not be seen by the start-up.
class StartUp : public ::testing::Test {
protected:
    void GlobalGrid(const std::string& name) { test::WriteGrid(Grid(name), test::GridSpec{}); }
    // A grid of the same layout whose first variable ends at 179.5.
    void RegionalGrid(const std::string& name)
    {
        GlobalGrid(name);
        int nc = 0;
        ASSERT_EQ(nc_open(Grid(name).c_str(), NC_WRITE, &nc), NC_NOERR);
        // Index 1 is the second value of variable 0, the eastern end of the range. Moving it to
        // 179.5 leaves a readable grid that no longer spans the globe. The library converts the
        // double to the variable's own type.
        const size_t index[] = {1};
        const double east = 179.5;
        ASSERT_EQ(nc_put_var1_double(nc, 0, index, &east), NC_NOERR);
        ASSERT_EQ(nc_close(nc), NC_NOERR);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // any start-up looks for it.
    void JunkFile(const std::string& name) { std::ofstream(Grid(name)) << "not a grid at all\n"; }
    std::string Grid(const std::string& name) const { return tree_.Path() + "Grid/" + name; }

    test::TempSettings settings_;
    test::ProgramTree tree_;
};

TEST_F(StartUp, GlobalGridsBecomeTheGridMenus)
{
    GlobalGrid("GEBCO_1m.nc");
    GlobalGrid("TORVA_08.nc");
    RegionalGrid("Regional.nc");
    JunkFile("Zjunk.nc");

    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {"/A0"});

    // The whole list is compared, so it also proves silence: the regional grid is left out of the
    // menus without a message, while the unreadable file is named with the library's error.
    EXPECT_EQ(messages.Texts, (std::vector<std::string>{
                                  "The command line parameter /A0 is not a whole number above 0; the array "
                                  "space stays 20000.",
                                  tree_.Path() + "Grid/Zjunk.nc: NetCDF error: NetCDF: Unknown file format"}));
    EXPECT_EQ(window.ArraySpace, 20000);
    EXPECT_EQ(Captions(window.Submenu("DisplayGriddedData")),
              QStringList({"&Display", "-", "GEBCO_1m.nc", "TORVA_08.nc"}));
    EXPECT_EQ(Captions(window.Submenu("LoadGridDoc1")), QStringList({"GEBCO_1m.nc", "TORVA_08.nc"}));
    // The stored grid (the store's default name here) is the current one.
    EXPECT_EQ(CheckedCaptions(window.Submenu("DisplayGriddedData")).filter(".nc"), QStringList({"TORVA_08.nc"}));
    EXPECT_EQ(FromQString(window.windowTitle()), "TORVA Digital Atlas - TORVA_08.nc");
    ASSERT_NE(RegObj, nullptr);
    EXPECT_EQ(RegObj->GriddedFile, "TORVA_08.nc");
    ASSERT_NE(CurrentChart, nullptr);
    ASSERT_NE(CurrentChart->Area, nullptr);
    EXPECT_TRUE(CurrentChart->Area->IsEmpty());
    EXPECT_EQ(window.y(), 0);
    EXPECT_EQ(window.height(), window.maximumHeight());

    // The first activation runs the chart dialog on its area page; Cancel enables
    // the window.
    MainFrm = &window;
    int dialogs = 0;
    ExecuteChartDialog = [&dialogs](TSelectFrm& dialog) {
        ++dialogs;
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tsArea);
        dialog.CancelBtnClick(&dialog);
        return dialog.result();
    };
    window.FormActivate(&window);
    // The second activation must not open the dialog again; the count of 1 below depends on this
    // repeated call.
    window.FormActivate(&window);
    // The hook is global and outlives the test, so the function that really runs the dialog is put
    // back for later tests.
    ExecuteChartDialog = [](TSelectFrm& dialog) { return dialog.exec(); };
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(SelectFrm, nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(messages.Texts.size(), 2u);

    // Closing writes the chart back before it frees it.
    CurrentChart->ColourScheme = 4;
    window.close();
    EXPECT_EQ(CurrentChart, nullptr);
    EXPECT_EQ(RegObj, nullptr);
    EXPECT_EQ(Settings().Read("Colours", "Colour Scheme").value_or(""), "4");
}

// Non-ASCII names are used at each place a path passes through: the program folder, the grid file
// and the documents folder. They must survive reading, display in the menu and title, and the
// building of a save name.
TEST(StartUpUnicode, FromAFolderOfAnyNameWithADocumentsFolderOfAnyName)
{
    test::TempSettings settings;
    const test::ProgramTree tree("caf\u00e9 \u6587\u4ef6");
    test::WriteGrid(tree.Path() + "Grid/Gr\u00fcn.nc", test::GridSpec{});
    QTemporaryDir home;
    const std::string documents = FromQString(home.path()) + "/\u0414\u043e\u043a\u0443\u043c\u0435\u043d\u0442\u044b";
    QDir().mkpath(ToQString(documents));
    std::ofstream(FromQString(home.path()) + "/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << documents << "\"\n";
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // Qt looks up the documents folder in user-dirs.dirs under XDG_CONFIG_HOME, so pointing the
    // variable at the test's folder makes the Cyrillic path the documents folder.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());

    test::MessageRecorder messages;
    {
        TMainFrm window;
        window.FormCreate(&window, {});
        EXPECT_TRUE(messages.Texts.empty()) << messages.Texts.front();
        EXPECT_EQ(Captions(window.Submenu("LoadGridDoc1")), QStringList({QString::fromUtf8("Gr\u00fcn.nc")}));
        EXPECT_EQ(FromQString(window.windowTitle()), "TORVA Digital Atlas - Gr\u00fcn.nc");
        // Save names start in the documents folder, spelt as it is.
        tExport exportSettings;
        const std::string name = exportSettings.GetFileName();
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the name begins with the documents path.
        EXPECT_EQ(name.rfind(documents, 0), 0u) << name;
        // Nothing in the name may be replaced as invalid; only the extension is added.
        EXPECT_EQ(MakeValidFileName(name, "asc"), name + ".asc");
        window.close();
    }
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

// The stored name is matched with regard to case, so "torva_08.nc" does not count as TORVA_08.nc.
// The choice falls to the first grid listed, b_grid.nc, and the settings object, the check mark
// and the title all follow it.
TEST_F(StartUp, WithoutTheStoredGridTheFirstIsChosen)
{
    GlobalGrid("b_grid.nc");
    GlobalGrid("torva_08.nc");  // differs from the stored name only in case

    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    EXPECT_TRUE(messages.Texts.empty());
    EXPECT_EQ(CheckedCaptions(window.Submenu("DisplayGriddedData")).filter(".nc"), QStringList({"b_grid.nc"}));
    EXPECT_EQ(RegObj->GriddedFile, "b_grid.nc");
    EXPECT_EQ(FromQString(window.windowTitle()), "TORVA Digital Atlas - b_grid.nc");
    window.close();
}

TEST_F(StartUp, AGridOfPackedDepthsIsRefusedBesideTheSameDepthsUnpacked)
{
    // The same depths in metres, stored as they are and stored as twice their value
    // with the packing that halves them again.
    const auto depth = [](int32_t r, int32_t k) { return int16_t(-(100 + 10 * (r % 50) + k % 10)); };
    test::GridSpec plain;
    plain.Value = depth;
    test::WriteGrid(Grid("Plain.nc"), plain);
    test::GridSpec packed;
    packed.Value = [&](int32_t r, int32_t k) { return int16_t(2 * depth(r, k)); };
    packed.ScaleFactor = 0.5;
    test::WriteGrid(Grid("Packed.nc"), packed);
    // The packed grid is also made the stored choice, so its refusal has to move the selection on
    // to Plain.nc as well as keep it out of the menus.
    Settings().Write("File", "Gridded", "Packed.nc");

    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    EXPECT_EQ(messages.Texts, std::vector<std::string>{Grid("Packed.nc") + ": z is packed with scale_factor 0.5; "
                                                       "only unpacked depths in metres can be read"});
    EXPECT_EQ(Captions(window.Submenu("DisplayGriddedData")), QStringList({"&Display", "-", "Plain.nc"}));
    EXPECT_EQ(RegObj->GriddedFile, "Plain.nc");
    EXPECT_EQ(FromQString(window.windowTitle()), "TORVA Digital Atlas - Plain.nc");
    window.close();
}

// Five files differ in number type, file format or mark for missing data and must be listed; four
// others must be refused. Each file varies the default grid in just the property its name tells.
TEST_F(StartUp, GridsOfOtherToolsAreListedOrRefusedWithOneMessageEach)
{
    const auto write = [this](const std::string& name, const std::function<void(test::GridSpec&)>& set) {
        test::GridSpec spec;
        set(spec);
        test::WriteGrid(Grid(name), spec);
    };
    // Only the first row is not a number; the other rows hold ordinary depths from -100 downwards.
    // Such cells must not make the whole grid unreadable.
    const auto nanAtPole = [](int32_t r, int32_t k) { return r == 0 ? std::nan("") : -100.0 - k; };
    write("DoubleNaN.nc", [&](test::GridSpec& s) {
        s.ZType = NC_DOUBLE;
        s.Stored = nanAtPole;
    });
    write("FloatNaN4.nc", [&](test::GridSpec& s) {
        s.ZType = NC_FLOAT;
        s.CreateMode = NC_NETCDF4;
        s.Stored = nanAtPole;
    });
    write("IntFill.nc", [](test::GridSpec& s) {
        s.ZType = NC_INT;
        // This is the lowest 32-bit integer, far outside the -32767 .. 32767 m that can be read.
        // It is accepted because the attribute declares it a mark for missing data and not a
        // depth.
        s.NoDataMarks = {{"_FillValue", -2147483648.0}};
    });
    write("ShortFill.nc", [](test::GridSpec& s) { s.NoDataMarks = {{"_FillValue", -9999}}; });
    write("ShortMissing.nc", [](test::GridSpec& s) { s.NoDataMarks = {{"missing_value", -9999}}; });
    write("East360.nc", [](test::GridSpec& s) {
        s.West = 0;
        s.East = 360;
    });
    // The stated maximum of 40000 lies above 32767, so the range in the header is enough to refuse
    // the file. The range needs an integer type too, since 40000 does not fit a 16-bit one.
    write("IntBeyond.nc", [](test::GridSpec& s) {
        s.ZType = NC_INT;
        s.ZRangeType = NC_INT;
        s.ZMax = 40000;
    });
    write("Truncated.nc", [](test::GridSpec&) {});
    // Cutting 100 bytes off the end leaves the header readable, so the fault shows only when the
    // size it implies is compared with the size of the file.
    std::filesystem::resize_file(Grid("Truncated.nc"), std::filesystem::file_size(Grid("Truncated.nc")) - 100);
    // Opening the stream and dropping it at once leaves a file of zero bytes, which gets a message
    // of its own and not the library's format error.
    std::ofstream{Grid("Empty.nc")};

    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    // Messages come in the order of the file names, one for each refused file. The five accepted
    // files must add none.
    EXPECT_EQ(messages.Texts,
              (std::vector<std::string>{
                  Grid("East360.nc") + ": a global grid in longitudes 0 .. 360; only global grids in -180 .. 180 "
                                       "can be read",
                  Grid("Empty.nc") + ": the file is empty",
                  Grid("IntBeyond.nc") + ": z ranges from -11000 to 40000 (z_range); only depths and heights "
                                         "within -32767 .. 32767 m can be read",
                  Grid("Truncated.nc") + " is shorter than its header says: the grid file is incomplete"}));
    EXPECT_EQ(Captions(window.Submenu("DisplayGriddedData")),
              QStringList({"&Display", "-", "DoubleNaN.nc", "FloatNaN4.nc", "IntFill.nc", "ShortFill.nc",
                           "ShortMissing.nc"}));
    window.close();
}

// Goes round once: stored values reach the menu items and the window at start, some marks are
// changed, and the close must write the new state back.
TEST_F(StartUp, OptionsAreReadAtStartAndWrittenAtClose)
{
    GlobalGrid("TORVA_08.nc");
    Settings().Write("Map", "Toolbar", "FALSE");
    Settings().Write("Map", "Bold Text", "TRUE");
    Settings().Write("Map", "Overlap", "25");
    Settings().Write("Zoom", "Shape", "FIXED");

    TMainFrm window;
    window.FormCreate(&window, {});
    EXPECT_EQ(FromQString(window.Item("Overlap1")->text()), "&Overlap [ 25%]");
    EXPECT_TRUE(MenuItems().Checked("BoldText1"));
    EXPECT_TRUE(window.font().bold());
    EXPECT_FALSE(MenuItems().Checked("ToolBar"));
    // The window has not been shown, so isVisible would be false for any child. isHidden is true
    // only for one that was hidden explicitly.
    EXPECT_TRUE(window.findChild<QWidget*>("pToolBar")->isHidden());
    EXPECT_TRUE(MenuItems().Checked("BoxShapeFixed"));
    EXPECT_FALSE(MenuItems().Checked("BoxShapeChange"));

    // Only the check marks are changed here, so the values found after closing must have been
    // taken from the menu items. Bold Text, for one, was stored as TRUE and has to come back as
    // FALSE.
    MenuItems().SetChecked("RoundView1", false);
    MenuItems().SetChecked("SquareView1", true);
    MenuItems().SetChecked("BoldText1", false);
    window.close();
    EXPECT_EQ(Settings().Read("Magnify", "Round").value_or(""), "FALSE");
    EXPECT_EQ(Settings().Read("Map", "Bold Text").value_or(""), "FALSE");
    EXPECT_EQ(Settings().Read("Map", "Overlap").value_or(""), "25");
    // The grid in use is the store's default, and closing leaves no entry for it.
    EXPECT_FALSE(Settings().Read("File", "Gridded"));
}

// The folder holds files, but one is unreadable and the other is not global. That must end in
// empty menus, a title without a grid name and a closed window, with no chart or settings object
// left behind.
TEST_F(StartUp, WithoutAGlobalGridTheProgramEnds)
{
    JunkFile("Zjunk.nc");
    RegionalGrid("Regional.nc");

    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    EXPECT_TRUE(window.Submenu("DisplayGriddedData")->actions().isEmpty());
    EXPECT_TRUE(window.Submenu("LoadGridDoc1")->actions().isEmpty());
    EXPECT_EQ(FromQString(window.windowTitle()), "TORVA Digital Atlas");

    // Shown as the program shows it: the first activation ends the run.
    window.show();
    // The activation arrives as an event after show, so events have to be run until the window has
    // gone. The checks below would otherwise come too early.
    ASSERT_TRUE(WaitUntil([&] { return !window.isVisible(); }));
    EXPECT_EQ(messages.Texts, (std::vector<std::string>{tree_.Path() + "Grid/Zjunk.nc: NetCDF error: NetCDF: Unknown file format",
                                                        "No global grid files found."}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(CurrentChart, nullptr);
    EXPECT_EQ(RegObj, nullptr);
}

// A path that exists but is a folder cannot serve as the depth file. The message with the system's
// reason is given before EProgramEnd leaves FormCreate, and no chart remains.
TEST_F(StartUp, ADepthCodePathNamingAFolderEndsTheStartSayingWhy)
{
    GlobalGrid("TORVA_08.nc");
    const std::string folder = tree_.Path() + "Atlas";
    Settings().Write("File", "Depth File", folder);

    test::MessageRecorder messages;
    TMainFrm window;
    EXPECT_THROW(window.FormCreate(&window, {}), EProgramEnd);
    EXPECT_EQ(messages.Texts, std::vector<std::string>{folder + " cannot be opened: Is a directory"});
    EXPECT_EQ(CurrentChart, nullptr);
}

TEST_F(StartUp, AnEmptyGridDirectoryIsReported)
{
    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    window.FormActivate(&window);
    // An empty folder is reported as such before the general message. In the test with unusable
    // files above, the general message comes without this first one.
    EXPECT_EQ(messages.Texts, (std::vector<std::string>{"No *.nc files found: No Global grid files",
                                                        "No global grid files found."}));
    EXPECT_EQ(RegObj, nullptr);
}

TEST_F(StartUp, CancelToolsEndsTheMapTools)
{
    GlobalGrid("TORVA_08.nc");
    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    IMenuItems& items = MenuItems();
    // CancelTools must clear the marks in `ended` and leave those in `kept`. All are set first, so
    // that a mark found cleared was cleared by the call and one found set was left alone.
    const char* ended[] = {"SearchContours", "SearchFeatures", "SearchIslands", "SearchPlaces",
                           "SearchSurvey",   "Carter1",        "Distance1"};
    const char* kept[] = {"Profile1", "Magnify1", "Pan1", "BoxShapeFixed"};
    const auto checkAll = [&] {
        for (const char* name : ended)
            items.SetChecked(name, true);
        for (const char* name : kept)
            items.SetChecked(name, true);
    };

    // Without a map window nothing happens, not even the check marks.
    checkAll();
    window.CancelTools();
    for (const char* name : ended)
        EXPECT_TRUE(items.Checked(name)) << name;

    auto* map = new TMapFrm(&window);
    // The map is made known through the global pointer by hand, which is what turns the next
    // CancelTools from a call without effect into a working one.
    MapFrm = map;
    // The map is put into the middle of a zoom: a state other than 0, a running timer and an open
    // query panel. CancelTools has to undo all three.
    map->ZoomState = 2;
    map->Timer1->start(333);
    // The visible display item marks slot 2 as holding a file, so its query mark is cleared. Slot
    // 3 gets no such item here.
    items.SetVisible("DisplayUser2", true);
    items.SetChecked("QueryUser2", true);
    items.SetChecked("QueryUser3", true);  // slot 3 holds no file: left alone
    map->QueryPanel = new QWidget(map);
    window.CancelTools();
    for (const char* name : ended)
        EXPECT_FALSE(items.Checked(name)) << name;
    for (const char* name : kept)
        EXPECT_TRUE(items.Checked(name)) << name;
    EXPECT_FALSE(items.Checked("QueryUser2"));
    EXPECT_TRUE(items.Checked("QueryUser3"));
    EXPECT_EQ(map->QueryPanel, nullptr);
    EXPECT_EQ(map->ZoomState, 0);
    EXPECT_FALSE(map->Timer1->isActive());

    // Closing the main window closes the map window first.
    window.close();
    // A deletion queued by the close is delivered here, as no event loop runs in the test. The
    // pointers are checked only afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MapFrm, nullptr);
    EXPECT_EQ(FormListObj, nullptr);
}

// The inner block ends the first window's life, so the checks behind it see what is left when the
// main window is gone. A second window then starts in the same program directory with a broken
// sheet file.
TEST_F(StartUp, SheetSetAndPointListsLiveWithTheMainWindow)
{
    GlobalGrid("TORVA_08.nc");
    test::MessageRecorder messages;
    {
        TMainFrm window;
        window.FormCreate(&window, {});
        ASSERT_NE(SheetChart, nullptr);
        EXPECT_EQ(SheetChart->Count, 1);
        const std::vector<TSelectSheet> sheets = SelectSheets();
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(sheets[0].Name, "1");
        EXPECT_EQ(sheets[0].East, 10);
        // Point data exists exactly when its layer is switched on, so both sides must agree
        // whatever the default is. The hook call that follows switches islands on, so the later
        // checks have an object to look at.
        EXPECT_EQ(IslandsData != nullptr, CurrentChart->Feature2.Visible != 0);
        SelectLayerHooks().SwitchIslands(true, CurrentChart->Feature2);
        ASSERT_NE(IslandsData, nullptr);
        EXPECT_EQ(IslandsData->FileName, RegObj->IslandsFile);
        EXPECT_EQ(IslandsData->Symbol, CurrentChart->Feature2.Style);
        window.close();
    }
    EXPECT_EQ(SheetChart, nullptr);
    EXPECT_EQ(IslandsData, nullptr);
    // The hook must be empty once the window has gone, or a later caller would reach into a
    // destroyed object.
    EXPECT_FALSE(SelectLayerHooks().Sheets);
    EXPECT_TRUE(messages.Texts.empty());

    // A sheet file that fails is reported; the start-up goes on without a set.
    std::ofstream(tree_.Path() + "Atlas/TORVA.Dat", std::ios::binary) << "> 1\n0 x\n10 0\n";
    TMainFrm window;
    window.FormCreate(&window, {});
    EXPECT_EQ(SheetChart, nullptr);
    EXPECT_EQ(messages.Texts,
              (std::vector<std::string>{tree_.Path() + "Atlas/TORVA.Dat line 2: 'x' is not a valid floating point value"}));
    EXPECT_TRUE(SelectSheets().empty());
    window.close();
}

TEST_F(StartUp, UpdateCommandButtonsFollowsTheFrontWindow)
{
    GlobalGrid("TORVA_08.nc");
    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    IMenuItems& items = MenuItems();
    TPrintDialog printer;
    const char* print[] = {"PrintSpdBtn", "PrintSetUpSpdBtn", "PageSetUpSpdBtn"};
    // Counts the enabled print buttons, so 0 and 3 mean that they switch together and anything
    // between shows one left behind.
    const auto printEnabled = [&] {
        int n = 0;
        for (const char* name : print)
            n += items.Enabled(name) ? 1 : 0;
        return n;
    };

    // No child window in front: nothing changes.
    window.UpdateCommandButtons();
    EXPECT_FALSE(items.Enabled("FileSaveSpdBtn"));
    EXPECT_EQ(printEnabled(), 0);

    struct Case {
        uint8_t Front;
        bool Printer;
        int PrintButtons;
    };
    const Case cases[] = {
        // The text window can be printed as well.
        {TextFormSlot, true, 3},  {TextFormSlot, false, 0},   {ProfileFormSlot, true, 3}, {ProfileFormSlot, false, 0},
        {KeyFormSlot, true, 3},   {MapFormSlot, false, 0},    {MapFormSlot, true, 3},
    };
    // The cases alternate between having a printer and having none, so the print buttons must go
    // off as well as on. Saving and copying stay enabled throughout, as they need no printer.
    for (const Case& c : cases) {
        window.PrintDialog = c.Printer ? &printer : nullptr;
        FormListObj->SetFormState(c.Front, 1);
        window.UpdateCommandButtons();
        EXPECT_TRUE(items.Enabled("FileSaveSpdBtn")) << int(c.Front);
        EXPECT_TRUE(items.Enabled("ClipSpdBtn")) << int(c.Front);
        EXPECT_EQ(printEnabled(), c.PrintButtons) << int(c.Front) << " " << c.Printer;
    }
    // The last case left the map in front, so hiding these two items by hand and updating again
    // must bring them back.
    items.SetVisible("MapToolbar", false);
    items.SetVisible("SelectBackground", false);
    window.UpdateCommandButtons();
    EXPECT_TRUE(items.Visible("MapToolbar"));
    EXPECT_TRUE(items.Visible("SelectBackground"));
}

TEST(Splash, FadesInAndOutThenGoes)
{
    // The splash is created with new and never deleted here: it destroys itself after closing, and
    // SplashFrm becomes null when it has gone.
    auto* splash = new TSplashFrm;
    EXPECT_EQ(SplashFrm, splash);
    EXPECT_EQ(splash->Alpha(), 0);
    EXPECT_EQ(splash->size(), QSize(792, 400));
    EXPECT_EQ(FromQString(splash->lblVersion->text()), "Version " + VersionLabel(TORVA_FILE_VERSION));
    splash->show();
    ASSERT_TRUE(WaitUntil([&] { return splash->Alpha() == 254; }));
    // 254 / 255 is about 0.996. The tolerance leaves room for the window system to round the
    // opacity.
    EXPECT_NEAR(splash->windowOpacity(), 254 / 255.0, 0.01);

    // Closing fades it out before it returns; the window goes afterwards.
    splash->close();
    // close() returns only when the fade is finished, so Alpha is already 0 here without any
    // waiting. The object itself still exists and can be asked.
    EXPECT_TRUE(splash->FadingOut());
    EXPECT_EQ(splash->Alpha(), 0);
    // The wait looks at the global pointer and not at `splash`, which may already be destroyed
    // while the condition is being tested.
    ASSERT_TRUE(WaitUntil([] { return SplashFrm == nullptr; }));
}

TEST(Splash, ClosingTheSplashOnFirstActivation)
{
    auto* splash = new TSplashFrm;
    splash->show();
    test::MessageRecorder messages;
    TMainFrm window;
    // FormCreate was not called, so the activation has two jobs: to close the splash and to end
    // the run. The splash must go even on this path.
    window.FormActivate(&window);  // no grid menus: the program ends as well
    ASSERT_TRUE(WaitUntil([] { return SplashFrm == nullptr; }));
}

} // namespace
} // namespace torva
