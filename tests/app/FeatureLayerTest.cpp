// The main window's undersea-feature object: created at start-up while the chart
// shows the feature symbols or names, switched by the chart dialog's hook.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fstream>

#include "app/MainForm.h"
#include "app/frmSelectLayers.h"
#include "core/uRectProj.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "core/uChart.h"
#include "data/GridFixture.h"
#include "data/uFeature.h"
#include "platform/RunError.h"
#include "platform/Settings.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "ProgramTree.h"

namespace torva {
namespace {

// Runs the main window's start-up against a temporary program folder and settings, and checks when
// the global feature object exists and what it draws. The settings ask for feature names before
// the window is built, because start-up reads them to decide whether to load the gazetteer. Tests
// that need features write the gazetteer first; the last one leaves it out to take the failure
// path. Start-up also fills a shared set of hooks, which is emptied after each test so that none
// outlives its window.
class FeatureLayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", test::GridSpec{});
        Settings().Write("Map", "Undersea Features Names", "TRUE");
    }
    void TearDown() override { SelectLayerHooks() = {}; }
    void Gazetteer() const
    {
        // One record: latitude then longitude (11.35 N, 142.2 E), then the name and type separated
        // by tildes.
        std::ofstream(tree_.Path() + "Atlas/Features.Dat", std::ios::binary)
            << "11.35,142.2\nChallenger Deep~DEEP~~~~~~\n";
    }

    test::TempSettings settings_;
    test::ProgramTree tree_;
};

TEST_F(FeatureLayer, CreatedAtStartUpAndSwitchedByTheChartDialog)
{
    Gazetteer();
    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    ASSERT_NE(FeatureObj, nullptr);
    EXPECT_EQ(FeatureObj->Count, 1);
    // The list counts from 1, so the only record is at index 1.
    EXPECT_EQ(FeatureObj->Features[1].Name, "Challenger Deep");

    ASSERT_TRUE(SelectLayerHooks().SwitchFeatures);
    SelectLayerHooks().SwitchFeatures(false);
    EXPECT_EQ(FeatureObj, nullptr);
    SelectLayerHooks().SwitchFeatures(true);
    ASSERT_NE(FeatureObj, nullptr);

    window.close();
    EXPECT_EQ(FeatureObj, nullptr);
}

TEST_F(FeatureLayer, CancelToolsLeavesTheQueriedFeatureInItsColour)
{
    Gazetteer();
    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    ASSERT_NE(FeatureObj, nullptr);
    // The area has to contain the feature at 142.2 E, 11.35 N, or its symbol would fall outside
    // the picture.
    CurrentChart->Area = std::make_unique<tAreaDefObj>(130.0, 0.0, 160.0, 20.0);
    CurrentChart->Feature1.Visible = 1;
    CurrentChart->FeatureName.Visible = 0; // the term would be written over the symbol
    CurrentChart->Feature1.Style = 12; // filled square
    // Red is the low byte here, so 0x0000FF is the qRgb(255, 0, 0) expected below.
    CurrentChart->Feature1.Colour = 0x0000FF;
    CurrentChart->FeatureType.fill(1);

    auto* map = new TMapFrm(&window);
    MapFrm = map;
    map->MapImage->SetPictureSize(300, 200);
    map->DrawTarget().SetWidth(300);
    map->DrawTarget().SetHeight(200);
    map->MapImage->Picture().fill(Qt::white);
    tRectProjObj projection;
    delete CurrentProjection; // the start-up's
    CurrentProjection = &projection;
    // The fit comes after the area and picture size are set, since the pixel computed next depends
    // on both.
    projection.FitToArea(false);
    int32_t x = 0, y = 0;
    projection.LatLonToScreen(142.2, 11.35, x, y);

    MenuItems().SetChecked("SearchFeatures", true);
    window.CancelTools(); // no feature queried yet: nothing drawn
    map->MapImageCanvas()->Release();
    EXPECT_EQ(map->MapImage->Picture().pixel(x, y), qRgb(255, 255, 255));

    FeatureObj->LastQueried = 1;
    // Checked again because CancelTools unchecks the item, as the last expectation shows.
    MenuItems().SetChecked("SearchFeatures", true);
    window.CancelTools();
    map->MapImageCanvas()->Release();
    EXPECT_EQ(map->MapImage->Picture().pixel(x, y), qRgb(255, 0, 0));
    EXPECT_FALSE(MenuItems().Checked("SearchFeatures"));

    // The projection lives on the stack, so the global pointer is cleared before closing can use
    // or delete it.
    CurrentProjection = nullptr;
    window.close();
    // No event loop runs here, so deletions Qt has deferred are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FeatureLayer, MissingGazetteerTurnsTheLayerOffAndTheStartUpGoesOn)
{
    test::MessageRecorder messages;
    TMainFrm window;
    window.FormCreate(&window, {});
    EXPECT_EQ(FeatureObj, nullptr);
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0], "Feature file missing : " + tree_.Path() + "Atlas/Features.Dat: No such file or directory");
    // SetUp turned the names on, so a zero here comes from the failed load.
    EXPECT_EQ(CurrentChart->FeatureName.Visible, 0);
    EXPECT_EQ(CurrentChart->Feature1.Visible, 0);
    window.FormClose(&window);
}

} // namespace
} // namespace torva
