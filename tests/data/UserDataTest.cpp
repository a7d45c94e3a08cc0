// Point files: line parsing, reading with bad and blank lines, plotting onto the map
// image, the query and its panel, the island and place-name lists.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include "data/uPointLists.h"
#include "data/uUserDataLayer.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "support/MessageRecorder.h"
#include "PointWorld.h"

namespace torva {
namespace {

struct ParseCase {
    const char* line;
    char decimal;
    double lat, lon;
    int placement;
    const char* label;
};

TEST(UserDataParse, FieldsHemispheresPlacementAndLabel)
{
    // A hemisphere letter after the longitude counts only when the latitude has one too: "45.5
    // 10.25 W 3 X" keeps +10.25 and the label "W 3 X". A zero, or a digit with nothing after it,
    // is no placement, so "0 X" and a final "7" are labels. One blank after the placement is a
    // separator and further ones belong to the label, while trailing blanks are dropped.
    const ParseCase cases[] = {
        {"12.5 S 130.25 E 9 Reef", '.', -12.5, 130.25, 9, "Reef"},
        {"-33.9 151.2 Sydney", '.', -33.9, 151.2, 0, "Sydney"},
        {"10 N 20", '.', 10, 20, 0, ""},
        {"10 N 20   ", '.', 10, 20, 0, ""},
        {"45.5 n 10.25 w 3 Some Label  ", '.', 45.5, -10.25, 3, "Some Label"},
        {"45.5 10.25 W 3 X", '.', 45.5, 10.25, 0, "W 3 X"},
        {"45.5 N 10.25 E 0 X", '.', 45.5, 10.25, 0, "0 X"},
        {"45.5 N 10.25 E 7", '.', 45.5, 10.25, 0, "7"},
        {"45.5 N 10.25 E", '.', 45.5, 10.25, 0, ""},
        {"   1   2 5   spaced out", '.', 1, 2, 5, "  spaced out"},
        {"+1.5e1 -2 Exponent", '.', 15, -2, 0, "Exponent"},
        // A word beginning with a hemisphere letter is part of the label.
        {"45.5 N 10.25 Eagle Rock", '.', 45.5, 10.25, 0, "Eagle Rock"},
        {"60 S 10 W 1 Cape\r", '.', -60, -10, 1, "Cape"},
        // The system's decimal separator of the user's own files.
        {"12,5 S 130,25 E 2 Komma", ',', -12.5, 130.25, 2, "Komma"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.line);
        tUserDataRecord r;
        ASSERT_EQ(ParseUserDataLine(c.line, c.decimal, r), tLineParse::Good);
        EXPECT_DOUBLE_EQ(r.Lat, c.lat);
        EXPECT_DOUBLE_EQ(r.Lon, c.lon);
        EXPECT_EQ(r.LabelPosition, c.placement);
        EXPECT_EQ(r.Label, c.label);
    }
}

TEST(UserDataParse, DamagedAndBlankLines)
{
    // Two finite numbers in the given notation are the least a line needs. 1e999 overflows, nan
    // and inf are refused, +-1 has two signs, a comma fails where the point is expected and the
    // other way round, and "Nord" is not a lone hemisphere letter.
    const std::pair<const char*, char> bad[] = {
        {"10", '.'},           {"10 N", '.'},        {"10 N   ", '.'},     {"10   ", '.'},
        {"abc 20 X", '.'},     {"10 2x0 X", '.'},    {"1e999 20", '.'},   {"nan 20", '.'},
        {"inf 20", '.'},       {"+-1 20", '.'},      {"12,5 20", '.'},    {"12.5 20", ','},
        {"10 Nord 20", '.'},
    };
    for (const auto& [line, decimal] : bad) {
        SCOPED_TRACE(line);
        tUserDataRecord r;
        r.Label = "kept";
        EXPECT_EQ(ParseUserDataLine(line, decimal, r), tLineParse::Bad);
        // A refused line leaves the label untouched, so a half-read line does not mix with what
        // the record held before.
        EXPECT_EQ(r.Label, "kept");
    }
    // Blank is a result of its own because such lines are skipped without counting as bad; a lone
    // carriage return is what a CrLf file leaves of an empty line.
    for (const char* line : {"", "    ", "\r"}) {
        tUserDataRecord r;
        EXPECT_EQ(ParseUserDataLine(line, '.', r), tLineParse::Blank);
    }
}

TEST(UserDataParse, ListsUsePointAndUserFilesTheLocale)
{
    tPointListData islands;
    tUserData user;
    EXPECT_EQ(tUserDataLayer(islands).DecimalSeparator(), '.');
    EXPECT_EQ(tUserDataLayer(user).DecimalSeparator(), SystemDecimalSeparator());
}

class UserDataFile : public ::testing::Test {
protected:
    // West, south, east, north, then the image size: 40 degrees over 400 pixels, ten to a degree.
    // Pixel takes longitude first, the reverse of the order in the point files.
    test::PointWorld world{-20, -10, 20, 10, 400, 200};
};

TEST_F(UserDataFile, ReadsRecordsSkippingBlankAndBadLinesWithOneMessage)
{
    tUserData data;
    data.FileName = world.Write("points.txt", "1 2 A\n\n  \nbad line\n3 N 4 E 5 B\nalso bad\n5 6\n");
    tUserDataLayer layer(data);
    test::MessageRecorder messages;
    layer.Open();
    EXPECT_EQ(data.IsOpen, 1);
    std::vector<std::string> labels;
    while (!layer.Eof() && layer.ReadRecord()) {
        std::string label;
        layer.GetLabel(label);
        labels.push_back(label);
    }
    layer.Close();
    EXPECT_EQ(data.IsOpen, 0);
    EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", ""}));
    EXPECT_DOUBLE_EQ(layer.GetLat(), 5);
    EXPECT_DOUBLE_EQ(layer.GetLon(), 6);
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0], "There is/are errors in the file : " + data.FileName +
                                     ": 2 bad lines left out, first line 4: \"bad line\"");

