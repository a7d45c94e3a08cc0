// The main window's undersea-feature object: created at start-up while the chart
// shows the feature symbols or names, switched by the chart dialog's hook.
#include <gtest/gtest.h>

#include <fstream>

#include "app/MainForm.h"
#include "app/frmSelectLayers.h"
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
    EXPECT_EQ(FeatureObj->Features[1].Name, "Challenger Deep");

    ASSERT_TRUE(SelectLayerHooks().SwitchFeatures);
    SelectLayerHooks().SwitchFeatures(false);
    EXPECT_EQ(FeatureObj, nullptr);
    SelectLayerHooks().SwitchFeatures(true);
    ASSERT_NE(FeatureObj, nullptr);

    window.close();
    EXPECT_EQ(FeatureObj, nullptr);
}

TEST_F(FeatureLayer, MissingGazetteerEndsTheStartUp)
{
    test::MessageRecorder messages;
    TMainFrm window;
    try {
        window.FormCreate(&window, {});
        FAIL() << "the start-up went on";
    } catch (const EProgramEnd& end) {
        EXPECT_EQ(std::string(end.what()).rfind("Feature file missing : ", 0), 0u) << end.what();
        EXPECT_NE(std::string(end.what()).find("Features.Dat"), std::string::npos);
    }
    EXPECT_EQ(FeatureObj, nullptr);
    window.FormClose(&window);
}

} // namespace
} // namespace torva
