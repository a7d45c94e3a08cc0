// The profile window: samples across a grid at their pixels, axes, mark colour,
// first layout and placement, saving and printing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "core/FormList.h"
#include "core/uPrinter.h"
#include "core/uRegistry.h"
#include "data/GridView.h"
#include "mapview/frmMap.h"
#include "mapview/frmProfile.h"
#include "mapview/prntsplh2005.h"
#include "mapview/uProfile.h"
#include "platform/Checked.h"
#include "platform/Colour.h"
#include "platform/CommonDialogs.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "support/MessageRecorder.h"
#include "support/PdfPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempSettings.h"

using namespace torva;

namespace {

constexpr TColor Black = 0x00000000;
constexpr TColor White = 0x00FFFFFF;
// TColor holds red in its low byte, so this is red E0, green C0, blue 60.
constexpr TColor Sand = 0x0060C0E0;

// Converts the image's pixel to TColor's byte order, so that it can be compared with the colours
// set on the chart.
TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(QColor(image.pixel(x, y)));
}

// West of the prime meridian the sea is 2000 m deep, east of it the land 500 m high.
int16_t SeaWestLandEast(int32_t, int32_t k)
{
    // Both values are heights, positive upwards. The change at column 180 falls at the middle of a
    // line from 20 degrees west to 20 degrees east.
    return k < 180 ? -2000 : 500;
}

// The code under test works through globals such as RegObj, FormListObj, ProfileFrm and
// ProfileLine. The fixture owns the objects behind the first two and clears all four after each
// test, so that nothing carries over into the next one.
struct ProfileFrm_ : ::testing::Test {
    test::TempSettings settings;
    InMemoryMenuItems menu;
    std::unique_ptr<tRegObj> store;
    std::unique_ptr<tFormListClass> forms;
    QTemporaryDir dir;
    test::GridView view{720, 600};

    void SetUp() override
    {
        InstallMenuItems(&menu);
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
        forms = std::make_unique<tFormListClass>();
        FormListObj = forms.get();
        test::GridSpec spec;
        spec.Value = SeaWestLandEast;
        view.Open(test::WriteGrid(dir.filePath("sea_land.nc").toStdString(), spec));
        // The map has to be drawn before a line is made, because a line is sampled by the map's
        // pixels.
        view.DrawMap(1, -40, -20, 40, 20);
        tChartObj& chart = view.Chart();
        // Together the two limits give a section of 4000 m. A height of 500 m then lies (1000 -
        // 500) / 4000 = 1/8 down the plot, a depth of 2000 m (1000 + 2000) / 4000 = 3/4 down.
        chart.DepthRange->SetMaxDepth(3000);
        chart.DepthRange->SetMaxHeight(1000);
        // On black the axes and marks are white, which the pixel checks below count on.
        chart.Background = Black;
        chart.Land.Visible = 1;
        chart.Land.Colour = Sand;
    }
    // Takes things down in the reverse order of use: first the window, then its line, then the
    // registry and form list that closing the window still needs.
    void TearDown() override
    {
        CloseProfileWindow();
        // Qt frees objects passed to deleteLater only when the event loop runs, and the tests run
        // none. This carries out such deletions now, while the globals are still set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing an open window has already freed the line and set the pointer to null, in which
        // case the delete does nothing.
        delete ProfileLine;
        ProfileLine = nullptr;
        TMapFrm::Links = {};
        FormListObj = nullptr;
        forms.reset();
        RegObj = nullptr;
        store.reset();
        InstallMenuItems(nullptr);
    }

    // The window belongs to the global ProfileFrm, not to the test, so the returned reference must
    // not be used after CloseProfileWindow or close. On return the window already has its first
    // size and place.
    TProfileFrm& Open()
    {
        ProfileFrm = new TProfileFrm;
        ProfileFrm->show();
        return *ProfileFrm;
    }
    // A line from (-20, 0) with the rubber segment to (20, 0), drawn.
    TProfileFrm& OpenWithLine()
    {
        TProfileFrm& profile = Open();
        ProfileLine = new tProfileObj;
        // Only the start is a vertex. The samples up to (20, 0) count as SegSamples until AddPoint
        // fixes them into SampleTotal.
        ProfileLine->AddPoint(-20, 0);
        profile.UpdateProfile(20, 0);
        return profile;
    }
};

