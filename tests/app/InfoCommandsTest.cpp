// The Info menu against a documentation folder, the data-set guide through the
// desktop's opener, and switching between two gridded data files.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

#include <fstream>
#include <functional>
#include <memory>

#include "ProgramTree.h"
#include "RedrawRecorder.h"
#include "app/MainForm.h"
#include "tests/app/MainWindowStart.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "data/GridFixture.h"
#include "data/uVirtualGrid.h"
#include "mapview/frmMap.h"
#include "mapview/uMemoFrm.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"

namespace torva {
namespace {

// Drives the main window's Info, Help and gridded-data menus over a temporary program folder and
// checks the lists, messages and map pixels that result. SetUp writes the sheet outlines, one
// document and two grids before it starts the window, so start-up already finds them. A test opens
// a submenu with Open, picks an entry with Find and triggers it, then reads the outcome from
// messages_ and from the globals MapFrm, MemoFrm, GlobalGrid and CurrentChart. Messages pile up in
// messages_, so a test clears it before each step whose message it compares.
class InfoCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // File names are appended to this path without a separator, so it has to end in one.
        const std::string atlas = tree_.Path();
        // Two sheets are named but only 5.01 gets a document below, which leaves 5.02 for the
        // missing-file case. The unnamed stream closes at the end of its statement, so the file is
        // complete before the window reads it.
        std::ofstream(atlas + "Atlas/TORVA.Dat", std::ios::binary) << "> 5.01\n0 0\n10 0\n10 10\n"
                                                                       "> 5.02\n10 0\n20 0\n20 10\n";
        QDir().mkpath(QString::fromStdString(atlas + "ASCIIDOC"));
        std::ofstream(atlas + "ASCIIDOC/TORVA501.TXT", std::ios::binary) << "Sheet 5.01\r\nNorth Atlantic\r\n";
        // Two global grids: one all sea, one all land.
        test::GridSpec sea;
        sea.Value = [](int32_t, int32_t) { return int16_t(-4000); };
        test::WriteGrid(atlas + "Grid/TORVA_08.nc", sea);
        test::GridSpec land;
        land.Value = [](int32_t, int32_t) { return int16_t(500); };
        test::WriteGrid(atlas + "Grid/TORVA_30.nc", land);
        window_ = test::StartMainWindow();
        // Anything reported during start-up is dropped here, so a test can compare the whole list
        // with its own messages.
        messages_.Texts.clear();
    }
    void TearDown() override
    {
        // TearDown runs before the members are destroyed, so the window closes while its settings,
        // recorder and folder still exist.
        test::CloseMainWindow(window_);
    }

    // The first activation's chart dialog answers with the whole world: a map is drawn.
    void DrawWorldMap()
    {
        // Stands in for the modal dialog: it fills in the area, runs the OK handler and returns
        // the dialog's own result. It has to be installed before FormActivate, which asks for the
        // chart.
        ExecuteChartDialog = [](TSelectFrm& dialog) {
            dialog.SetArea(90, -90, -180, 180);
            dialog.OKBtnClick(&dialog);
            return dialog.result();
        };
        window_->FormActivate(window_.get());
        ASSERT_NE(MapFrm, nullptr);
        ASSERT_NE(GlobalGrid, nullptr);
    }
    QRgb MapPixel(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        // The projection in force turns the position into picture coordinates, so the pixel is
        // only meaningful once a map has been drawn.
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        MapFrm->MapImageCanvas()->Release();
        return MapFrm->MapImage->Picture().pixel(x, y);
    }