    // The message is shown once per object, also over later readings.
    layer.Open();
    while (layer.ReadRecord()) {
    }
    layer.Close();
    EXPECT_EQ(messages.Texts.size(), 1u);
}

TEST_F(UserDataFile, UserFilesFollowTheLocalesDecimalSeparatorListsDoNot)
{
    SetSystemDecimalSeparator(',');
    const std::string text = "1,5 N 2,25 W 3 Komma\n1.5 2.25 Punkt\n";
    tUserData user;
    user.FileName = world.Write("user.txt", text);
    tPointListData places;
    places.FileName = world.Write("Places.Dat", text);
    test::MessageRecorder messages;
    std::vector<std::string> read;
    // The casts give the list one element type. The layer therefore gets a tUserData& in both
    // rounds, and the choice of separator has to follow the object itself, not the declared type.
    for (tUserData* data : {static_cast<tUserData*>(&user), static_cast<tUserData*>(&places)}) {
        tUserDataLayer layer(*data);
        layer.Open();
        while (layer.ReadRecord())
            read.push_back(data->Label + " " + std::to_string(data->Lat) + " " + std::to_string(data->Lon));
        layer.Close();
    }
    SetSystemDecimalSeparator(0);
    EXPECT_EQ(read, (std::vector<std::string>{"Komma 1.500000 -2.250000", "Punkt 1.500000 2.250000"}));
    EXPECT_EQ(messages.Texts,
              (std::vector<std::string>{
                  "There is/are errors in the file : " + user.FileName + ": 1 bad line left out, first line 2: \"1.5 2.25 Punkt\"",
                  "There is/are errors in the file : " + places.FileName + ": 1 bad line left out, first line 1: \"1,5 N 2,25 W 3 Komma\""}));
}

TEST_F(UserDataFile, MissingFileRaisesAnInOutErrorAndStaysClosed)
{
    tUserData data;
    data.FileName = world.Path("none.txt");
    tUserDataLayer layer(data);
    EXPECT_THROW(layer.Open(), EInOutError);
    EXPECT_EQ(data.IsOpen, 0);
    EXPECT_FALSE(layer.ReadRecord());
    EXPECT_THROW(layer.Plot(), EInOutError);
    EXPECT_EQ(data.IsOpen, 0);
}

TEST_F(UserDataFile, PlotsSymbolsAndLabelsInsideTheArea)
{
    tUserData data;
    data.Colour = 0x0000FF; // red
    data.Symbol = 1;
    data.FileName = world.Write("points.txt",
                                "0 0 3 East label\n"
                                "5 N 10 W 1 West label\n"
                                "40 40 9 Outside\n");
    tUserDataLayer(data).Plot();
    EXPECT_EQ(data.IsOpen, 0);
    auto& w = *world.Window;
    const QPoint centre = world.Pixel(0, 0);
    const QPoint west = world.Pixel(-10, 5);
    EXPECT_EQ(w.At(centre.x(), centre.y()), 0x0000FFu);
    EXPECT_EQ(w.At(west.x(), west.y()), 0x0000FFu);

    // Placement 3: right of the symbol; placement 1: left of and above it.
    auto inked = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y < std::min(200, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(400, x1); ++x)
                if (w.At(x, y) != 0xFFFFFFu)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(centre.x() + 8, centre.y() - 20, centre.x() + 120, centre.y()));
    // The strips start eight pixels from the point to keep the symbol out. This one covers rows
    // near 70 to 130, clear of the west point near row 50.
    EXPECT_FALSE(inked(centre.x() - 120, centre.y() - 30, centre.x() - 8, centre.y() + 30));
    EXPECT_TRUE(inked(west.x() - 120, west.y() - 20, west.x() - 8, west.y()));
}