TEST_F(ProfileFrm_, TakesOneSamplePerPixelAlongTheRubberSegment)
{
    OpenWithLine();
    // Both ends are on the equator, so the segment is horizontal on the map and its length in
    // pixels is just the difference in x.
    const QPoint a = view.Pixel(-20, 0);
    const QPoint b = view.Pixel(20, 0);
    const int L = b.x() - a.x();
    ASSERT_GT(L, 10);
    EXPECT_EQ(ProfileLine->SegSamples, L);
    // No segment is fixed yet, so the total is the rubber segment alone.
    EXPECT_EQ(ProfileLine->SampleCount(), L);
    // Samples are depths: 2000 m in the west, a height of 500 m in the east.
    EXPECT_EQ(ProfileLine->SampleAt(1), 2000);
    // Samples are numbered from 1, so the last one is at L and not at L - 1.
    EXPECT_EQ(ProfileLine->SampleAt(L), -500);
}

TEST_F(ProfileFrm_, DrawsTheSurfaceAtTheSamplesPixels)
{
    TProfileFrm& profile = OpenWithLine();
    const QImage& image = profile.ProfileImage->Picture();
    const int W = profile.DrawTarget->GetWidth();
    const int L = profile.LeftMargin;
    // The axes stand at x = L and x = W - L. Between them lie W - 2L - 1 columns, the first at L +
    // 1.
    const int plotWidth = W - 2 * L - 1;
    // A quarter of the way along is well inside the sea half, three quarters well inside the land
    // half.
    const int seaX = L + 1 + plotWidth / 4;
    const int landX = L + 1 + 3 * plotWidth / 4;
    const int seaY = profile.SampleY(2000);
    const int landY = profile.SampleY(-500);
    // The vertical mapping: height 1000 at the top margin, depth 3000 at the bottom.
    EXPECT_EQ(profile.SampleY(-1000), profile.TopMargin);
    // A height of 500 m is 500 m below the top of the scale, so its row is that distance in whole
    // pixels under the top margin.
    EXPECT_EQ(landY, profile.TopMargin + static_cast<int>(Trunc(500 / profile.MetresPerPixel)));

    // Reading two pixels above and below the surface keeps the checks clear of the edge itself.
    EXPECT_EQ(PixelAt(image, seaX, seaY - 2), Black);
    EXPECT_NE(PixelAt(image, seaX, seaY + 2), Black);
    EXPECT_NE(PixelAt(image, seaX, seaY + 2), Sand);
    // The single land colour fills the land part of the section.
    EXPECT_EQ(PixelAt(image, landX, landY - 2), Black);
    EXPECT_EQ(PixelAt(image, landX, landY + 2), Sand);
    // Below sea level under the land the section has the sea's colours.
    EXPECT_NE(PixelAt(image, landX, profile.SampleY(100)), Sand);
}

TEST_F(ProfileFrm_, GridPointsWithoutDataGiveBlankColumns)
{
    // A band of no-data points across the line's middle.
    test::GridSpec spec;
    spec.Value = [](int32_t r, int32_t k) { return k >= 178 && k <= 181 ? GridNoData : SeaWestLandEast(r, k); };
    // Opening a second grid replaces the one from SetUp, so the map must be drawn again before the
    // line is sampled.
    view.Open(test::WriteGrid(dir.filePath("holes.nc").toStdString(), spec));
    view.DrawMap(1, -40, -20, 40, 20);
    TProfileFrm& profile = OpenWithLine();
    const int L = ProfileLine->SampleCount();
    ASSERT_GT(L, 10);
    EXPECT_EQ(ProfileLine->SampleAt(1), 2000);
    EXPECT_EQ(ProfileLine->SampleAt(L / 2), tProfileObj::NoData);
    EXPECT_EQ(ProfileLine->SampleAt(L), -500);
    const QImage& image = profile.ProfileImage->Picture();
    const int plotWidth = profile.DrawTarget->GetWidth() - 2 * profile.LeftMargin - 1;
    const int middleX = profile.LeftMargin + 1 + plotWidth / 2;
    // A depth of 2500 m is below the sea floor beside the gap, where the section is filled, so the
    // background colour here shows that the column was left out.
    EXPECT_EQ(PixelAt(image, middleX, profile.SampleY(2500)), Black);
}

