// The dash and dot patterns, recorded as the calls they make on a canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/uLinePattern.h"

namespace torva {
namespace {

class RecordingCanvas : public tVectorCanvas {
public:
    explicit RecordingCanvas(bool printer = false) : printer_(printer) {}
    void MoveTo(int32_t X, int32_t Y) override { Ops.push_back("M" + Pt(X, Y)); }
    void LineTo(int32_t X, int32_t Y) override { Ops.push_back("L" + Pt(X, Y)); }
    void SetPixel(int32_t X, int32_t Y) override { Ops.push_back("P" + Pt(X, Y)); }
    void SetPen(uint32_t) override {}
    void Symbol(int32_t, int32_t, int32_t, uint32_t) override {}
    bool IsPrinter() const override { return printer_; }
    std::vector<std::string> Ops;

private:
    static std::string Pt(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
    bool printer_;
};

using Ops = std::vector<std::string>;

TEST(LinePattern, DashedTenPixelSegmentFromTheStart)
{
    RecordingCanvas canvas;
    tLinePattern p;
    p.Start(0, 0);
    p.DashSegment(canvas, 10, 0);
    // gap 0..3, dash 3..6, gap 6..9, dash piece 9..10
    EXPECT_EQ(canvas.Ops, (Ops{"M3,0", "L6,0", "M9,0", "L10,0"}));
    EXPECT_TRUE(p.PenDown);
    EXPECT_EQ(p.Carry, 1);
    // The pattern carries on: two more pixels finish the dash.
    canvas.Ops.clear();
    p.DashSegment(canvas, 12, 0);
    EXPECT_EQ(canvas.Ops, (Ops{"L12,0"}));
    EXPECT_FALSE(p.PenDown);
    EXPECT_EQ(p.Carry, 0);
    // A zero-length segment changes nothing.
    p.DashSegment(canvas, 12, 0);
    EXPECT_EQ(canvas.Ops.size(), 1u);
    EXPECT_EQ(p.LastX, 12);
}

TEST(LinePattern, DashedShortSegmentsAccumulate)
{
    RecordingCanvas canvas;
    tLinePattern p;
    p.Start(0, 0);
    p.DashSegment(canvas, 0, 1);  // one pixel of gap
    p.DashSegment(canvas, 0, 2);  // two
    EXPECT_EQ(canvas.Ops, (Ops{"M0,1", "M0,2"}));
    EXPECT_EQ(p.Carry, 2);
    p.DashSegment(canvas, 0, 3);  // the gap ends here, the dash begins
    EXPECT_TRUE(p.PenDown);
    EXPECT_EQ(p.Carry, 0);
}

TEST(LinePattern, DottedSegments)
{
    struct Case {
        bool printer;
        int x, y;
        Ops ops;
    } cases[] = {
        {false, 10, 0, {"P2,0", "P6,0", "P10,0"}},
        {true, 10, 0, {"P1,0", "P3,0", "P5,0", "P7,0", "P9,0"}},
        {false, 3, 10, {"P1,2", "P2,6", "P3,10"}},    // steep: steps along Y
        {false, -10, -3, {"P-2,-1", "P-6,-2", "P-10,-3"}},
        {false, 0, 5, {"P0,2", "P0,6"}},              // the last dot may pass the end by one
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas(c.printer);
        tLinePattern p;
        p.Start(0, 0);
        p.DotSegment(canvas, c.x, c.y);
        EXPECT_EQ(canvas.Ops, c.ops) << c.x << "," << c.y;
        EXPECT_EQ(p.LastX, c.x);
        EXPECT_EQ(p.LastY, c.y);
    }
}

}  // namespace
}  // namespace torva