TEST_F(UserDataFile, PlotsThePrintedPageAtTheTargetsOffsets)
{
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    TCanvas pageCanvas(&page);
    // Directs the map to the page, 200 x 100 pixels at offset 50, 40. The projection is updated
    // afterwards so that it works with the new size, not with the 400 x 200 window.
    world.Window->PrintTo(pageCanvas, 200, 100, 50, 40);
    CurrentProjection->UpdateView();
    tUserData data;
    data.Colour = 0x00FF00;
    data.Symbol = 1;
    data.FileName = world.Write("points.txt", "0 0\n");
    tUserDataLayer(data).Plot();
    pageCanvas.Release();
    const QPoint p = world.Pixel(0, 0);
    // Pixel gives the place within the map, without the offsets: the centre near 100, 50 is found
    // on the page near 150, 90.
    EXPECT_EQ(FromQColor(page.pixelColor(p.x() + 50, p.y() + 40)), 0x00FF00u);
}

TEST(UserDataDateLine, PointsAcrossTheMeridianArePlottedAndFound)
{
    // 20 degrees across on 400 pixels. The east bound counts as 190, so the stored longitude -175
    // is drawn as 185, 15 degrees from the left edge, near x 300.
    test::PointWorld world(170, -10, -170, 10, 400, 400);
    tPointListData data;
    data.Colour = 0xFF0000;
    data.Symbol = 1;
    data.FileName = world.Write("Islands.Dat", "0 -175 2 Far Isle\n0 175 Near Isle\n");
    tUserDataLayer layer(data);
    layer.Plot();
    const QPoint far = world.Pixel(185, 0);
    EXPECT_EQ(world.Window->At(far.x(), far.y()), 0xFF0000u);

    layer.QueryAtCursor(far + QPoint(2, 1));
    auto* panel = qobject_cast<QLabel*>(data.LabelPanel.data());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), "Far Isle");
}

TEST_F(UserDataFile, QueryAnswersTheNearestPointOfTheAreaEarlierOnTies)
{
    tPointListData data;
    // From the middle, First and Second are both 15 degrees away, and the twin shares First's
    // place. A later point has to be strictly nearer to replace an earlier one.
    data.FileName = world.Write("Places.Dat",
                                "0 -15 First\n"
                                "0 15 Second\n"
                                "0 -15 Twin of first\n"
                                "0.5 25 Outside the area\n");
    tUserDataLayer layer(data);
    // Equally far from both: the earlier line answers.
    layer.QueryAtCursor(world.Pixel(0, 0));
    ASSERT_NE(data.LabelPanel, nullptr);
    auto* panel = qobject_cast<QLabel*>(data.LabelPanel.data());
    EXPECT_EQ(panel->text(), "First");
    EXPECT_EQ(panel->parentWidget(), world.Window.get());
    EXPECT_FALSE(panel->isHidden());

    // The nearest point inside the area, however far; the same panel is reused.
    layer.QueryAtCursor(world.Pixel(19.9, 0.4));
    EXPECT_EQ(data.LabelPanel.data(), panel);
    EXPECT_EQ(panel->text(), "Second");
    const QFontMetrics metrics(panel->font());
    EXPECT_EQ(panel->width(), metrics.horizontalAdvance("Second") + 32);
    EXPECT_EQ(panel->height(), 2 * metrics.height());
    // Right of the point, unless it would leave the image.
    const QPoint second = world.Pixel(15, 0);
    // The width depends on the font, so the side is worked out here: from x 350 a panel wider than
    // 42 pixels would pass the edge at 400 and goes to the left.
    const int expectedLeft = second.x() + 8 + panel->width() > 400 ? second.x() - 8 - panel->width() : second.x() + 8;
    EXPECT_EQ(panel->x(), expectedLeft);
    EXPECT_EQ(panel->y(), second.y() - metrics.height());

    layer.HideQueryPanel();
    EXPECT_EQ(data.LabelPanel, nullptr);
}

TEST_F(UserDataFile, QueryWithoutAPointInTheAreaShowsNothing)
{
    tUserData data;
    data.FileName = world.Write("points.txt", "50 50 Far away\n");
    tUserDataLayer(data).QueryAtCursor({10, 10});
    EXPECT_EQ(data.LabelPanel, nullptr);
}