// Builds the line as the tool does: each UpdateProfile is a mouse move that samples the rubber
// segment, and each AddPoint is a click that fixes it. Adding a point without the move before it
// would fix a segment with no samples.
TEST_F(ProfileFrm_, WaypointMarksRiseUnderEachVertexWhenShown)
{
    for (const uint8_t waypoints : {0, 1}) {
        view.Chart().ProfileWaypoint = waypoints;
        TProfileFrm& profile = Open();
        ProfileLine = new tProfileObj;
        ProfileLine->AddPoint(-20, 0);
        profile.UpdateProfile(0, 0);
        ProfileLine->AddPoint(0, 0);
        profile.UpdateProfile(20, 0);
        ProfileLine->AddPoint(20, 0);
        ProfileLine->Finished = 1;
        // With the line finished, this draws the whole section again, now with all its vertices.
        profile.UpdateProfile(20, 0);
        const int W = profile.DrawTarget->GetWidth();
        const int L = profile.LeftMargin;
        const int P = ProfileLine->SegmentPixels(1);
        // A vertex is placed by its share of the samples. The middle vertex has about half of them
        // before it, so x comes out about midway between the axes.
        const int x = L + static_cast<int>(Trunc(double(W - 2 * L) * P / ProfileLine->SampleCount()));
        const QImage& image = profile.ProfileImage->Picture();
        const int bottom = profile.DrawTarget->GetHeight() - profile.BottomMargin;
        // The short mark below the plot is there with either setting. Only the line rising to the
        // top margin depends on ProfileWaypoint.
        EXPECT_EQ(PixelAt(image, x, bottom + 1), White) << int(waypoints);
        EXPECT_EQ(PixelAt(image, x, profile.TopMargin + 1), waypoints ? White : Black);
        // Closing frees this pass's window and line before the next pass overwrites the global
        // pointers.
        CloseProfileWindow();
    }
}

TEST_F(ProfileFrm_, ANewLineClearsTheWindowAndDrawsTheAxes)
{
    TProfileFrm& profile = OpenWithLine();
    profile.resize(profile.width() - 30, profile.height() + 30);
    profile.StartNewLine();
    EXPECT_EQ(profile.ProfileImage->Picture().size(), profile.size());
    EXPECT_EQ(profile.DrawTarget->GetHeight(), profile.height());
    // The scale must follow the new height: the range of 4000 m divided by the rows between the
    // margins.
    EXPECT_DOUBLE_EQ(profile.MetresPerPixel,
                     double(profile.Range()) / (profile.height() - profile.TopMargin - profile.BottomMargin));
    const QImage& image = profile.ProfileImage->Picture();
    EXPECT_EQ(PixelAt(image, profile.LeftMargin, profile.TopMargin + 3), White);
    // The old section is gone.
    const int landX = profile.DrawTarget->GetWidth() - profile.LeftMargin - 10;
    // Ten pixels inside the right axis and just under the land's surface, this spot would be Sand
    // if the section were still there.
    EXPECT_EQ(PixelAt(image, landX, profile.SampleY(-500) + 2), Black);
}

TEST_F(ProfileFrm_, VertexLabelsShowDistancesExceptAtTheEndOfAFinishedLine)
{
    tProfileObj line;
    // The vertices are one degree of latitude apart, which is 60 nautical miles, so the distances
    // passed below are 0, 60 and 120.
    line.AddPoint(0, 0);
    line.AddPoint(0, 1);
    line.AddPoint(0, 2);
    std::string first, second;
    view.Chart().ProfileDistance = 1;
    ProfileVertexLabel(line, 1, 0, first, second);
    // The first vertex shows its position, latitude then longitude, even when distances are
    // chosen.
    EXPECT_EQ(first, "0.0000");
    EXPECT_EQ(second, "0.0000");
    ProfileVertexLabel(line, 2, 60, first, second);
    // The distance is padded to ten characters with three decimals.
    EXPECT_EQ(first, "    60.000");
    EXPECT_EQ(second, "Nautical Miles");
    ProfileVertexLabel(line, 3, 120, first, second);
    EXPECT_EQ(first, "   120.000");
    line.Finished = 1;
    ProfileVertexLabel(line, 3, 120, first, second);
    // Once finished, the last vertex shows its position as well, here latitude 2 and longitude 0.
    EXPECT_EQ(first, "2.0000");
    EXPECT_EQ(second, "0.0000");

    // Position texts come from the map window's format, latitude first, trimmed.
    ProfileLatLonText = [](double, double, std::string& lonText, std::string& latText) {
        lonText = "  10 00.00'E";
        latText = " 2 00.00'N";
    };
    view.Chart().ProfileDistance = 0;
    ProfileVertexLabel(line, 2, 60, first, second);
    // The formatter is a global, so it is reset here to keep it from reaching later tests.
    ProfileLatLonText = nullptr;
    EXPECT_EQ(first, "2 00.00'N");
    EXPECT_EQ(second, "10 00.00'E");
}

