/*
 * Checks the canvas's drawing rules pixel by pixel on a small white image: which edge pixels lines
 * and rectangles leave out, how the not-XOR pen inverts and restores, how the origin shifts
 * coordinates, and how text is written. Each test draws on its own sheet and reads back through
 * the canvas, or from the image after Release.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "platform/Canvas.h"

using namespace torva;

namespace {

constexpr TColor White = 0x00FFFFFF;
constexpr TColor Red = 0x000000FF;

struct Sheet {
    QImage Image{20, 20, QImage::Format_RGB32};
    // The canvas keeps drawing into Image, so Image has to be declared first to exist before it.
    TCanvas Canvas{&Image};
    Sheet()
    {
        Image.fill(Qt::white);
        Canvas.SetPenColor(Red);
    }
    TColor At(int x, int y) { return Canvas.Pixel(x, y); }
};

} // namespace

TEST(Canvas, LineLeavesOutItsLastPixelAndMovesTheCurrentPoint)
{
    const struct { int X0, Y0, X1, Y1; } lines[] = {
        {2, 5, 10, 5}, {10, 5, 2, 5}, {5, 2, 5, 12}, {2, 2, 9, 9}, {9, 2, 2, 9}};
    for (const auto& l : lines) {
        Sheet s;
        s.Canvas.MoveTo(l.X0, l.Y0);
        s.Canvas.LineTo(l.X1, l.Y1);
        EXPECT_EQ(s.At(l.X0, l.Y0), Red) << l.X0 << "," << l.Y0;
        EXPECT_EQ(s.At(l.X1, l.Y1), White) << l.X1 << "," << l.Y1;
        EXPECT_EQ(s.Canvas.PenPos(), QPoint(l.X1, l.Y1));
    }
}

TEST(Canvas, PolylineDrawsSharedVerticesOnceAndLeavesOutTheLast)
{
    Sheet s;
    s.Canvas.SetPenMode(TPenMode::pmNotXor);
    // Not-XOR with a black pen turns each pixel into its complement: white becomes 0, and a second
    // pass makes it white again. A vertex drawn by both segments would therefore show white.
    s.Canvas.SetPenColor(0);
    const QPoint pts[] = {{2, 2}, {8, 2}, {8, 8}};
    s.Canvas.Polyline(pts, 3);
    EXPECT_EQ(s.At(8, 2), 0u); // drawn once: inverted, not restored
    EXPECT_EQ(s.At(8, 7), 0u);
    EXPECT_EQ(s.At(8, 8), White);
}

TEST(Canvas, RectangleLeavesOutRightAndBottomEdges)
{
    Sheet s;
    s.Canvas.SetBrushColor(0x0000FF00);
    s.Canvas.Rectangle(2, 3, 8, 10);
    // The rectangle covers columns 2 to 7 and rows 3 to 9, with the pen on its outline and the
    // brush inside.
    EXPECT_EQ(s.At(2, 3), Red);
    EXPECT_EQ(s.At(7, 9), Red);
    EXPECT_EQ(s.At(8, 9), White);
    EXPECT_EQ(s.At(7, 10), White);
    EXPECT_EQ(s.At(4, 5), 0x0000FF00u);

    // Corners in any order draw the same rectangle.
    for (const QRect corners : {QRect(QPoint(8, 10), QPoint(2, 3)), QRect(QPoint(2, 10), QPoint(8, 3))}) {
        Sheet t;
        t.Canvas.SetBrushColor(0x0000FF00);
        // QRect hands back the corners as given, without sorting them, so the first pass really
        // calls Rectangle(8, 10, 2, 3).
        t.Canvas.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
        t.Canvas.Release();
        s.Canvas.Release();
        EXPECT_EQ(t.Image, s.Image);
    }

    Sheet f;
    f.Canvas.SetBrushColor(Red);
    f.Canvas.FillRect(2, 3, 8, 10);
    EXPECT_EQ(f.At(7, 9), Red);
    EXPECT_EQ(f.At(8, 9), White);
    EXPECT_EQ(f.At(7, 10), White);
}

TEST(Canvas, NotXorDrawnTwiceRestoresTheImage)
{
    Sheet s;
    s.Canvas.SetBrushColor(0x00123456);
    // Only the left half is coloured, so the lines cross two colours and both must be restored.
    s.Canvas.FillRect(0, 0, 10, 20);
    const QImage before = s.Image.copy();
    s.Canvas.SetPenMode(TPenMode::pmNotXor);
    s.Canvas.SetPenColor(0x00000000);
    for (int pass = 0; pass < 2; ++pass) {
        s.Canvas.MoveTo(1, 1);
        s.Canvas.LineTo(18, 13);
        s.Canvas.LineTo(3, 17);
        if (pass == 0) {
            EXPECT_NE(s.Image, before);
        }
    }
    s.Canvas.Release();
    EXPECT_EQ(s.Image, before);
}

TEST(Canvas, NotXorWithBlackPenInvertsWhite)
{
    Sheet s;
    s.Canvas.SetPenMode(TPenMode::pmNotXor);
    s.Canvas.SetPenColor(0);
    s.Canvas.MoveTo(0, 0);
    s.Canvas.LineTo(5, 0);
    EXPECT_EQ(s.At(2, 0), 0u);
}

TEST(Canvas, OriginShiftsDrawingAndPixelReads)
{
    Sheet s;
    s.Canvas.SetOrigin(QPoint(5, 6));
    s.Canvas.SetPixel(1, 1, Red);
    s.Canvas.Release();
    // The origin is added to the drawing coordinates: (5 + 1, 6 + 1) = (6, 7).
    EXPECT_EQ(QColor(s.Image.pixel(6, 7)), QColor(Qt::red));
    EXPECT_EQ(s.At(1, 1), Red);
}

TEST(Canvas, TextIsPlacedByItsTopLeftOnTheBrush)
{
    Sheet s;
    s.Canvas.SetBrushColor(0x0000FF00);
    s.Canvas.TextOut(3, 4, "X");
    const int w = s.Canvas.TextWidth("X");
    const int h = s.Canvas.TextHeight("X");
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // The letter leaves the corner of its cell free, so the brush shows there, and the pixels just
    // left of and above it stay white.
    EXPECT_EQ(s.At(3, 4), 0x0000FF00u);
    EXPECT_EQ(s.At(2, 4), White);
    EXPECT_EQ(s.At(3, 3), White);
}

TEST(Canvas, TextIsCopiedWhateverThePenMode)
{
    // Written twice under a not-XOR pen, the text and its brush stay as written once.
    const auto written = [](TPenMode mode, int times) {
        Sheet s;
        s.Canvas.SetPenMode(mode);
        s.Canvas.SetBrushColor(0x00C0C0C0);
        s.Canvas.SetFontColor(0x000000FF);
        for (int i = 0; i < times; ++i)
            s.Canvas.TextOut(2, 2, ">4000");
        s.Canvas.Release();
        return s.Image.copy();
    };
    const QImage once = written(TPenMode::pmCopy, 1);
    EXPECT_EQ(written(TPenMode::pmNotXor, 1), once);
    EXPECT_EQ(written(TPenMode::pmNotXor, 2), once);
    // Whole glyph pixels: only the font colour on the brush (and the white sheet
    // around), no grey edges.
    std::set<QRgb> colours;
    for (int y = 2; y < once.height(); ++y)
        for (int x = 2; x < once.width(); ++x)
            colours.insert(once.pixel(x, y) & 0xFFFFFFu);
    // The font colour 0x000000FF is red, which QRgb writes as 0xFF0000. Smoothed glyph edges would
    // add further colours to the set.
    EXPECT_EQ(colours, (std::set<QRgb>{0xC0C0C0u, 0xFF0000u, 0xFFFFFFu}));
}