TEST_F(UserDataFile, PanelFreedWithTheMapWindowLeavesNoDanglingPointer)
{
    tUserData data;
    data.FileName = world.Write("points.txt", "0 0 Here\n");
    tUserDataLayer layer(data);
    layer.QueryAtCursor({5, 5});
    ASSERT_NE(data.LabelPanel, nullptr);
    // The panel is a child of the window and is deleted with it. The stored pointer has to clear
    // itself, and hiding afterwards must accept the null.
    world.Window.reset();
    EXPECT_EQ(data.LabelPanel, nullptr);
    layer.HideQueryPanel();
}

TEST(QueryPanel, PlacedBesideLeftOfOrAboveThePoint)
{
    const QSize image(400, 200);
    const QSize panel(60, 30);
    // A panel beside the point has its top t above it (100 - 15 = 85); a panel over the point has
    // its bottom t above it (180 - 15 - 30 = 135).
    const int t = 15;
    // Sideways the gap is 8: 100 + 8 = 108. From x 350 the right end would be 418, past 400, so
    // the panel ends 8 left of the point: 350 - 8 - 60 = 282.
    EXPECT_EQ(QueryPanelPosition({100, 100}, panel, t, image), QPoint(108, 85));
    // Near the right edge: left of the point.
    EXPECT_EQ(QueryPanelPosition({350, 100}, panel, t, image), QPoint(282, 85));
    // Near the bottom edge: above the point, centred on it.
    EXPECT_EQ(QueryPanelPosition({100, 180}, panel, t, image), QPoint(70, 135));
    // Near the bottom right corner: above and left of it.
    EXPECT_EQ(QueryPanelPosition({380, 180}, panel, t, image), QPoint(312, 135));
    // At the bottom, centred when half the panel still fits.
    EXPECT_EQ(QueryPanelPosition({370, 180}, panel, t, image), QPoint(340, 135));
}

TEST(PointLists, SwitchCreatesWithTheLayersSymbolAndColourOrFrees)
{
    SwitchPointList(IslandsData, true, "Islands.Dat", 7, 0x123456);
    ASSERT_NE(IslandsData, nullptr);
    EXPECT_NE(dynamic_cast<tPointListData*>(IslandsData), nullptr);
    EXPECT_EQ(IslandsData->FileName, "Islands.Dat");
    EXPECT_EQ(IslandsData->Symbol, 7);
    EXPECT_EQ(IslandsData->Colour, 0x123456u);
    EXPECT_EQ(IslandsData->ErrorShown, 0);
    SwitchPointList(IslandsData, false, "", 0, 0);
    EXPECT_EQ(IslandsData, nullptr);
    SwitchPointList(PlaceNamesData, true, "Places.Dat", 1, 0);
    // IslandsData is already null when this runs, so the call has to cope with a list that is
    // switched off.
    FreePointLists();
    EXPECT_EQ(PlaceNamesData, nullptr);
}

} // namespace
} // namespace torva

namespace torva {
namespace {

TEST_F(UserDataFile, NearestOnMapByPixelsInsideTheArea)
{
    tUserData data;
    data.FileName = world.Write("points.txt", "0 -10 West\n0 10 East\n0 -10 West twin\n5 30 Outside\n");
    tUserDataLayer layer(data);
    QPoint at;
    std::string label;
    ASSERT_TRUE(layer.NearestOnMap(world.Pixel(0, 0), at, label));
    EXPECT_EQ(label, "West");
    EXPECT_EQ(at, world.Pixel(-10, 0));
    // The outside point is nearer to this corner, about 113 pixels against 141 for East, but it
    // lies beyond the area's east bound and is not considered.
    ASSERT_TRUE(layer.NearestOnMap({399, 0}, at, label));
    EXPECT_EQ(label, "East");
    // The layer reads the file named at the time of the call, so a new FileName takes effect
    // without a new layer.
    data.FileName = world.Write("far.txt", "50 50 Far\n");
    EXPECT_FALSE(layer.NearestOnMap({0, 0}, at, label));
}

TEST_F(UserDataFile, PointLayersWithoutAFileDrawAndAnswerNothing)
{
    tUserData empty;
    // An empty file name means nothing to draw, unlike a name whose file does not exist, which
    // raises an error.
    PlotPointLayer(&empty);
    PlotPointLayer(nullptr);
    QueryPointLayer(&empty, {1, 1});
    HidePointLayerPanel(nullptr);
    EXPECT_EQ(empty.LabelPanel, nullptr);
    EXPECT_EQ(world.Window->At(200, 100), 0xFFFFFFu);
}

} // namespace
} // namespace torva