    // Opens `menu` as the user would and returns its items.
    QList<QAction*> Open(const char* menu)
    {
        QMenu* submenu = window_->Submenu(menu);
        // The menu is not popped up; the signal alone makes the window fill it. The returned list
        // includes separators.
        emit submenu->aboutToShow();
        return submenu->actions();
    }
    static QStringList Captions(const QList<QAction*>& items)
    {
        QStringList captions;
        for (const QAction* item : items)
            if (!item->isSeparator())
                captions << item->text();
        return captions;
    }
    static QAction* Find(const QList<QAction*>& items, const QString& caption)
    {
        for (QAction* item : items)
            if (item->text() == caption)
                return item;
        // The failure names the caption before null goes back, so the log tells which entry was
        // missing. With duplicate captions the first one wins.
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    // Members are destroyed in reverse order, so window_ goes first and the settings last.
    test::TempSettings settings_;
    test::MessageRecorder messages_;
    test::ProgramTree tree_;
    std::unique_ptr<TMainFrm> window_;
};

TEST_F(InfoCommands, TheMenuListsTheDocumentsAndShowsTheChosenOne)
{
    // The trackline entry depends on the chart's setting, so the expected caption is read from it
    // and not fixed.
    const QString tracklines = CurrentChart->UseTORVATracklines != 0 ? "TORVA Trackline Control"
                                                                      : "IHO DCDB Trackline Inventory";
    const QStringList all{"Gridded Data Export Formats",        "Vector Data Export Formats",
                          "Documentation for TORVA Sheet 5.01", "Documentation for TORVA Sheet 5.02",
                          tracklines,                           "World Vector Shoreline",
                          "SCAR Antarctic Coastline",           "Geographic Feature Names"};
    EXPECT_EQ(Captions(Open("Info1")), all);
    // Opened again, the menu is built anew.
    const QList<QAction*> items = Open("Info1");
    // Still eight entries: sixteen would mean that the items of the first opening had been left in
    // place.
    EXPECT_EQ(Captions(items), all);

    Find(items, "Documentation for TORVA Sheet 5.01")->trigger();
    ASSERT_NE(MemoFrm, nullptr);
    EXPECT_TRUE(MemoFrm->isVisible());
    EXPECT_EQ(MemoFrm->windowTitle(), QCoreApplication::applicationName() + " : Information");
    // The file's CR LF pairs arrive as single line feeds, and the last one adds no empty line.
    EXPECT_EQ(MemoFrm->Memo1->toPlainText(), "Sheet 5.01\nNorth Atlantic");
    EXPECT_EQ(MemoFrm->Memo1->verticalScrollBar()->maximum(), 0); // every line in sight
    EXPECT_TRUE(messages_.Texts.empty());

    // A missing document: its path and nothing shown.
    Find(items, "Documentation for TORVA Sheet 5.02")->trigger();
    // Sheet 5.02 becomes TORVA502 in the file name. Comparing the whole list also catches a second
    // message.
    EXPECT_EQ(messages_.Texts,
              std::vector<std::string>{RegObj->DocumentationDirectory +
                                       "TORVA502.TXT cannot be opened: No such file or directory"});
    // The window that showed sheet 5.01 is gone too, so a failed choice never leaves the earlier
    // document on screen.
    EXPECT_EQ(MemoFrm, nullptr);
}

TEST_F(InfoCommands, AMapWithoutSupplementaryLayersListsOnlyFormatsAndSheets)
{
    // The test above creates no map and gets all eight entries. With a map window the layer checks
    // decide, and four remain.
    MapFrm = new TMapFrm(window_.get());
    IMenuItems& items = MenuItems();
    for (const char* layer : {"DisplayTrackline", "DisplayAreaOutline", "DisplayIsolatedSounding", "DisplayUFNSymbol",
                              "DisplayUFNName", "DisplayIsland", "DisplayPlaceName"})
        items.SetChecked(layer, false);
    // The shoreline is switched off by checking an item, not by clearing one, so it stands outside
    // the loop.
    items.SetChecked("NotWVSRes1", true);
    EXPECT_EQ(Captions(Open("Info1")),
              (QStringList{"Gridded Data Export Formats", "Vector Data Export Formats",
                           "Documentation for TORVA Sheet 5.01", "Documentation for TORVA Sheet 5.02"}));
}

TEST_F(InfoCommands, TheDataSetGuideOpensThroughTheDesktop)
{
    std::vector<std::string> opened;
    bool opens = true;
    // The opener captures locals by reference: a later change of opens alters its answer, and the
    // previous opener must be put back before the test returns.
    const DesktopOpener previous = InstallDesktopOpener([&](const std::string& url) {
        opened.push_back(url);
        return opens;
    });
    const auto choose = [this] { Find(Open("Help1"), "&Data set user guide")->trigger(); };
    // No manual beside the program: nothing to open.
    choose();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{"Unable to open Manual.pdf"});

    const std::string manual = tree_.Path() + "Manual.pdf";
    std::ofstream(manual) << "%PDF-1.4\n";
    messages_.Texts.clear();
    choose();
    // Qt builds the expected address too, so escaped characters in the temporary path match.
    const QString url = QUrl::fromLocalFile(QString::fromStdString(manual)).toString();
    EXPECT_EQ(opened, std::vector<std::string>{url.toStdString()});
    EXPECT_TRUE(messages_.Texts.empty());
    opens = false; // no reader for it
    choose();
    EXPECT_EQ(messages_.Texts, std::vector<std::string>{"Unable to open Manual.pdf"});
    InstallDesktopOpener(previous);
}