TEST_F(ProfileFrm_, TickStepFollowsTheRangeAndTheTextHeight)
{
    struct Case {
        int32_t R;
        double MetresPerPixel;
        int32_t Expected;
    } cases[] = {
        {4999, 0.01, 500},   // starts at 125, raised to 500
        {5000, 0.01, 1000},  // starts at 250, raised to 1000
        {99, 0.01, 10},      // 10 with no floor
        {300, 0.01, 50},     // 25, raised to 50
        {600, 10.0, 200},    // 100 doubled while closer than 1.25 text heights (150 m)
        {12000, 100.0, 2000} // 250 doubled to 2000 > 1500
    };
    // The last argument is the text height in pixels. At 10 m per pixel, 12 pixels span 120 m and
    // 1.25 times that is 150 m; at 100 m per pixel the limit is 1500 m. At 0.01 m per pixel it is
    // only 0.15 m, so the range alone decides the step.
    for (const Case& c : cases)
        EXPECT_EQ(ProfileTickStep(c.R, c.MetresPerPixel, 12), c.Expected) << c.R << " " << c.MetresPerPixel;
}

TEST_F(ProfileFrm_, AxesAndLabelsInTheMarkColour)
{
    for (const TColor background : {Black, White, Sand}) {
        view.Chart().Background = background;
        TProfileFrm& profile = OpenWithLine();
        // The marks are white on black and black on the other two backgrounds, including the
        // coloured one.
        const TColor mark = background == Black ? White : Black;
        const QImage& image = profile.ProfileImage->Picture();
        const int L = profile.LeftMargin;
        const int W = profile.DrawTarget->GetWidth();
        const int y = profile.TopMargin + 3;
        EXPECT_EQ(PixelAt(image, L, y), mark) << background;
        EXPECT_EQ(PixelAt(image, W - L, y), mark) << background;
        // The sea-level tick on the left axis, and its label "0" left of it.
        const int seaLevel = profile.SampleY(0);
        // The tick runs left from the axis, so half its length to the left of the axis is a point
        // on it.
        EXPECT_EQ(PixelAt(image, L - profile.TickLength / 2, seaLevel), mark);
        bool labelInk = false;
        for (int x = 0; x < L - profile.TickLength / 2; ++x)
            for (int dy = -6; dy <= 6; ++dy)
                labelInk = labelInk || PixelAt(image, x, seaLevel + dy) != background;
        EXPECT_TRUE(labelInk) << background;
        CloseProfileWindow();
        delete ProfileLine;
        ProfileLine = nullptr;
    }
}

TEST_F(ProfileFrm_, FirstLayoutIsAQuarterOfTheLargestMapAndPlacementIsStored)
{
    // The stored size differs from the expected one on purpose: the first layout works out its own
    // width and height. Of the stored position the top is kept, while the left edge moves from 40
    // to 0.
    tWindowPlacement placement;
    placement.Left = 40;
    placement.Top = 90;
    placement.Width = 300;
    placement.Height = 200;
    RegObj->WriteWindow("Profile", placement);
    TProfileFrm& profile = Open();
    // As wide as the work area, the window lies at its left edge.
    EXPECT_EQ(profile.pos(), QPoint(0, 90));
    EXPECT_EQ(profile.width(), MaxMapClientWidth());
    // Only the plot is a quarter of the largest map's plot. The margins are taken off before the
    // division and come on top of the result.
    const int section = (MaxMapClientHeight() - profile.TopMargin - profile.BottomMargin) / 4;
    // One pixel of difference is allowed for rounding.
    EXPECT_NEAR(profile.height() - profile.TopMargin - profile.BottomMargin, section, 1);
    EXPECT_EQ(profile.ProfileImage->Picture().size(), profile.size());

    profile.move(70, 120);
    profile.close();
    EXPECT_EQ(ProfileFrm, nullptr);
    tWindowPlacement read;
    RegObj->ReadWindow("Profile", read);
    EXPECT_EQ(read.Left, 70);
    EXPECT_EQ(read.Top, 120);
}

