// The contour query: the nearest vertex of a shown contour in the tile under a click.
#include <gtest/gtest.h>

#include <QLabel>

#include "data/uContour.h"
#include "data/uVector.h"
#include "platform/Colour.h"
#include "support/MessageRecorder.h"
#include "VectorTestWorld.h"

namespace torva {
namespace {

using test::VectorTestWorld;
using vectile::CellPoint;
using vectile::VecTileWriter;

const char* const Contours = "Atlas/Vector/Qel_Con";

// 10 W..0, 50 N..60 N on 100 x 100 pixels: ten pixels a degree.
struct World : VectorTestWorld {
    // The bounds are given as west, south, east, north, then the size in pixels.
    World() : VectorTestWorld(-10, 50, 0, 60, 100, 100)
    {
        CurrentChart->BathymetryDisplay = 1;
        // Colours hold red in the lowest byte: the highlight is red and the label text green.
        // Entry(1) is the grey in which the contour is put back afterwards.
        CurrentChart->QueryContourLine.Colour = 0x0000FF;
        CurrentChart->QueryContourText = 0x00FF00;
        Entry(1).Colour = 0x808080;
    }
    // Clicks pixel (x, y) of the map.
    void Click(int x, int y)
    {
        // The click is passed both as the window's mouse position and as latitude and longitude,
        // and the two must agree: pixel (48, 45) is 55.5 N, 5.2 W.
        Window.Mouse = QPoint(x, y);
        tPlotVectorClass query;
        query.FindContourAtPoint(60 - y / 10.0, -10 + x / 10.0);
    }
};

VecTileWriter TwoContours()
{
    // The tile's south-west corner is 10 W, 50 N, and its file name counts from 180 W and 90 S:
    // 170_140.
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(200, {{55.5, -5.5}, {55.5, -5.2}, {55.8, -5.2}});  // (45,45) (48,45) (48,42)
    tile.AddLine(2000, {{55.3, -5.5}, {55.3, -5.8}});                // (45,47) (42,47)
    return tile;
}

TEST(ContourQuery, ClickOnAVertexFindsItsLineWithTheDepthLabel)
{
    World world;
    world.Save(TwoContours(), Contours, "170_140");
    world.Click(48, 45);
    ASSERT_NE(QueryContour, nullptr);
    EXPECT_EQ(QueryContour->Count, 3);
    EXPECT_EQ(QueryContour->Points, (std::vector<QPoint>{{45, 45}, {48, 45}, {48, 42}}));
    EXPECT_EQ(QueryContour->Group, 0);
    // Cells are one degree wide and count from the south-west corner: 5.5 W lies in column 4, 55.5
    // N in row 5.
    EXPECT_EQ(QueryContour->Column, 4);
    EXPECT_EQ(QueryContour->Row, 5);
    EXPECT_EQ(QueryContour->Colour, 0x808080u);
    EXPECT_NE(QueryContour->FileName.find("170_140.VEC"), std::string::npos);
    ASSERT_TRUE(QueryContour->DepthLabel);
    EXPECT_EQ(QueryContour->DepthLabel->text(), "200");
    EXPECT_EQ(QueryContour->DepthLabel->pos(), QPoint(48, 45));
    EXPECT_EQ(QueryContour->DepthLabel->parentWidget(), &world.Window.Parent);
    EXPECT_TRUE(world.Window.Blinking);
    // The canvas is released before the image is read. Pixel (46, 45) lies on the line between two
    // vertices.
    world.Window.Canvas.Release();
    EXPECT_EQ(FromQColor(world.Window.Image.pixelColor(46, 45)), 0x0000FFu);  // highlighted

    // The next query first restores and frees this one.
    QPointer<QLabel> label = QueryContour->DepthLabel;
    world.Click(42, 47);
    EXPECT_TRUE(label.isNull());
    ASSERT_NE(QueryContour, nullptr);
    EXPECT_EQ(QueryContour->Group, 1);
    EXPECT_EQ(QueryContour->DepthLabel->text(), "2000");
    world.Window.Canvas.Release();
    EXPECT_EQ(FromQColor(world.Window.Image.pixelColor(46, 45)), 0x808080u);  // restored
}

TEST(ContourQuery, EquallyNearVerticesKeepTheFirstMet)
{
    World world;
    world.Save(TwoContours(), Contours, "170_140");
    world.Click(45, 46);  // one pixel from (45,45) of 200 m and from (45,47) of 2000 m
    ASSERT_NE(QueryContour, nullptr);
    EXPECT_EQ(QueryContour->Group, 0);
}

TEST(ContourQuery, OnlyShownContoursAnswer)
{
    World world;
    world.Save(TwoContours(), Contours, "170_140");
    CurrentChart->BathymetryDisplay = 0;
    world.Click(48, 45);
    EXPECT_EQ(QueryContour, nullptr);
    EXPECT_FALSE(world.Window.Blinking);
    // No tile under the click: no answer, no message.
    CurrentChart->BathymetryDisplay = 1;
    test::MessageRecorder messages;
    world.Click(48, 45);
    ASSERT_NE(QueryContour, nullptr);
    // Drops the earlier answer, so that the null below stems from the missing tile.
    FreeQueryContour();
    std::filesystem::remove(world.Path(Contours) + "/170_140.VEC");
    world.Click(48, 45);
    EXPECT_EQ(QueryContour, nullptr);
    EXPECT_TRUE(messages.Texts.empty());
}

TEST(ContourQuery, NorthEastCellSearchesFourCells)
{
    World world;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(200, {{59.9, -2.9}, {59.9, -2.5}});   // cell (7, 9): not searched, though nearest
    tile.AddLine(2000, {{58.1, -1.9}, {58.1, -1.5}});  // cell (8, 8)
    world.Save(tile, Contours, "170_140");
    // The click is at 59.9 N, 1 W, in the last cell of the tile. The search covers columns 8 and 9
    // and rows 8 and 9, so the line in column 7 is passed over although it is closer.
    world.Click(90, 1);  // cell (9, 9)
    ASSERT_NE(QueryContour, nullptr);
    // Group is the line's place in the whole tile: this is the second line of the file but the
    // only one in its cell.
    EXPECT_EQ(QueryContour->Group, 1);
    EXPECT_EQ(QueryContour->Column, 8);
    EXPECT_EQ(QueryContour->Row, 8);
}

TEST(ContourQuery, LabelStaysInsideTheMapImage)
{
    World world;
    VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
    tile.AddLine(200, {{50.5, -0.9}, {50.5, -0.5}});  // (91,95) (95,95)
    world.Save(tile, Contours, "170_140");
    // Only five pixels remain to the right and below, so the label is moved back until its edges
    // meet those of the image.
    world.Click(95, 95);
    ASSERT_NE(QueryContour, nullptr);
    const QLabel& label = *QueryContour->DepthLabel;
    EXPECT_EQ(label.x() + label.width(), 100);
    EXPECT_EQ(label.y() + label.height(), 100);
}

TEST(ContourQuery, LineLimitOf6400Points)
{
    for (int points : {6400, 6401}) {
        World world;
        VecTileWriter tile = VecTileWriter::ForTile(-1, 5);
        std::vector<CellPoint> line(static_cast<size_t>(points));
        // 25000 is half a cell up, pixel row 45. The map is only 100 pixels wide, so many vertices
        // share a pixel, and still each one counts towards the limit.
        for (int k = 0; k < points; ++k) line[static_cast<size_t>(k)] = CellPoint{25000, uint16_t(k)};
        tile.AddRecord(200, 4, 5, line);  // from (40,45) eastward
        world.Save(tile, Contours, "170_140");
        test::MessageRecorder messages;
        world.Click(40, 45);
        if (points == 6400) {
            ASSERT_NE(QueryContour, nullptr);
            EXPECT_EQ(QueryContour->Count, 6400);
            EXPECT_TRUE(messages.Texts.empty());
        } else {
            EXPECT_EQ(QueryContour, nullptr);
            EXPECT_EQ(messages.Texts, std::vector<std::string>{
                "Contour plotting error : Total size of Contour data exceeds maximum permitted"});
        }
    }
}

}  // namespace
}  // namespace torva
