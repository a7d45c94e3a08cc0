// Chart-sheet sets: reading, names, bounds with continuations, regions under the
// even-odd rule, highlighting, labels and the caption.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <sstream>

#include "data/uSheet.h"
#include "platform/RunError.h"
#include "PointWorld.h"

namespace torva {
namespace {

// Four sheets: one without a label position, one with, a main sheet at the 180th
// meridian and its continuation; the file ends in its last vertex line.
constexpr const char* kSheets =
    ">X5.01\n"
    "-60 -30\n"
    "-20 -30\n"
    "-20 0\n"
    "-60 0\n"
    ">X5.02  -35.5 12.25\n"
    "-60 0\n"
    "-20 0\n"
    "-20 30\n"
    "-60 30\n"
    ">X5.05\n"
    "170 -20\n"
    "180 -20\n"
    "180 20\n"
    "170 20\n"
    ">X5.05*\n"
    "-180 -20\n"
    "-170 -20\n"
    "-170 20\n"
    "-180 20";

tSheetChart Read(const std::string& text)
{
    std::istringstream in(text);
    return tSheetChart(in, "TORVA.Dat");
}

TEST(SheetChart, ReadsSheetsNamesLabelsAndContinuations)
{
    std::istringstream in(kSheets);
    const tSheetChart set(in, "TORVA.Dat");
    EXPECT_EQ(set.Count, 4);
    EXPECT_EQ(set.StarCount, 1);
    EXPECT_EQ(set.MainSheetCount(), 3);
    EXPECT_EQ(set.Current, 0);
    EXPECT_EQ(set.LabelColour, 255u);
    EXPECT_EQ(set.RegionsBuilt, 0);
    EXPECT_EQ(set.Area(1).Name, "5.01");
    EXPECT_EQ(set.Area(1).LabelLon, 999);
    EXPECT_EQ(set.Area(1).LabelLat, 999);
    EXPECT_EQ(set.Area(2).LabelLon, -35.5);
    EXPECT_EQ(set.Area(2).LabelLat, 12.25);
    EXPECT_EQ(set.Area(4).Name, "5.05*");
    EXPECT_EQ(set.Area(4).GetName(), "5.05");
    EXPECT_EQ(set.Area(4).GetNameNoDots(), "505");
    // The last line of the file is a vertex like any other.
    EXPECT_EQ(set.Area(4).Count, 4);
    EXPECT_EQ(set.Area(4).Lat[3], 20);
    EXPECT_THROW(set.Area(0), ERangeError);
    EXPECT_THROW(set.Area(5), ERangeError);
}

TEST(SheetChart, IndexOfIsExactAndTakesTheLast)
{
    std::istringstream in(std::string(kSheets) + "\n>X5.01\n0 0\n1 1\n1 0\n");
    const tSheetChart set(in, "TORVA.Dat");
    EXPECT_EQ(set.IndexOf("5.05"), 3);
    EXPECT_EQ(set.IndexOf("5.05*"), 4);
    EXPECT_EQ(set.IndexOf("5.01"), 5);
    EXPECT_EQ(set.IndexOf("5.1"), 0);
    EXPECT_EQ(set.IndexOf("5.05 "), 0);
    EXPECT_EQ(set.IndexOf(""), 0);
    EXPECT_EQ(set.ContinuationOf(3), 4);
    EXPECT_EQ(set.ContinuationOf(4), 0); // a continuation has none of its own
    EXPECT_EQ(set.ContinuationOf(1), 0);
}

TEST(SheetChart, BoundsIncludeTheContinuationPast180)
{
    std::istringstream in(kSheets);
    const tSheetChart set(in, "TORVA.Dat");
    EXPECT_EQ(set.MinLon(3), 170);
    EXPECT_EQ(set.MaxLon(3), 190);
    EXPECT_EQ(set.MinLat(3), -20);
    EXPECT_EQ(set.MaxLat(3), 20);
    EXPECT_EQ(set.MinLon(1), -60);
    EXPECT_EQ(set.MaxLon(1), -20);
    EXPECT_EQ(set.MinLat(1), -30);
    EXPECT_EQ(set.MaxLat(1), 0);
    // The continuation alone is its own part.
    EXPECT_EQ(set.MinLon(4), -180);
    EXPECT_EQ(set.MaxLon(4), -170);
}

TEST(SheetChart, FileShapes)
{
    // Empty lines at the end are allowed.
    EXPECT_EQ(Read(">X1\n1 1\n2 2\n\n\n").Area(1).Count, 2);
    EXPECT_EQ(Read(">X1\r\n1 1\r\n2 2\r\n").Area(1).Lat[1], 2);
    // A header without vertices.
    EXPECT_EQ(Read(">X1\n>X2\n1 1\n").Area(1).Count, 0);
    // The ends of the earth, a longitude past 180, and no label position.
    const tSheetChart ends = Read(">X1 999 999\n-360 -90\n360 90\n190 0\n");
    EXPECT_EQ(ends.Area(1).Count, 3);
    EXPECT_EQ(ends.Area(1).LabelLon, NoLabelPosition);
}

TEST(SheetChart, AnEmptyOrGarbageFileSaysSo)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "TORVA.Dat: the chart-sheet file is empty"},
        {"\n\n", "TORVA.Dat: the chart-sheet file is empty"},
        {"-60 0\n>X5.01\n1 1\n", "TORVA.Dat line 1: a sheet header \"> name\" expected, not \"-60 0\""},
        // Numbers that read but are no position: a vertex or a label off the earth.
        {">X1\n1 1\n1e12 5\n", "TORVA.Dat line 3: \"1e12 5\" is not a position on the earth"},
        {">X1\n1 1\n>X2\n0 -90.5\n", "TORVA.Dat line 4: \"0 -90.5\" is not a position on the earth"},
        {">X1  400 10\n1 1\n", "TORVA.Dat line 1: \"400 10\" is not a position on the earth"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Read(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const ERangeError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

TEST(SheetChart, DamagedFilesRaiseClearErrors)
{
    EXPECT_THROW(Read(">X1\n1 1\n\n2 2\n"), ERangeError);  // empty line inside
    EXPECT_THROW(Read(">X\n1 1\n"), ERangeError);          // no name
    EXPECT_THROW(Read(">"), ERangeError);
    EXPECT_THROW(Read(">X1\n1x 1\n"), EConvertError);
    EXPECT_THROW(Read(">X1\n 1 1\n"), EConvertError);      // vertex begins with a blank
    EXPECT_THROW(Read(">X1\n11\n"), EConvertError);        // no latitude
    EXPECT_THROW(Read(">X1 2\n1 1\n"), EConvertError);     // label without latitude
    std::string sheets;
    for (int i = 1; i <= 28; ++i)
        sheets += ">X" + std::to_string(i) + "\n0 0\n";
    EXPECT_EQ(Read(sheets.substr(0, sheets.rfind(">X28"))).Count, 27);
    EXPECT_THROW(Read(sheets), ERangeError);
    std::string vertices = ">X1\n";
    for (int i = 1; i <= 41; ++i)
        vertices += "0 " + std::to_string(i) + "\n";
    EXPECT_THROW(Read(vertices), ERangeError);
    try {
        Read(">X1\n1 1\n\n2 2\n");
    } catch (const ERangeError& e) {
        EXPECT_EQ(std::string(e.what()), "TORVA.Dat line 3: empty line");
    }
    EXPECT_THROW(tSheetChart("/nonexistent/TORVA.Dat"), EInOutError);
}

class SheetMap : public ::testing::Test {
protected:
    // 10 pixels a degree over 60 W .. 20 E, 40 S .. 40 N.
    test::PointWorld world{-60, -40, 20, 40, 800, 800};
    TCanvas& Canvas() { return world.Window->Canvas; }
    uint32_t At(QPoint p) { return world.Window->At(p.x(), p.y()); }
};

TEST_F(SheetMap, EvenOddRegionsHaveHoles)
{
    // An outline that runs round the outer square and then the inner one: under the
    // even-odd rule the inner square is a hole.
    std::istringstream in(">XRing\n-50 -30\n-10 -30\n-10 10\n-50 10\n-50 -30\n"
                          "-40 -20\n-20 -20\n-20 0\n-40 0\n-40 -20\n");
    tSheetChart set(in, "TORVA.Dat");
    set.DrawAll(Canvas());
    EXPECT_EQ(set.RegionsBuilt, 1);
    const QPoint ring = world.Pixel(-45, -25);
    const QPoint hole = world.Pixel(-30, -10);
    EXPECT_TRUE(set.Regions[1].contains(ring));
    EXPECT_FALSE(set.Regions[1].contains(hole));
    set.MouseOver(Canvas(), uint16_t(hole.x()), uint16_t(hole.y()));
    EXPECT_EQ(set.Current, 0);
    set.MouseOver(Canvas(), uint16_t(ring.x()), uint16_t(ring.y()));
    EXPECT_EQ(set.Current, 1);
}

TEST_F(SheetMap, DrawAllFramesInRedAndHighlightsTheClickedSheetInBlack)
{
    std::istringstream in(kSheets);
    tSheetChart set(in, "TORVA.Dat");
    set.Current = 2;
    set.DrawAll(Canvas());
    EXPECT_EQ(set.Current, 0);
    // The outline's own pixels, not its inside.
    const QPoint corner = world.Pixel(-60, 30);
    const QPoint inside = world.Pixel(-40, 15);
    EXPECT_EQ(At(corner), 0x0000FFu);
    EXPECT_EQ(At(inside), 0xFFFFFFu);

    set.MouseOver(Canvas(), uint16_t(inside.x()), uint16_t(inside.y()));
    EXPECT_EQ(set.Current, 2);
    EXPECT_EQ(At(corner), 0u);
    EXPECT_EQ(world.Window->Label(2)->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Outside every outline: nothing current, the sheet red again.
    set.MouseOver(Canvas(), 790, 790);
    EXPECT_EQ(set.Current, 0);
    EXPECT_EQ(At(corner), 0x0000FFu);
    EXPECT_EQ(world.Window->Label(2)->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(SheetMap, LabelsAtTheirPositionOrTheCentreOfTheBounds)
{
    std::istringstream in(kSheets);
    tSheetChart set(in, "TORVA.Dat");
    set.DrawAll(Canvas());
    for (int i : {1, 2}) {
        QLabel* label = world.Window->Label(i);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->isHidden());
        EXPECT_EQ(label->text(), i == 1 ? "5.01" : "5.02");
        const QPoint at = i == 1 ? world.Pixel(-40, -15) : world.Pixel(-35.5, 12.25);
        const QFontMetrics metrics(label->font());
        EXPECT_EQ(label->pos(), at - QPoint(metrics.horizontalAdvance(label->text()) / 2, metrics.height() / 2));
    }
    set.HideLabels();
    EXPECT_TRUE(world.Window->Label(2)->isHidden());
}

TEST(SheetContinuation, ClickInTheContinuationMakesTheMainSheetCurrent)
{
    // The whole world, where the continuation shows at the left edge.
    test::PointWorld world(-180, -90, 180, 90, 720, 360);
    std::istringstream in(kSheets);
    tSheetChart set(in, "TORVA.Dat");
    TCanvas& canvas = world.Window->Canvas;
    set.DrawAll(canvas);
    const QPoint continuation = world.Pixel(-175, 0);
    ASSERT_TRUE(set.Regions[4].contains(continuation));
    set.MouseOver(canvas, uint16_t(continuation.x()), uint16_t(continuation.y()));
    EXPECT_EQ(set.Current, 3);
    // Each part carries the name at the centre of its own outline; outlines and names
    // of both parts turn black, and red again when another click leaves the sheet.
    const struct {
        int Sheet;
        double Lon;
        QPoint Edge; // a pixel of its outline
    } parts[] = {{3, 175, world.Pixel(170, 0)}, {4, -175, world.Pixel(-170, 0) - QPoint(1, 0)}};
    for (const uint32_t colour : {0x000000u, 0x0000FFu}) {
        for (const auto& part : parts) {
            const QLabel* label = world.Window->Label(part.Sheet);
            EXPECT_FALSE(label->isHidden()) << part.Sheet;
            EXPECT_EQ(label->text(), "5.05") << part.Sheet;
            EXPECT_NEAR(label->geometry().center().x(), world.Pixel(part.Lon, 0).x(), 3) << part.Sheet;
            EXPECT_TRUE(set.Regions[size_t(part.Sheet)].contains(label->geometry().center())) << part.Sheet;
            EXPECT_EQ(label->palette().color(QPalette::WindowText), ToQColor(colour)) << part.Sheet;
            EXPECT_EQ(world.Window->At(part.Edge.x(), part.Edge.y()), colour) << part.Sheet;
        }
        const QPoint other = world.Pixel(-40, -15);
        set.MouseOver(canvas, uint16_t(other.x()), uint16_t(other.y()));
        EXPECT_EQ(set.Current, 1);
    }
}

TEST(SheetContinuation, AContinuationWithoutItsSheetIsNotPicked)
{
    test::PointWorld world(-180, -90, 180, 90, 720, 360);
    std::istringstream in(">X5.07*\n-180 -20\n-170 -20\n-170 20\n-180 20\n-180 -20\n");
    tSheetChart set(in, "TORVA.Dat");
    TCanvas& canvas = world.Window->Canvas;
    set.DrawAll(canvas);
    const QPoint strip = world.Pixel(-175, 0);
    set.MouseOver(canvas, uint16_t(strip.x()), uint16_t(strip.y()));
    EXPECT_EQ(set.Current, 0);
    EXPECT_EQ(world.Window->Label(1)->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(SheetCaption, NamesTheLastSheetWhoseBoundsAreTheArea)
{
    test::PointWorld world(-60, 0, -20, 30, 400, 300);
    const QString title = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("TORVA Digital Atlas");
    std::istringstream in(std::string(kSheets) + "\n>X5.09\n-60 0\n-20 30\n");
    tSheetChart set(in, "TORVA.Dat");
    SheetChart = &set;
    std::string caption;
    CurrentChart->UseTORVACharts = 1;
    CurrentChart->UseIBCMCharts = 0;
    GetSheetCaption(caption);
    EXPECT_EQ(caption, "TORVA Digital Atlas : [TORVA 5.09]");
    CurrentChart->SetIBCM();
    GetSheetCaption(caption);
    EXPECT_EQ(caption, "TORVA Digital Atlas : [IBCM 5.09]");
    CurrentChart->Area = std::make_unique<tAreaDefObj>(-61.0, 0.0, -20.0, 30.0);
    GetSheetCaption(caption);
    EXPECT_EQ(caption, "TORVA Digital Atlas");
    // A continuation alone is not its sheet.
    CurrentChart->Area = std::make_unique<tAreaDefObj>(-180.0, -20.0, -170.0, 20.0);
    GetSheetCaption(caption);
    EXPECT_EQ(caption, "TORVA Digital Atlas");
    SheetChart = nullptr;
    GetSheetCaption(caption);
    EXPECT_EQ(caption, "TORVA Digital Atlas");
    QCoreApplication::setApplicationName(title);
}

} // namespace
} // namespace torva