TEST_F(ProfileFrm_, SizeLimitsFollowTheWorkAreaBelowTheMainWindow)
{
    // A work area of 720 x 600 without frames, the main window 0 high.
    const TProfileFrm::tMinMaxInfo info = TProfileFrm::MinMaxInfo();
    // Starting at -1 and 722 wide, the largest window reaches one pixel past the work area on
    // either side. The smallest is half the work area's width, 720 / 2 = 360, and a quarter of its
    // height, 600 / 4 = 150.
    EXPECT_EQ(info.MaxPosition, QPoint(-1, 0));
    EXPECT_EQ(info.MaxTrackSize, QSize(722, 601));
    EXPECT_EQ(info.MinTrackSize, QSize(360, 150));
    TProfileFrm& profile = Open();
    EXPECT_EQ(profile.minimumSize(), QSize(360, 150));
}

TEST_F(ProfileFrm_, ResizingKeepsTheFixedSamplesAndDropsTheRubberSegment)
{
    TProfileFrm& profile = OpenWithLine();
    const uint16_t rubber = ProfileLine->SegSamples;
    ASSERT_GT(rubber, 0);
    profile.resize(profile.width(), profile.height() + 40);
    profile.FormResize();
    EXPECT_EQ(ProfileLine->SegSamples, 0);
    EXPECT_DOUBLE_EQ(profile.MetresPerPixel,
                     double(profile.Range()) / (profile.height() - profile.TopMargin - profile.BottomMargin));

    // The next mouse move samples again; a click fixes the segment.
    profile.UpdateProfile(20, 0);
    ProfileLine->AddPoint(20, 0);
    // Moving to the vertex just fixed leaves a rubber segment of no length, so only fixed samples
    // remain for the second resize.
    profile.UpdateProfile(20, 0);
    const uint16_t fixed = ProfileLine->SampleTotal;
    // The number of samples depends on the map's pixels and not on the height of this window, so
    // it is the same as before the resize.
    EXPECT_EQ(fixed, rubber);
    profile.resize(profile.width(), profile.height() - 20);
    profile.FormResize();
    EXPECT_EQ(ProfileLine->SampleCount(), fixed);
    EXPECT_EQ(profile.ProfileImage->Picture().size(), profile.size());
    // The section is drawn again from the kept samples.
    const int landX = profile.DrawTarget->GetWidth() - profile.LeftMargin - 10;
    EXPECT_EQ(PixelAt(profile.ProfileImage->Picture(), landX, profile.SampleY(-500) + 2), Sand);
}

TEST_F(ProfileFrm_, ClosingFreesTheLineAndEndsTheTool)
{
    OpenWithLine();
    // Marks the tool as in use first, so that the checks below show closing the window resets both
    // the menu item and the form state.
    menu.SetChecked("Profile1", true);
    forms->SetFormState(ProfileFormSlot, 1);
    CloseProfileWindow();
    EXPECT_EQ(ProfileLine, nullptr);
    EXPECT_EQ(ProfileFrm, nullptr);
    EXPECT_FALSE(menu.Checked("Profile1"));
    EXPECT_EQ(forms->GetFormState(ProfileFormSlot), 0);
}

