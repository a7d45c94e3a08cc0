// The map redraw: pending marker, base-map cache, layer order, failures, printing,
// new map, and the busy notice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uPrinter.h"
#include "core/uRectProj.h"
#include "core/uRegistry.h"
#include "data/uVirtualGrid.h"
#include "mapview/MapLayers.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapRedraw.h"
#include "mapview/prntsplh2005.h"
#include "mapview/uMsg.h"
#include "platform/Image.h"
#include "platform/Checked.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"
#include "support/FakeMapWindow.h"
#include "support/MessageRecorder.h"
#include "support/PdfPrinter.h"
#include "tests/mapview/MapTestCharts.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"
#include "tests/core/ChartTestSupport.h"

using namespace torva;

namespace {

// Drives map redraws, prints and new maps against a fake grid and fake layers, and checks what was
// drawn and in what order. The fixture points the program's globals at its own objects, and the
// fake grid's Draw and the layer callbacks append names to one shared log, which the tests compare
// with the expected sequence. A test first sets the chart and projection with Cylindrical or
// Polar, then opens the window, sets NeedsFullRedraw and calls RedrawMap. Colours are checked by
// reading pixels back, and the window, busy notice and menu state are checked after success and
// after failure.
constexpr TColor Navy = 0x00800000; // 00BBGGRR

// A grid that draws nothing and tells what it was asked.
class FakeGrid : public tVGridObj {
public:
    // The log is held by reference, so it must outlive the grid. The fixture declares it before
    // the grid for that reason.
    explicit FakeGrid(std::vector<std::string>& Log) : log_(Log) { PointsPerDegree = 1; }
    void ReadRow(uint16_t) override {}
    bool LoadGrid() override { return true; }
    bool Draw(bool) override
    {
        log_.push_back("grid");
        // Counted apart from the log, so a test can clear the log between redraws and still know
        // the total number of grid draws.
        ++Draws;
        return true;
    }
    uint16_t GetMaxDepth(bool) override { return MaxDepth; }
    uint16_t GetMaxHeight(bool) override { return MaxHeight; }
    void SetArea(const tAreaDefObj&) override {}
    void ExportNetCDF() override {}
    void ExportAscii() override {}

    int Draws = 0;
    uint16_t MaxDepth = 5000;
    uint16_t MaxHeight = 3000;

private:
    std::vector<std::string>& log_;
};

using test::PdfPrinter;

// Members are destroyed in reverse order, but TearDown already releases the map, grid, projection,
// chart and store explicitly, because globals and callbacks refer to them.
struct MapRedraw : ::testing::Test {
    test::TempSettings settings;
    test::ChartDepthFile depthFile;
    test::StandardScreen screen;
    InMemoryMenuItems menu;
    std::unique_ptr<tRegObj> store;
    std::unique_ptr<tChartObj> chart;
    std::unique_ptr<tProjectionObj> projection;
    std::vector<std::string> log;
    std::unique_ptr<FakeGrid> grid;
    std::unique_ptr<TMapFrm> map;
    // Last value passed to EnableMainWindow: -1 while it has not been called, then 0 for disabled
    // or 1 for enabled.
    int mainEnabled = -1;

