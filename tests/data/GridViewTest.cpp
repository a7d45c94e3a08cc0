/*
 * Draws generated grids through the GridView fixture and checks what the view cache makes of them.
 * Open puts a grid in GlobalGrid; DrawMap then sets area and projection, updates the cache and
 * draws, so step, pixels per point and extremes are read after it. The last tests cover the
 * drawing log: which argument switches it on and what a small map writes. Menu state, log
 * arguments and TEMP belong to the whole process, so a test that changes one puts it back.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "GridView.h"
#include "data/uGridLog.h"
#include "platform/MenuItems.h"
#include "support/MessageRecorder.h"

using namespace torva;

namespace {

std::string PlainGrid(const std::string& name, test::GridSpec spec = {})
{
    return test::WriteGrid(test::FixtureDir() + name, spec);
}

} // namespace

TEST(GridView, ComputeStepSnapsToOddPixelsPerPoint)
{
    struct Case {
        int width;
        double w, e;
        int32_t step, ppd;
    } cases[] = {
        // 1274 / 10 degrees / 1 point per degree = 127.4 pixels per point
        {1274, 0, 10, 1, 127},
        // 47 pixels over 10 points: 4.7 -> 4 -> 3
        {47, 0, 10, 1, 3},
        // 108 pixels over 360 points: 0.3 pixels per point -> every 4th point
        {108, -180, 180, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // A height of 2000 leaves the width to decide: the first case needs about 10 x 127 = 1270
        // rows.
        test::GridView view(c.width, 2000);
        view.Open(PlainGrid("step.nc"));
        view.DrawMap(1, c.w, -5, c.e, 5);
        EXPECT_EQ(view.Grid().Step, c.step);
        EXPECT_EQ(view.Grid().PixelsPerDataPt, c.ppd);
        // One cached point spans exactly PixelsPerDataPt pixels along the equator.
        int32_t x0, x1, y;
        CurrentProjection->LatLonToScreen(c.w, 0, x0, y);
        // Points lie one degree apart, so the next cached one is step degrees east: in the third
        // case -180 and -176 are one pixel apart.
        CurrentProjection->LatLonToScreen(c.w + c.step, 0, x1, y);
        EXPECT_EQ(x1 - x0, c.ppd);
    }
}

TEST(GridView, FitToScreenKeepsTheFittedScale)
{
    MenuItems().SetChecked("FittoScreen1", true);
    test::GridView view(1000, 2000);
    view.Open(PlainGrid("fit.nc"));
    view.DrawMap(1, -180, -90, 180, 90);
    MenuItems().SetChecked("FittoScreen1", false);
    EXPECT_EQ(view.Grid().PixelsPerDataPt, 2);  // 1001 / 360 = 2.78, not made odd
    // 361 points of 2 whole pixels would fill just 722; a width of 1001 shows that the fitted
    // scale is not cut down with the pixel count.
    EXPECT_EQ(view.Map().Image.width(), 1001);
}

TEST(GridView, TallAreaIsThinnedUntilItFitsTheHeight)
{
    test::MessageRecorder rec;
    test::GridView view(1274, 300);
    test::GridSpec spec;
    spec.SpacingDegrees = 0.25;
    view.Open(PlainGrid("tall.nc", spec));
    // At four points per degree 160 degrees give 640 rows even at one pixel per point, so fewer
    // pixels alone cannot reach 300 and the step must grow too.
    view.DrawMap(1, 0, -80, 10, 80);  // 16 times as tall as wide
    EXPECT_LE(view.Grid().ColourBitMap.height(), 300);
    EXPECT_GE(view.Grid().PixelsPerDataPt, 1);
    EXPECT_EQ(view.Grid().PixelsPerDataPt % 2, 1);
    EXPECT_TRUE(rec.Texts.empty());
}

TEST(GridView, NoDataPointsAreLeftOutOfTheViewDepth)
{
    test::GridSpec spec;
    spec.Value = [](int32_t r, int32_t k) -> int16_t {
        // Both points lie in the first window (rows 80..90, columns 180..190); the view at 20..30
        // E holds nothing but -100.
        return (r == 85 && k == 185) ? GridNoData : (r == 86 && k == 186) ? -250 : -100;
    };
    test::GridView view(1274, 1400);
    test::MessageRecorder rec;
    view.Open(PlainGrid("nodata.nc", spec));
    view.DrawMap(1, 0, 0, 10, 10);
    EXPECT_EQ(view.Grid().GetMaxDepth(true), 250);
    EXPECT_EQ(view.Chart().DepthRange->GetMaxDepth(), 250);
    // A zoomed view keeps the larger of the two; a base view takes its own.
    view.DrawMap(1, 20, 0, 30, 10, true);
    EXPECT_EQ(view.Grid().GetMaxDepth(true), 100);
    EXPECT_EQ(view.Chart().DepthRange->GetMaxDepth(), 250);
    view.DrawMap(1, 20, 0, 30, 10);
    EXPECT_EQ(view.Chart().DepthRange->GetMaxDepth(), 100);
    EXPECT_TRUE(rec.Texts.empty());
}

TEST(GridLogFile, SwitchIsUpperCaseSlashLAtTheStart)
{
    EXPECT_TRUE(HasGridLogSwitch({"atlas", "/L"}));
    // The match is by prefix, and the switch may follow other arguments.
    EXPECT_TRUE(HasGridLogSwitch({"atlas", "/A30000", "/Log"}));
    EXPECT_FALSE(HasGridLogSwitch({"atlas", "/l"}));
    EXPECT_FALSE(HasGridLogSwitch({"atlas", "x/L"}));
    EXPECT_FALSE(HasGridLogSwitch({"/L"}));  // the program's own name
}

TEST(GridLogFile, DrawingAppendsRowLinesAndCreatesTheFile)
{
    QTemporaryDir temp;
    const QByteArray saved = qgetenv("TEMP");
    // The log goes to the TEMP folder, so pointing it at an empty one makes the run create the
    // file.
    qputenv("TEMP", temp.path().toLocal8Bit());
    const QStringList arguments{"atlas", "/L"};
    SetGridLogArguments(&arguments);
    {
        test::GridView view(1274, 1400);
        view.Open(PlainGrid("log.nc"));
        view.DrawMap(1, 0, 0, 2, 2);
    }
    SetGridLogArguments(nullptr);
    qputenv("TEMP", saved);

    std::ifstream in(temp.filePath("log.txt").toStdString());
    ASSERT_TRUE(in.is_open());
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    // rfind from position 0 tests that the log starts with this text; 0..2 degrees hold three
    // points each way, hence H=3 and W=3.
    EXPECT_EQ(log.rfind("DrawLine row=0\nDrawLine H=3  W=3  PixelsPerDataPt=", 0), 0u) << log;
    EXPECT_NE(log.find("DrawLine minLon 0 maxLat 2  0  0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("DrawLine row=2\n"), std::string::npos);
    EXPECT_NE(log.find("DrawLine >1 minLon 0 maxLat 0.5\n"), std::string::npos) << log;
    EXPECT_NE(log.find("DrawLine Depth Colours Done\n"), std::string::npos);
}