TEST_F(InfoCommands, SwitchingGridsRebuildsTheMapAndAMissingGridKeepsTheOldOne)
{
    DrawWorldMap();
    // Each grid holds a single depth everywhere, so the colour at one point tells which file was
    // drawn.
    const QRgb sea = MapPixel(15, -45);
    EXPECT_TRUE(window_->windowTitle().endsWith(" - TORVA_08.nc"));

    QList<QAction*> grids = Open("DisplayGriddedData");
    ASSERT_EQ(Captions(grids), (QStringList{"&Display", "TORVA_08.nc", "TORVA_30.nc"}));
    Find(grids, "TORVA_30.nc")->trigger();
    EXPECT_TRUE(Find(grids, "TORVA_30.nc")->isChecked());
    EXPECT_FALSE(Find(grids, "TORVA_08.nc")->isChecked());
    EXPECT_TRUE(window_->windowTitle().endsWith(" - TORVA_30.nc"));
    ASSERT_NE(GlobalGrid, nullptr);
    EXPECT_TRUE(GlobalGrid->GetFileName().ends_with("TORVA_30.nc"));
    const QRgb land = MapPixel(15, -45);
    EXPECT_NE(land, sea); // drawn again from the new grid

    // The grid layer switched off and on again, each time redrawn.
    test::RedrawRecorder redraws;
    QAction* display = Find(grids, "&Display");
    ASSERT_TRUE(display->isChecked());
    display->trigger();
    EXPECT_FALSE(display->isChecked());
    EXPECT_EQ(CurrentChart->GridDataDisplay, 0);
    display->trigger();
    EXPECT_TRUE(display->isChecked());
    EXPECT_EQ(CurrentChart->GridDataDisplay, 1);
    // One entry per redraw: a switch that drew twice would leave a third.
    EXPECT_EQ(redraws.Calls, (std::vector<int>{1, 1}));
    redraws.Calls.clear();

    // The checked grid again, or a grid that cannot serve since start-up (reported,
    // naming the file): the maps stay on the open grid.
    Find(grids, "TORVA_30.nc")->trigger();

    // Kept to show that a refused switch leaves the very same grid object open, not a reopened
    // copy.
    const tVGridObj* open = GlobalGrid;
    const std::string other = tree_.Path() + "Grid/TORVA_08.nc";
    // The cases run in this order on one file, each replacing what the last left behind. Says is
    // the full message expected.
    const struct {
        const char* Since;
        std::function<void()> Damage;
        std::string Says;
    } cases[] = {
        {"overwritten with text", [&] { std::ofstream(other, std::ios::binary) << "no grid any more\n"; },
         other + ": NetCDF error: NetCDF: Unknown file format"},
        {"rewritten packed",
         [&] {
             test::GridSpec packed;
             // Unpacked, -8000 times 0.5 gives the same -4000 as the first sea grid, yet the file
             // is refused for being packed.
             packed.Value = [](int32_t, int32_t) { return int16_t(-8000); };
             packed.ScaleFactor = 0.5;
             test::WriteGrid(other, packed);
         },
         other + ": z is packed with scale_factor 0.5; only unpacked depths in metres can be read"},
        {"removed", [&] { QFile::remove(QString::fromStdString(other)); },
         "The Gridded data file (TORVA_08.nc) does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Since);
        c.Damage();
        messages_.Texts.clear();
        // The menu is opened after the damage and must still offer the file, even once it has been
        // removed.
        Find(Open("DisplayGriddedData"), "TORVA_08.nc")->trigger();
        EXPECT_EQ(messages_.Texts, std::vector<std::string>{c.Says});
        EXPECT_EQ(GlobalGrid, open);
        EXPECT_TRUE(Find(grids, "TORVA_30.nc")->isChecked());
        EXPECT_FALSE(Find(grids, "TORVA_08.nc")->isChecked());
        // The recorder was last cleared before the checked grid was chosen again, so this also
        // proves that choice drew nothing.
        EXPECT_TRUE(redraws.Calls.empty());
        EXPECT_EQ(MapPixel(15, -45), land);
    }

    window_->close();
    SettingsKey key;
    // Closing stores the grid that is open, not the one last asked for.
    EXPECT_EQ(key->Read("File", "Gridded").value_or(""), "TORVA_30.nc");
}

} // namespace
} // namespace torva