    void SetUp() override
    {
        InstallMenuItems(&menu);
        menu.SetChecked("AutoRedraw1", true);
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
        // The path goes in before the chart is built, since the chart's constructor is given no
        // path here.
        RegObj->DepthFile = depthFile.path;
        chart = std::make_unique<tChartObj>();
        CurrentChart = chart.get();
        chart->Background = Navy;
        chart->GridDataDisplay = 1;
        grid = std::make_unique<FakeGrid>(log);
        GlobalGrid = grid.get();
        TMapFrm::Links = {};
        InstallMapRedraw();
        // Set after Links has been cleared, as the clearing would drop this recorder too.
        TMapFrm::Links.EnableMainWindow = [this](bool enabled) { mainEnabled = enabled ? 1 : 0; };
        // The reset comes before the recorders are put in; run afterwards, it would remove them. A
        // test may still replace single layers with its own.
        ResetMapLayers();
        tMapLayers& layers = MapLayers();
        layers.PlotVectorTiles = [this](TMapFrm&) { log.push_back("vector"); };
        layers.DrawFeatures = [this](TMapFrm&) { log.push_back("features"); };
        layers.PlotPlaceNames = [this](TMapFrm&) { log.push_back("places"); };
        layers.PlotIslands = [this](TMapFrm&) { log.push_back("islands"); };
        layers.DrawPolarOutline = [this](TMapFrm&) { log.push_back("outline"); };
        layers.DrawGraticuleFrame = [this](TMapFrm&) { log.push_back("graticule"); };
        layers.PlotUserData = [this](TMapFrm&, int slot) { log.push_back("user" + std::to_string(slot)); };
    }
    void TearDown() override
    {
        // The window goes first, while the chart, projection and grid it was opened with still
        // exist.
        map.reset();
        // No event loop runs in these tests, so objects waiting in deleteLater are destroyed only
        // when their events are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The layer callbacks capture this fixture and must not outlast it.
        ResetMapLayers();
        TMapFrm::Links = {};
        // Each global is cleared before its object is destroyed, so it does not dangle in between.
        GlobalGrid = nullptr;
        grid.reset();
        CurrentProjection = nullptr;
        projection.reset();
        CurrentChart = nullptr;
        chart.reset();
        RegObj = nullptr;
        store.reset();
        InstallMenuItems(nullptr);
    }

