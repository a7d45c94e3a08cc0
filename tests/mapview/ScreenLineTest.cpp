#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "core/uChart.h"
#include "core/uGreatCircle.h"
#include "core/uRectProj.h"
#include "mapview/uDistance.h"
#include "mapview/uProfile.h"
#include "platform/RunError.h"
#include "support/FakeMapWindow.h"

using namespace torva;

namespace {

// An equidistant map of 40 x 20 degrees on a 400 x 200 image filled with a pattern,
// so that every inverted pixel shows.
struct LineWorld : ::testing::Test {
    QTemporaryDir dir;
    test::FakeMapWindow window{400, 200};

    void SetUp() override
    {
        const std::string depths = dir.filePath("Depcodes.Dat").toStdString();
        std::ofstream(depths, std::ios::binary) << "0001    0 coast 1\r\n";
        CurrentChart = new tChartObj(depths);
        CurrentChart->Area = std::make_unique<tAreaDefObj>(-20, -10, 20, 10);
        CurrentChart->Projection = 1;
        CurrentProjection = new tRectProjObj;
        CurrentProjection->FitToArea(false);
        for (int y = 0; y < window.Image.height(); ++y)
            for (int x = 0; x < window.Image.width(); ++x)
                window.Image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    }
    void TearDown() override
    {
        delete CurrentProjection;
        CurrentProjection = nullptr;
        delete CurrentChart;
        CurrentChart = nullptr;
    }
    QImage Snapshot()
    {
        window.Canvas.Release();
        return window.Image.copy();
    }
    QPoint Pixel(double lon, double lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(lon, lat, x, y);
        return {x, y};
    }
};

TEST_F(LineWorld, ASegmentDrawnTwiceRestoresTheImage)
{
    const QImage before = Snapshot();
    // Steep, shallow, horizontal, vertical and backwards segments.
    const double segments[][4] = {{-15, -5, 12, 7}, {-18, 2, 18, 4}, {-10, 0, 10, 0},
                                  {5, -8, 5, 8},    {17, 9, -17, -9}, {3, 3, 3, 3}};
    for (const auto& s : segments) {
        tScreenLineObj line;
        line.AddPoint(s[0], s[1]);
        line.DrawSegment(s[2], s[3]);
        if (Pixel(s[0], s[1]) != Pixel(s[2], s[3])) {
            EXPECT_NE(Snapshot(), before) << s[0] << "," << s[1];
        }
        line.DrawSegment(s[2], s[3]);
        EXPECT_EQ(Snapshot(), before) << s[0] << "," << s[1] << " to " << s[2] << "," << s[3];
    }
}

TEST_F(LineWorld, FreeingALineErasesEverySegment)
{
    const QImage before = Snapshot();
    {
        // As the tool draws it: the rubber segment that a click fixes stays.
        tDistanceObj line;
        line.AddPoint(-15, -5);
        line.DrawSegment(0, 8);
        line.AddPoint(0, 8);
        line.DrawSegment(16, -7);
        line.AddPoint(16, -7);
        EXPECT_NE(Snapshot(), before);
        // Not-XOR with black inverts the pixel under the first vertex.
        EXPECT_EQ(window.Image.pixel(Pixel(-15, -5)) & 0xFFFFFFu, ~before.pixel(Pixel(-15, -5)) & 0xFFFFFFu);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(window.Canvas.PenMode(), TPenMode::pmCopy);
}

TEST_F(LineWorld, RedrawDrawsThePolylineAgain)
{
    const QImage before = Snapshot();
    tProfileObj line;
    line.AddPoint(-10, -5);
    line.Redraw(); // one vertex: nothing
    EXPECT_EQ(Snapshot(), before);
    line.AddPoint(0, 5);
    line.AddPoint(10, -5);
    line.Finished = 1;
    line.Redraw();
    const QImage drawn = Snapshot();
    EXPECT_NE(drawn, before);
    line.Redraw();
    EXPECT_EQ(Snapshot(), before);
    line.Redraw();
    EXPECT_EQ(Snapshot(), drawn);
}

TEST_F(LineWorld, TheLineHoldsAtMost512Vertices)
{
    tDistanceObj line;
    for (int i = 0; i < 512; ++i)
        line.AddPoint(i % 2 ? 1.0 : 0.0, 0);
    EXPECT_EQ(line.Count, 512);
    const double total = line.Total;
    EXPECT_NEAR(total, 511 * 60.0, 1e-6);
    line.AddPoint(5, 5);
    EXPECT_EQ(line.Count, 512);
    EXPECT_EQ(line.Total, total);
    EXPECT_EQ(line.LonAt(512), 1.0);
    EXPECT_THROW(line.LonAt(0), ERangeError);
    EXPECT_THROW(line.LatAt(513), ERangeError);
    line.Count = 0; // nothing left to erase on this pattern
}

// Beyond the equator cases of the core tests: a degree of latitude anywhere, a
// degree of longitude at 60 degrees north, pole to pole.
TEST(GreatCircle, DistancesAwayFromTheEquator)
{
    EXPECT_NEAR(GreatCircleDistance(45, 10, 46, 10), 60, 1e-9);
    EXPECT_NEAR(GreatCircleDistance(-70, 100, -71, 100), 60, 1e-9);
    EXPECT_NEAR(GreatCircleDistance(60, 0, 60, 1), 29.99, 0.01);
    EXPECT_NEAR(GreatCircleDistance(90, 0, -90, 0), 10800, 1e-6);
}

TEST_F(LineWorld, DistanceTotalsFollowTheVertices)
{
    tDistanceObj line;
    line.AddPoint(0, 0);
    EXPECT_EQ(line.Total, 0);
    line.AddPoint(0, 0); // identical vertex
    EXPECT_EQ(line.Total, 0);
    line.AddPoint(1, 0); // one degree of longitude on the equator
    EXPECT_NEAR(line.Total, 60, 1e-9);
    line.DrawSegment(1, 1); // rubber segment: one degree of latitude more
    EXPECT_NEAR(line.Current, 120, 1e-9);
    line.DrawSegment(1, 1);
    line.RemoveLast();
    line.RemoveLast();
    EXPECT_EQ(line.Count, 1);
    EXPECT_EQ(line.Total, 0);
    line.RemoveLast(); // one vertex: only dropped
    EXPECT_EQ(line.Count, 0);
    EXPECT_EQ(line.Total, 0);
    line.RemoveLast();
    EXPECT_EQ(line.Count, 0);
}

TEST(DistanceCaption, ShowsTheThreeLengths)
{
    EXPECT_EQ(DistanceCaption(100),
              "Distance =    100.000 Nautical Miles     115.078 Statute Miles     185.200 Kilometres");
    EXPECT_EQ(DistanceCaption(0), "Distance =      0.000 Nautical Miles       0.000 Statute Miles       0.000 Kilometres");
}

TEST_F(LineWorld, ProfileSamplesOfTheFixedSegments)
{
    tProfileObj line;
    line.AddPoint(-15, -5);
    line.SegSamples = 200;
    line.AddPoint(5, -5);
    EXPECT_EQ(line.SampleTotal, 200);
    line.SegSamples = 150;
    line.AddPoint(5, 10);
    EXPECT_EQ(line.SampleTotal, 350);
    // The rubber segment from the new vertex has no sample yet.
    EXPECT_EQ(line.SegSamples, 0);
    EXPECT_EQ(line.SampleCount(), 350);
    // Removing the last vertex recounts the remaining segment in screen pixels.
    line.RemoveLast();
    const QPoint a = Pixel(-15, -5), b = Pixel(5, -5);
    EXPECT_EQ(line.SampleTotal, std::abs(b.x() - a.x()));
    EXPECT_EQ(line.SampleTotal, 200);
    line.RemoveLast();
    EXPECT_EQ(line.SampleTotal, 0);
    line.Count = 0;
}

TEST_F(LineWorld, ProfileCountsAreChecked)
{
    tProfileObj line;
    line.SampleTotal = 65000;
    line.SegSamples = 1000;
    EXPECT_THROW(line.SampleCount(), EIntOverflow);
    line.AddPoint(0, 0);
    EXPECT_THROW(line.AddPoint(1, 0), EIntOverflow);
    line.Count = 0;
    EXPECT_THROW(line.SampleAt(0), ERangeError);
    EXPECT_THROW(line.SampleAt(5001), ERangeError);
    line.SampleAt(5000) = -1234;
    EXPECT_EQ(line.Sample[5000], -1234);
}

} // namespace