TEST_F(ProfileFrm_, SaveAsBitmapWritesAReadableBitmap)
{
    TProfileFrm& profile = OpenWithLine();
    test::ScriptedDialogs dialogs;
    // The name has no extension; the file read back below shows that .bmp is added.
    dialogs.FileName = dir.filePath("section").toStdString();
    profile.SaveAsBitmap();
    EXPECT_EQ(dialogs.LastFileDialog.Title, "Save Profile As");
    EXPECT_EQ(dialogs.LastFileDialog.Filter, "Windows bitmap (*.bmp)|*.bmp");
    QImage saved(dir.filePath("section.bmp"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), profile.ProfileImage->Picture().size());
    const int landX = profile.DrawTarget->GetWidth() - profile.LeftMargin - 10;
    EXPECT_EQ(PixelAt(saved, landX, profile.SampleY(-500) + 2), Sand);

    // A rejected name saves nothing: it is explained and the name chosen again.
    // Cancel saves nothing.
    test::MessageRecorder messages;
    // The names in the list are given out first, then FileName. The question mark is refused with
    // one message, and the dialog shown again gets the second name.
    dialogs.FileNames = {dir.filePath("bad?name").toStdString()};
    dialogs.FileName = dir.filePath("again").toStdString();
    profile.SaveAsBitmap();
    EXPECT_EQ(messages.Texts.size(), 1u);
    dialogs.Answer = false;
    dialogs.FileName = dir.filePath("cancelled").toStdString();
    profile.SaveAsBitmap();
    // Exactly two files are left: nothing from the refused name and nothing from the cancelled
    // dialog.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.bmp"}, QDir::Files), (QStringList{"again.bmp", "section.bmp"}));
}

TEST_F(ProfileFrm_, PrintsOnePagePerCopyWithTheScreensSamples)
{
    TProfileFrm& profile = OpenWithLine();
    ProfileLine->AddPoint(20, 0); // the rubber segment becomes fixed
    const uint16_t samples = ProfileLine->SampleCount();
    const double screenScale = profile.MetresPerPixel;
    test::PdfPrinter printer(dir.filePath("profile.pdf"), 300);
    test::ScriptedDialogs dialogs;
    dialogs.Copies = 2;
    profile.PrintProfile();

    const TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    // The margins are in thousandths of an inch, hence the division by 1000 after multiplying by
    // the resolution. With margins of 1000, an offset of 250 and 300 dots per inch, (750 + 750) *
    // 300 / 1000 = 450 pixels come off the page height.
    const int printable = PrinterPageHeight() - static_cast<int>(Trunc(((setup.MarginTop - PrintOffsetTop) +
                                                                        (setup.MarginBottom - PrintOffsetTop)) *
                                                                       PrinterDpiY / 1000));
    EXPECT_EQ(profile.PrintHeight, printable);
    // Back on the screen with the same samples and scale, the notice gone.
    EXPECT_EQ(profile.DrawTarget->GetCanvas(), &profile.ProfileCanvas());
    EXPECT_FALSE(profile.Printing);
    EXPECT_EQ(ProfileLine->SampleCount(), samples);
    EXPECT_DOUBLE_EQ(profile.MetresPerPixel, screenScale);
    EXPECT_EQ(PrintSplashForm, nullptr);

    QFile pdf(dir.filePath("profile.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The character after the word is part of the search, because "/Type /Page" alone would also
    // match the "/Type /Pages" node of the page tree.
    const int pages = bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ");
    // When the driver makes the copies, the document holds the page once; otherwise it is drawn
    // once per copy.
    EXPECT_EQ(pages, PrintCopiesByDriver ? 1 : 2);

    // A cancelled print dialog prints nothing.
    dialogs.Answer = false;
    // The file of the first print has to go, or its presence would hide whether the cancelled
    // print wrote one.
    QFile::remove(dir.filePath("profile.pdf"));
    profile.PrintProfile();
    EXPECT_FALSE(QFile::exists(dir.filePath("profile.pdf")));
}

TEST_F(ProfileFrm_, AnUnsetDepthRangeDoesNotFail)
{
    view.Chart().DepthRange = std::make_unique<tBaseMapDepthObj>(); // height -32767
    view.Chart().DepthRange->SetMaxDepth(0);
    TProfileFrm& profile = OpenWithLine();
    EXPECT_EQ(profile.MaxHeight, 0);
    EXPECT_EQ(profile.Range(), 0);
    // The scale is used as a divisor, so it must stay above zero even when the range is 0.
    EXPECT_GT(profile.MetresPerPixel, 0);
}

} // namespace