    void Cylindrical(double w, double s, double e, double n)
    {
        test::UseCylindricalChart(*chart, menu, projection, w, s, e, n);
    }
    void Polar(bool north, double limit) { test::UsePolarChart(*chart, menu, projection, north, limit); }
    // Needs a chart area and projection already in place, so call Cylindrical or Polar first. The
    // fixture owns the window, and MapFrm only points to it.
    TMapFrm& OpenMap()
    {
        map = std::make_unique<TMapFrm>();
        MapFrm = map.get();
        map->SetMapSize();
        return *map;
    }
    // The map image and the drawing target of another size.
    static void ResizeMap(TMapFrm& m, int width, int height)
    {
        // The canvas is released before the picture changes size, so that no painting is open on
        // the old image. The drawing target keeps its own width and height, which must be set to
        // match.
        m.MapImageCanvas()->Release();
        m.MapImage->SetPictureSize(width, height);
        m.DrawTarget().SetWidth(width);
        m.DrawTarget().SetHeight(height);
    }
    QRgb Pixel(int x, int y)
    {
        // Pending painting is ended before the image is read.
        map->MapImageCanvas()->Release();
        return map->MapImage->Picture().pixel(x, y);
    }
};

TEST_F(MapRedraw, WithAutomaticRedrawOffARedrawOnlyMarksTheButton)
{
    Cylindrical(-180, -90, 180, 90);
    TMapFrm& m = OpenMap();
    menu.SetChecked("AutoRedraw1", false);
    chart->Background = 0x0000FF00; // a colour command
    // Raised beforehand to show that a postponed redraw keeps the request for a full rebuild
    // instead of using it up.
    m.NeedsFullRedraw = 1;
    m.RedrawMap(false);
    EXPECT_TRUE(menu.Bold("btnRedraw"));
    EXPECT_TRUE(menu.Enabled("Redraw1"));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(m.NeedsFullRedraw, 1);
    // Still the initial -1: the main window was neither disabled nor enabled, so the redraw
    // stopped before its busy phase.
    EXPECT_EQ(mainEnabled, -1);
}

TEST_F(MapRedraw, AnOverlayRedrawRestoresTheBaseMapWithoutTheGrid)
{
    Cylindrical(-180, -90, 180, 90);
    chart->Graticule.Visible = 1;
    // Made bold beforehand so that the check after the redraw proves it was cleared.
    menu.SetBold("btnRedraw", true);
    TMapFrm& m = OpenMap();
    // The base map: a navy square drawn by the "tiles".
    MapLayers().PlotVectorTiles = [this](TMapFrm& frm) {
        log.push_back("vector");
        TCanvas& c = *frm.DrawTarget().GetCanvas();
        c.SetBrushColor(Navy);
        c.FillRect(10, 10, 20, 20);
    };
    MapLayers().DrawGraticuleFrame = [this](TMapFrm& frm) {
        log.push_back("graticule");
        frm.DrawTarget().GetCanvas()->SetPixel(30, 30, 0x000000FF);
    };
    m.NeedsFullRedraw = 1;
    m.RedrawMap(false);
    EXPECT_EQ(log, (std::vector<std::string>{"grid", "vector", "graticule"}));
    EXPECT_EQ(m.NeedsFullRedraw, 0);
    EXPECT_FALSE(menu.Bold("btnRedraw"));
    EXPECT_FALSE(menu.Enabled("Redraw1"));
    ASSERT_TRUE(m.BaseMapCache);
    // (40, 40) is touched by neither the square nor the overlay dot. Had the cache been taken
    // after the graticule, (30, 30) would be red and the two would differ.
    EXPECT_EQ(m.BaseMapCache->pixel(30, 30), m.BaseMapCache->pixel(40, 40)); // no overlay in the cache

    // An overlay-only change: the overlay drawn elsewhere, the base map as it was.
    MapLayers().DrawGraticuleFrame = [this](TMapFrm& frm) {
        log.push_back("graticule");
        frm.DrawTarget().GetCanvas()->SetPixel(50, 50, 0x000000FF);
    };
    log.clear();
    // NeedsFullRedraw is 0 now, so this call reuses the cached base map.
    m.RedrawMap(false);
    EXPECT_EQ(log, (std::vector<std::string>{"graticule"}));
    EXPECT_EQ(grid->Draws, 1);
    // (15, 15) lies in the square from 10 to 20, which was not drawn again, so its colour can only
    // come from the cache. TColor keeps blue in the high byte and QRgb keeps red there: 0x00800000
    // reads back as 0xFF000080, and 0x000000FF as 0xFFFF0000.
    EXPECT_EQ(Pixel(15, 15), 0xFF000080u);
    EXPECT_EQ(Pixel(50, 50), 0xFFFF0000u);
    // The first overlay's dot is gone, because the base map is put back before the new overlays
    // are drawn.
    EXPECT_NE(Pixel(30, 30), 0xFFFF0000u);
    EXPECT_EQ(mainEnabled, 1);
    EXPECT_TRUE(m.isEnabled());
    EXPECT_TRUE(m.MouseMoveAttached());
    EXPECT_EQ(qxvMsg, nullptr);
}

TEST_F(MapRedraw, LayersComeInTheirOrder)
{
    Polar(true, 60.5);
    chart->Feature1.Visible = 1;
    chart->Feature3.Visible = 1;
    chart->Feature2.Visible = 1;
    chart->Graticule.Visible = 1;
    // Slot 7 is switched on before slot 3, yet user3 is expected first: the order follows the slot
    // number.
    chart->UserData[7].Visible = 1;
    chart->UserData[3].Visible = 1;
    TMapFrm& m = OpenMap();
    m.NeedsFullRedraw = 1;
    m.RedrawMap(false);
    EXPECT_EQ(log, (std::vector<std::string>{"grid", "vector", "features", "places", "islands", "outline",
                                             "graticule", "user3", "user7"}));
    // An unzoomed polar map is filled with the background before the grid.
    EXPECT_EQ(Pixel(0, 0), 0xFF000080u);

    // Hidden layers are left out; feature names alone bring the features.
    chart->Feature1.Visible = 0;
    chart->FeatureName.Visible = 1;
    chart->Feature3.Visible = chart->Feature2.Visible = chart->Graticule.Visible = 0;
    chart->UserData[3].Visible = chart->UserData[7].Visible = 0;
    log.clear();
    m.RedrawMap(false);
    // The grid and vector tiles are missing because this is an overlay redraw. The outline stays,
    // as it depends on the 60.5 degree limit and not on a Visible flag.
    EXPECT_EQ(log, (std::vector<std::string>{"features", "outline"}));
}

TEST_F(MapRedraw, WithoutGridDisplayTheBackgroundIsFilled)
{
    Cylindrical(-180, -90, 180, 90);
    chart->GridDataDisplay = 0;
    TMapFrm& m = OpenMap();
    m.NeedsFullRedraw = 1;
    m.RedrawMap(false);
    EXPECT_EQ(grid->Draws, 0);
    // The bottom right pixel shows that the fill reaches the far edges of the image.
    EXPECT_EQ(Pixel(m.MapImageWidth() - 1, m.MapImageHeight() - 1), 0xFF000080u);
}

TEST_F(MapRedraw, AFailedDrawBringsTheWindowsBackAndRebuildsNextTime)
{
    Cylindrical(-180, -90, 180, 90);
    chart->Graticule.Visible = 1;
    TMapFrm& m = OpenMap();
    m.NeedsFullRedraw = 1;
    m.RedrawMap(false);
    ASSERT_EQ(grid->Draws, 1);

    MapLayers().DrawGraticuleFrame = [](TMapFrm&) { throw ERunError("Range check error"); };
    // Lowered explicitly, so that the 1 found after the exception must come from the failure
    // itself.
    m.NeedsFullRedraw = 0;
    menu.SetBold("btnRedraw", true);
    EXPECT_THROW(m.RedrawMap(false), ERunError);
    EXPECT_EQ(qxvMsg, nullptr);
    // A null override cursor means that the busy cursor was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(m.isEnabled());
    EXPECT_EQ(mainEnabled, 1);
    EXPECT_TRUE(m.MouseMoveAttached());
    EXPECT_FALSE(m.isHidden());
    EXPECT_EQ(m.NeedsFullRedraw, 1);
    EXPECT_TRUE(menu.Bold("btnRedraw"));

    // The next redraw does not trust the base map.
    MapLayers().DrawGraticuleFrame = [](TMapFrm&) {};
    m.RedrawMap(false);
    // The first redraw drew the grid once and the failed overlay redraw did not draw it. The count
    // of 2 therefore comes from this rebuild, forced by the flag the failure left behind.
    EXPECT_EQ(grid->Draws, 2);
    EXPECT_EQ(m.NeedsFullRedraw, 0);
}

TEST_F(MapRedraw, PolarOutlineWhenTheLimitIsNotAWholeDegree)
{
    // For a northern map the limit is the southern bound, for a southern map the northern one. An
    // outline is expected only for a fractional limit on an unzoomed map.
    const struct {
        bool north;
        double limit;
        bool zoomed;
        bool shown;
    } cases[] = {
        {true, 60.5, false, true},   {true, 60, false, false},    {true, 60.5, true, false},
        {false, -60.5, false, true}, {false, -60, false, false},
    };
    for (const auto& c : cases) {
        Polar(c.north, c.limit);
        // The pushed area starts at 61.5 for a limit of 60.5, so its limit is still fractional.
        // Only the zoom can be what hides the outline.
        if (c.zoomed)
            chart->Area->Push(-180, c.limit + 1, 180, 90);
        EXPECT_EQ(PolarOutlineShown(), c.shown) << c.north << " " << c.limit << " " << c.zoomed;
    }
    // No outline off the polar projection, whatever the bounds.
    Cylindrical(-180, -60.5, 180, 60.5);
    EXPECT_FALSE(PolarOutlineShown());
}

TEST_F(MapRedraw, InsideMapIsTheDrawingTarget)
{
    test::FakeMapWindow window(600, 400);
    // The bounds are half open: with a width of 600, column 599 is inside and column 600 is
    // outside, and rows follow the same rule.
    EXPECT_TRUE(window.InsideMap(0, 0));
    EXPECT_TRUE(window.InsideMap(599, 399));
    EXPECT_FALSE(window.InsideMap(600, 0));
    EXPECT_FALSE(window.InsideMap(0, 400));
    EXPECT_FALSE(window.InsideMap(-1, 5));
}

TEST_F(MapRedraw, NewMapRecomputesTheColoursOnlyWhenAsked)
{
    Cylindrical(-30, -20, 30, 20);
    TMapFrm& m = OpenMap();
    tVectorDepthObj& depths = *chart->Depths;
    chart->ColourScheme = 2;
    depths.SetColours(chart->ColourScheme, false);
    // Changed by hand after the scheme's colours were set, so a recomputation shows up as the loss
    // of these two values.
    depths.Items[1].Colour = 0x00123456;
    depths.Items[1].InUse = 1;

    NewMap(m, false);
    EXPECT_EQ(depths.Items[1].Colour, 0x00123456u);
    EXPECT_EQ(depths.Items[1].InUse, 1);
    // The map is drawn even when the colours are kept.
    EXPECT_EQ(grid->Draws, 1);

    NewMap(m, true);
    EXPECT_NE(depths.Items[1].Colour, 0x00123456u);
    EXPECT_EQ(depths.Items[1].InUse, 0);
    // The recomputation also takes the chart's depth and height range from the grid, here the
    // fake's 5000 and 3000.
    EXPECT_EQ(chart->DepthRange->GetMaxDepth(), 5000);
    EXPECT_EQ(chart->DepthRange->GetMaxHeight(), 3000);

    // A depth beyond 16 bits is a range error.
    grid->MaxDepth = 40000;
    EXPECT_THROW(NewMap(m, true), ERangeError);
}

TEST_F(MapRedraw, NewMapWithoutAGridClosesTheMap)
{
    Cylindrical(-30, -20, 30, 20);
    GlobalGrid = nullptr;
    RegObj->GriddedFile = "Missing.nc";
    test::MessageRecorder messages;
    // A plain pointer and not the fixture's map, because NewMap gets rid of this window itself and
    // a second owner would delete it twice.
    auto* m = new TMapFrm;
    MapFrm = m;
    QPointer<TMapFrm> alive(m);
    NewMap(*m, true);
    // The window's deletion is deferred, so the event is delivered here before the QPointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(MapFrm, nullptr);
    EXPECT_EQ(messages.Texts.size(), 1u);
}

TEST_F(MapRedraw, PrintingFitsThePageWidth)
{
    QTemporaryDir dir;
    PdfPrinter printer(dir.filePath("map.pdf"), 300);

    Cylindrical(-180, -90, 180, 90);
    chart->GridDataDisplay = 0;
    TMapFrm& m = OpenMap();
    // A 2:1 map, which is why the printed height is expected to be half the printed width.
    ResizeMap(m, 800, 400);
    TCanvas* screenCanvas = m.MapImageCanvas();

    struct Seen {
        int width = 0, height = 0, x = 0, y = 0;
        bool onPage = false;
    } seen;
    // Reads the drawing target in the middle of the print, the only time it describes the page;
    // afterwards the screen values are back.
    MapLayers().PlotVectorTiles = [&](TMapFrm& frm) {
        const tCanvasClass& t = frm.DrawTarget();
        seen = {t.GetWidth(), t.GetHeight(), t.GetXOffset(), t.GetYOffset(), t.GetCanvas() != screenCanvas};
    };
    m.NeedsFullRedraw = 1;
    m.RedrawMap(true);

    // One-inch margins less the printer's unprintable edge: the map takes the
    // whole width between them and half of it in height.
    ASSERT_EQ(PrinterDpiX, 300);
    // Margins are in thousandths of an inch, so 1000 is one inch. With an unprintable edge of 250,
    // for example, the offset is (1000 - 250) * 300 / 1000 = 225 pixels.
    const int left = static_cast<int>(std::lround((1000 - PrintOffsetLeft) * 300 / 1000));
    const int top = static_cast<int>(std::lround((1000 - PrintOffsetTop) * 300 / 1000));
    // The left margin is taken off twice because the right one is equally wide.
    const int printableWidth = PrinterPageWidth() - 2 * left;
    EXPECT_TRUE(seen.onPage);
    EXPECT_EQ(seen.width, printableWidth);
    EXPECT_EQ(seen.height, Round(printableWidth / 2.0));
    EXPECT_EQ(seen.x, left);
    EXPECT_EQ(seen.y, top);
    // The screen set-up is back.
    EXPECT_EQ(m.DrawTarget().GetCanvas(), screenCanvas);
    EXPECT_EQ(m.DrawTarget().GetWidth(), 800);
    EXPECT_EQ(m.DrawTarget().GetHeight(), 400);
    EXPECT_EQ(m.DrawTarget().GetXOffset(), 0);
    EXPECT_EQ(PrintSplashForm, nullptr);
    EXPECT_EQ(m.NeedsFullRedraw, 0);
    EXPECT_GT(QFileInfo(dir.filePath("map.pdf")).size(), 0);
}

TEST_F(MapRedraw, ThePrintedPageMasksTheMarginsAndMeasuresTheLabelInItsFont)
{
    QTemporaryDir dir;
    PdfPrinter printer(dir.filePath("page.pdf"), 150);
    // PrintMap is called directly below, so the page size and resolution are read here, before the
    // page image is made and the margins are worked out.
    GetPrinterPageSize();

    Cylindrical(-180, -90, 180, 90);
    chart->GridDataDisplay = 0;
    chart->CursorOnMap = 1;
    TMapFrm& m = OpenMap();
    ResizeMap(m, 800, 400);
    QFont labelFont("Courier New");
    labelFont.setPixelSize(12);
    m.LatLonPos->setFont(labelFont);
    m.LatLonPos->setText("12.3456N 45.6789E");
    m.LatLonPos->move(20, 10);
    m.LatLonPos->setAutoFillBackground(true);
    QPalette palette = m.LatLonPos->palette();
    // Red appears nowhere else on the page, so the scan below can find the label's background by
    // colour.
    palette.setColor(QPalette::Window, Qt::red);
    m.LatLonPos->setPalette(palette);

    // The page as an image, black where nothing is drawn, with a large font set.
    QImage page(PrinterPageWidth(), PrinterPageHeight(), QImage::Format_RGB32);
    page.fill(Qt::black);
    TCanvas canvas(&page);
    QFont large("Sans");
    // Five times the label's 12 pixels. A label measured in the font left on the canvas would come
    // out far too wide.
    large.setPixelSize(60);
    canvas.SetFont(large);
    m.NeedsFullRedraw = 1;
    PrintMap(m, canvas);
    canvas.Release();

    const int left = Round((1000 - PrintOffsetLeft) * PrinterDpiX / 1000);
    const int top = Round((1000 - PrintOffsetTop) * PrinterDpiY / 1000);
    const int width = page.width() - 2 * left;
    const int height = Round(width / 2.0);
    EXPECT_EQ(page.pixel(left + 5, top + height - 5), 0xFF000080u); // the map's background
    EXPECT_EQ(page.pixel(left + 5, top + height + 5), 0xFFFFFFFFu); // the band below
    EXPECT_EQ(page.pixel(left + 5, page.height() - 1), 0xFFFFFFFFu);
    // Half the margin is the middle of the band, well away from both the page edge and the map.
    EXPECT_EQ(page.pixel(left / 2, top + 5), 0xFFFFFFFFu);           // the left band
    EXPECT_EQ(page.pixel(page.width() - left / 2, top + 5), 0xFFFFFFFFu);
    EXPECT_EQ(page.pixel(left + 5, top / 2), 0xFFFFFFFFu);

    // The label's background is exactly as wide as its text in its own font.
    TCanvas measure(&page);
    measure.SetFont(labelFont);
    const int textWidth = measure.TextWidth("12.3456N 45.6789E");
    // The second pixel row of the label, which sits 10 pixels below the map's top. Its offset of
    // (20, 10) is expected unscaled, although the map is printed at another size than on screen.
    const int y = top + 10 + 1;
    // -1 means that no red pixel was found, which makes the check of the first column fail.
    int first = -1, last = -1;
    for (int x = left; x < left + width; ++x)
        if (page.pixel(x, y) == 0xFFFF0000u) {
            if (first < 0)
                first = x;
            last = x;
        }
    EXPECT_EQ(first, left + 20);
    EXPECT_LE(last - first + 1, textWidth);
    // The lower bound keeps a background much narrower than the text from passing, and the upper
    // one above rules out the large font.
    EXPECT_GT(last - first + 1, textWidth * 3 / 4);
    EXPECT_EQ(page.pixel(left + 20 + textWidth + 2, y), 0xFF000080u);
}

TEST(BusyNotice, KeepsTheWidthOfItsDefinedMessage)
{
    auto* notice = new TqxvMsg;
    qxvMsg = notice;
    const int width = notice->width();
    // The width comes from the defined message in the notice's own font, so the expectation holds
    // whatever font the platform supplies.
    EXPECT_EQ(width, 2 * notice->fontMetrics().horizontalAdvance("The chart is being created"));
    EXPECT_EQ(notice->windowTitle(), "Updating...");
    notice->SetMessage("The data are being exported, every one of them");
    EXPECT_EQ(notice->width(), width);
    // Closing also destroys the notice, but through a deferred delete, so qxvMsg is checked only
    // after that event has been delivered.
    notice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(qxvMsg, nullptr);

    // A notice that is no longer the named one leaves the name alone.
    auto* other = new TqxvMsg;
    qxvMsg = other;
    // This notice was never stored in qxvMsg, so its destructor must leave the pointer to the
    // other one in place.
    delete new TqxvMsg;
    EXPECT_EQ(qxvMsg, other);
    delete other;
    EXPECT_EQ(qxvMsg, nullptr);
}

} // namespace
