// The key window: colour bars, mark colour, layer rows, sizing, saving, printing,
// placement and the right-click colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "core/FormList.h"
#include "core/uChart.h"
#include "core/uPrinter.h"
#include "core/uRegistry.h"
#include "mapview/KeyDock.h"
#include "mapview/ToolWindowOutput.h"
#include "mapview/frmMap.h"
#include "mapview/prntsplh2005.h"
#include "platform/Checked.h"
#include "platform/Colour.h"
#include "platform/CommonDialogs.h"
#include "platform/MenuItems.h"
#include "support/FixedScreen.h"
#include "support/MessageRecorder.h"
#include "support/PdfPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"
#include "tests/core/ChartTestSupport.h"

using namespace torva;

namespace {

// Colours hold blue, green and red from the high byte to the low one, so Sand is red E0, green C0,
// blue 60.
constexpr TColor Black = 0x00000000;
constexpr TColor White = 0x00FFFFFF;
constexpr TColor Sand = 0x0060C0E0;

// Coastline, three depth codes, two ice codes of group 1 and 2.
const char* const KeyDepthCodes = "0001    0 coast 1\r\n"
                                  "0002  200 c     1\r\n"
                                  "0003 1000 c     1\r\n"
                                  "0004 2000 c     1\r\n"
                                  "0005 22010 ice  1\r\n"
                                  "0006 22030 ice  1\r\n";

// Brings a Qt pixel into the TColor byte order, so that it can be compared directly with chart
// colours.
TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQColor(QColor(image.pixel(x, y)));
}

// Gives each test its own settings, menu, chart and window list, and points the program's globals
// at them. The unique_ptr members own the objects and the globals only borrow them, which is why
// TearDown has to clear each global before its object goes.
struct KeyDock : ::testing::Test {
    test::TempSettings settings;
    test::ChartDepthFile depthFile{KeyDepthCodes};
    test::StandardScreen screen;
    InMemoryMenuItems menu;
    std::unique_ptr<tRegObj> store;
    std::unique_ptr<tChartObj> chart;
    std::unique_ptr<tFormListClass> forms;
    // The view holds less depth than the whole file, so a bar ending at 4000 shows that the view's
    // maximum was used and not the file's 6000.
    uint16_t viewMax = 4000;
    uint16_t fileMax = 6000;

    void SetUp() override
    {
        InstallMenuItems(&menu);
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
        // The depth file is named before the chart is built. The tests then count on table entry i
        // being line i + 1 of KeyDepthCodes, so entry 3 is the 2000 m contour.
        RegObj->DepthFile = depthFile.path;
        chart = std::make_unique<tChartObj>();
        CurrentChart = chart.get();
        forms = std::make_unique<tFormListClass>();
        FormListObj = forms.get();
        // The callback reads the fixture's members through this, so it must not outlive the
        // fixture; TearDown resets it.
        GridMaxDepth = [this](bool InView) { return InView ? viewMax : fileMax; };
        chart->Background = Black;
        chart->DepthRange->SetMaxDepth(4000);
        chart->ColourScheme = 3;
        // Depth codes 200 and 1000 (entries 1, 2) and both ice codes (4, 5) occur
        // in the map; entry 0 is the coastline.
        for (int i : {1, 2, 4, 5})
            chart->Depths->Items[static_cast<size_t>(i)].InUse = 1;
        chart->Depths->SetColours(chart->ColourScheme, false);
    }
    // The window closes first, while the chart, the store and the window list it works with still
    // exist. No event loop runs between tests, so the deferred deletions are delivered by hand
    // before those objects are destroyed.
    void TearDown() override
    {
        CloseKeyWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TMapFrm::Links = {};
        GridMaxDepth = nullptr;
        FormListObj = nullptr;
        forms.reset();
        CurrentChart = nullptr;
        chart.reset();
        RegObj = nullptr;
        store.reset();
        InstallMenuItems(nullptr);
    }

    // Opens the window without an owner and records it in the global, as CloseKeyWindow expects. A
    // test that opens several windows must close each one before the next call, or the global
    // would lose track of the earlier one.
    TKeyDockFrm& OpenKey()
    {
        KeyDockFrm = new TKeyDockFrm;
        return *KeyDockFrm;
    }

    // Gridded data only: the land and depth bars, no layer rows.
    void GridOnly()
    {
        chart->GridDataDisplay = 1;
        chart->BathymetryDisplay = 0;
        chart->CoastlineDisplay = 0;
        chart->Graticule.Visible = 0;
    }
    // Only the layer rows of the vector data.
    void LayersOnly()
    {
        // The graticule is left as the chart has it, so a test that counts on its row sets
        // Graticule.Visible itself.
        chart->GridDataDisplay = 0;
        chart->BathymetryDisplay = 0;
        chart->CoastlineDisplay = 1;
        chart->Coastline = 0x000000C0;
        chart->UseTORVACharts = 1;
        chart->UseIBCMCharts = 0;
        chart->UseTORVATracklines = 1;
    }
};

TEST_F(KeyDock, DepthBarShowsTheSchemeColoursAndMarksOnBlack)
{
    GridOnly();
    for (const uint8_t scheme : {uint8_t(0), uint8_t(3), uint8_t(4)}) {
        SCOPED_TRACE(int(scheme));
        chart->ColourScheme = scheme;
        TKeyDockFrm& key = OpenKey();
        key.DrawKey(false);
        // DrawKey closes the window when there is nothing to show; this makes sure that the
        // reference is still good before it is read.
        ASSERT_EQ(KeyDockFrm, &key);
        const QImage image = key.KeyImage->Picture();
        const int TH = key.KeyCanvas().TextHeight("A");
        const int Half = key.HalfTextHeight;
        const int Max = 4000;
        // The depth bar starts below one text line, the land block and half a line, and ends half
        // a line above the bottom edge. The test derives this from the window's own measures
        // because text height varies with the font.
        const int Y0 = TH + key.LandBlockHeight + Half;
        const int barHeight = image.height() - (TH + key.LandBlockHeight + 2 * Half);
        ASSERT_GT(barHeight, 100);
        // Depth maps linearly to rows and is cut to a whole row. On a bar of 400 rows, 3100 of
        // 4000 m lies 310 rows below Y0.
        const auto yOf = [&](int D) { return Y0 + static_cast<int>(Trunc(double(D) / Max * barHeight)); };
        // Rows inside the bar, between the frame lines: the colour of the deepest
        // depth whose row lies at or above them.
        for (const int D : {1, 750, 1999, 3100, 3990}) {
            const int y = yOf(D);
            // The first row belongs to the frame. Depth 1 lands there unless the bar has at least
            // 4000 rows.
            if (y == Y0)
                continue;
            // Several depths share a row and the last one drawn stays. On a bar of 400 rows, 3100
            // to 3109 m all fall on row 310, so the colour to expect is that of 3109.
            int deepest = D;
            while (deepest < Max && yOf(deepest + 1) <= y)
                ++deepest;
            uint8_t r = 0, g = 0, b = 0;
            if (scheme == 3)
                tVectorDepthObj::RainbowColour(uint16_t(deepest), Max, false, 2, r, g, b);
            else if (scheme == 4)
                tVectorDepthObj::RainbowColour(uint16_t(deepest), Max, false, 1, r, g, b);
            else
                tVectorDepthObj::HueColour(uint16_t(deepest), Max, false, 1, r, g, b);
            // The pixel is compared twice: with KeyDepthColour, and below with the scheme's own
            // colour function, so an error inside KeyDepthColour cannot hide by appearing on both
            // sides.
            EXPECT_EQ(PixelAt(image, 50, y), KeyDepthColour(uint16_t(deepest), Max, scheme, false)) << D;
            const TColor expected = RGBColour(r, g, b) == White ? 0x00FFFFFE : RGBColour(r, g, b);
            EXPECT_EQ(PixelAt(image, 50, y), expected) << D;
        }
        // Frame and the ticks every 500 m in white on the black background.
        EXPECT_EQ(PixelAt(image, 16, Y0 + 10), White);
        EXPECT_EQ(PixelAt(image, 104, yOf(500)), White);
        EXPECT_EQ(PixelAt(image, 104, yOf(2500)), White);
        // 2600 is no multiple of the 500 m step for a 4000 m bar, so this column must have no tick
        // there. Without this check a solid white column would pass.
        EXPECT_NE(PixelAt(image, 104, yOf(2600)), White);
        CloseKeyWindow();
    }
}

TEST_F(KeyDock, MarksAreBlackOnAnyOtherBackground)
{
    GridOnly();
    chart->Background = White;
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    const QImage image = key.KeyImage->Picture();
    const int Y0 = key.KeyCanvas().TextHeight("A") + key.LandBlockHeight + key.HalfTextHeight;
    EXPECT_EQ(PixelAt(image, 16, Y0 + 10), Black);
    // The tick of depth 0 sits on the top row of the bar.
    EXPECT_EQ(PixelAt(image, 104, Y0), Black);
    // Outside the bars the key shows the background.
    EXPECT_EQ(PixelAt(image, 2, image.height() - 2), White);
}

TEST_F(KeyDock, DepthStepsAndWhiteSchemeColour)
{
    struct Case {
        int max, step;
    };
    // Each pair of cases lies on either side of a limit: the step changes at 100, 500, 2000 and
    // 5000 m, so 499 still gives 50 and 500 gives 100.
    for (const Case c : {Case{99, 10}, Case{100, 50}, Case{499, 50}, Case{500, 100}, Case{1999, 100},
                         Case{2000, 500}, Case{4999, 500}, Case{5000, 1000}, Case{11000, 1000}})
        EXPECT_EQ(KeyDepthStep(c.max), c.step) << c.max;
    // Pure white never reaches the bar.
    int whites = 0;
    // Both ends of the range are tried in both directions, since reversing a scheme swaps its end
    // colours.
    for (uint8_t scheme = 0; scheme <= 5; ++scheme)
        for (const bool reverse : {false, true})
            for (const uint16_t d : {uint16_t(0), uint16_t(1000)}) {
                EXPECT_NE(KeyDepthColour(d, 1000, scheme, reverse), White);
                if (KeyDepthColour(d, 1000, scheme, reverse) == 0x00FFFFFE)
                    ++whites;
            }
    // At least one scheme has to produce the near-white substitute 0x00FFFFFE; otherwise the
    // checks above would pass without white ever having been replaced.
    EXPECT_GT(whites, 0);
}

TEST_F(KeyDock, LandBarSingleColourOrShadedByHeight)
{
    GridOnly();
    chart->Land.Visible = 1;
    chart->Land.Colour = Sand;
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    const int TH = key.KeyCanvas().TextHeight("A");
    const int Half = key.HalfTextHeight;
    EXPECT_EQ(key.LandBlockHeight, 16 * Half);
    // The sampled row is halfway between TH + 2 * Half and LandBlockHeight - Half. With Half 8 and
    // TH 16 the block is 128 high and the row is (32 + 120) / 2 = 76.
    EXPECT_EQ(PixelAt(key.KeyImage->Picture(), 50, (2 * Half + TH + key.LandBlockHeight - Half) / 2), Sand);

    chart->Land.Visible = 0;
    key.DrawKey(false);
    // The shaded scale gives 8000 m a length of 40 * k pixels, so the 5000 m of land take 25 * k
    // of them, which is the last term of the block height below.
    const int k = key.DrawTarget->GetPixelsPerInchX() == 96 ? 5 : 6;
    EXPECT_EQ(key.LandBlockHeight, TH + 3 * Half + 25 * k);
    // Heights run from 5000 down: a row keeps the lowest height drawn on it.
    const auto yOf = [&](int H) { return TH + 2 * Half + static_cast<int>(Trunc((5000 - H) / 8000.0 * 40 * k)); };
    const int y2500 = yOf(2500);
    // Heights are drawn downwards, so the lowest one on a row stays visible. With k = 5 a row
    // covers 40 m: 2500 is cut from 62.5 to row 62, and the lowest height still on that row is
    // 2481.
    int lowest = 2500;
    while (lowest > 0 && yOf(lowest - 1) == y2500)
        --lowest;
    uint8_t r = 0, g = 0, b = 0;
    tVectorDepthObj::LandColour(uint16_t(lowest), r, g, b);
    EXPECT_EQ(PixelAt(key.KeyImage->Picture(), 50, y2500), RGBColour(r, g, b));
}

TEST_F(KeyDock, LayerRowsForTheShownLayers)
{
    LayersOnly();
    chart->Ice[14].Visible = 1;
    chart->Ice[14].Colour = 0x00C00000;
    chart->Ice[15].Visible = 0;
    chart->Trackline2.Visible = 1;
    chart->Trackline2.Colour = 0x00008000;
    chart->Graticule.Visible = 1;
    chart->Graticule.Colour = 0x00808000;
    chart->UserData[2].Visible = 1;
    chart->UserData[2].Style = 3;
    // The user file's caption in the key comes from this menu item.
    menu.SetCaption("DisplayUser2", "&Samples");
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    ASSERT_EQ(KeyDockFrm, &key);
    const QImage image = key.KeyImage->Picture();
    // Coastline, the ice group, tracklines, graticule, user file: five rows.
    EXPECT_EQ(key.height(), 5 * 16 + 13);
    // The widest caption sets the width; the other 96 pixels are room for the sample and the
    // margins.
    EXPECT_EQ(key.width(), key.KeyCanvas().TextWidth(IceCodeNames[14]) + 96);
    EXPECT_EQ(PixelAt(image, 20, 16), chart->Coastline);
    EXPECT_EQ(PixelAt(image, 20, 32), chart->Ice[14].Colour);
    EXPECT_EQ(PixelAt(image, 20, 48), chart->Trackline2.Colour);
    EXPECT_EQ(PixelAt(image, 20, 64), chart->Graticule.Colour);

    // The IBCM chart set has no tracklines; the other trackline source no survey
    // boxes or soundings.
    chart->SetIBCM();
    // Trackline3 is visible from here on but gets a row only in the last drawing. Coastline, ice,
    // graticule and user file make four rows, Trackline2 brings them to five, and Trackline3 to
    // six once UseTORVATracklines is set again.
    chart->Trackline3.Visible = 1;
    key.DrawKey(false);
    EXPECT_EQ(key.height(), 4 * 16 + 13);
    chart->SetTORVA();
    chart->UseTORVATracklines = 0;
    key.DrawKey(false);
    EXPECT_EQ(key.height(), 5 * 16 + 13);
    chart->UseTORVATracklines = 1;
    key.DrawKey(false);
    EXPECT_EQ(key.height(), 6 * 16 + 13);
}

// The coastline and the graticule in the colour the map draws them in where their own
// colour is the background's: the coastline white on black and black on any other
// background, the graticule black on a map without the grid.
TEST_F(KeyDock, SamplesShowInTheColoursOfTheMap)
{
    LayersOnly();
    // All other layers are hidden so that the coastline is always at row 16 and the graticule at
    // row 32.
    chart->Ice[14].Visible = chart->Ice[15].Visible = 0;
    chart->Trackline2.Visible = chart->Trackline3.Visible = chart->Trackline4.Visible = 0;
    chart->Feature1.Visible = chart->Feature2.Visible = chart->Feature3.Visible = 0;
    chart->Graticule.Visible = 1;
    const TColor Red = 0x000000FF, Blue = 0x00FF0000;
    const struct {
        TColor Background, Coastline, Graticule, ShownCoastline, ShownGraticule;
    } cases[] = {
        {Black, Black, Sand, White, Sand},
        {White, White, White, Black, Black},
        {Red, Red, Red, Black, Black},
        {Black, Blue, Red, Blue, Red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Background << " " << c.Coastline << " " << c.Graticule);
        chart->Background = c.Background;
        chart->Coastline = c.Coastline;
        chart->Graticule.Colour = c.Graticule;
        TKeyDockFrm& key = OpenKey();
        key.DrawKey(false);
        ASSERT_EQ(KeyDockFrm, &key);
        // Two rows: the coastline, the graticule.
        ASSERT_EQ(key.height(), 2 * 16 + 13);
        // The widget is grabbed instead of reading Picture(), because the colours under test are
        // those that reach the screen.
        const QImage shown = key.KeyImage->grab().toImage();
        EXPECT_EQ(PixelAt(shown, 20, 16), c.ShownCoastline);
        EXPECT_EQ(PixelAt(shown, 20, 32), c.ShownGraticule);
        CloseKeyWindow();
        // Closing only schedules the deletion, so the old window is destroyed here before the next
        // case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KeyDock, UserDataCaptionLosesItsAmpersand)
{
    LayersOnly();
    chart->CoastlineDisplay = 0;
    chart->UserData[7].Visible = 1;
    chart->UserData[7].Style = 1;
    const std::string name = "A rather long user data file name.txt";
    menu.SetCaption("DisplayUser7", "&" + name);
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    // The width fits the name alone; an ampersand left in the caption would make the window wider.
    EXPECT_EQ(key.width(), key.KeyCanvas().TextWidth(name) + 96);
    EXPECT_EQ(key.height(), 16 + 13);
}

TEST_F(KeyDock, SeparateIceCodesHaveOneRowEach)
{
    LayersOnly();
    // Each code now has a layer of its own, Ice[1] for the first ice entry of the table and Ice[2]
    // for the second, in place of the group layers 14 and 15. With the coastline that makes three
    // rows, 61 pixels.
    chart->SeparateIceCodes = 1;
    chart->Ice[1].Visible = 1;  // 22010
    chart->Ice[2].Visible = 1;  // no such code in the map
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    // Coastline and 22010; 22030 is the table's second ice entry, whose layer
    // (Ice[2]) is shown too.
    EXPECT_EQ(key.height(), 3 * 16 + 13);
}

TEST_F(KeyDock, NothingToShowClosesTheWindow)
{
    chart->GridDataDisplay = 0;
    chart->BathymetryDisplay = 0;
    chart->CoastlineDisplay = 0;
    chart->Graticule.Visible = 0;
    // A QPointer is used because DrawKey leads to the window's destruction here, and a plain
    // reference could not tell that it is gone.
    QPointer<TKeyDockFrm> key(&OpenKey());
    // The state is set to 1 first, so that the 0 found afterwards must come from the closing.
    forms->SetFormState(KeyFormSlot, 1);
    key->DrawKey(false);
    EXPECT_EQ(KeyDockFrm, nullptr);
    EXPECT_EQ(forms->GetFormState(KeyFormSlot), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(key.isNull());
}

TEST_F(KeyDock, TallContourListSplitsIntoTwoColumns)
{
    // Half the work area is less than three rows and the frame.
    test::FixedScreen small(test::StandardMetrics(1280, 150), 0, 60);
    chart->GridDataDisplay = 0;
    chart->BathymetryDisplay = 1;
    chart->BathymetryOverlay.Visible = 0;
    chart->CoastlineDisplay = 0;
    chart->Graticule.Visible = 1;
    chart->Graticule.Colour = 0x00808000;
    // This third contour is the one that no longer fits under the other two and starts the second
    // column.
    chart->Depths->Items[3].InUse = 1; // 2000 m, below the view's 4000 m
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    // The widest contour caption sets the width X of both contour columns. The other layers follow
    // in a column of their own, W wide, so the graticule's sample is found at 2 * X + 20.
    const int X = key.KeyCanvas().TextWidth(" 2000 m") + 96;
    const int W = key.KeyCanvas().TextWidth("Graticule") + 96;
    EXPECT_EQ(key.height(), 2 * 16 + 13);
    EXPECT_EQ(key.width(), 2 * X + W);
    const QImage image = key.KeyImage->Picture();
    const tVectorDepthObj& depths = *chart->Depths;
    EXPECT_EQ(PixelAt(image, 20, 16), depths.Items[1].Colour);
    EXPECT_EQ(PixelAt(image, 20, 32), depths.Items[2].Colour);
    EXPECT_EQ(PixelAt(image, X + 20, 16), depths.Items[3].Colour);
    EXPECT_EQ(PixelAt(image, 2 * X + 20, 16), chart->Graticule.Colour);
}

TEST_F(KeyDock, SaveKeyAsWritesABitmap)
{
    GridOnly();
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    // The name is given without an extension; the file must still appear as legend.bmp.
    dialogs.FileName = dir.filePath("legend").toStdString();
    key.SaveKeyAs();
    EXPECT_EQ(dialogs.LastFileDialog.Title, "Save Key As");
    EXPECT_EQ(dialogs.LastFileDialog.Filter, "Windows bitmap (*.bmp)|*.bmp");
    QImage saved(dir.filePath("legend.bmp"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), key.KeyImage->Picture().size());
    EXPECT_EQ(PixelAt(saved, 50, saved.height() / 2), PixelAt(key.KeyImage->Picture(), 50, saved.height() / 2));

    // A rejected name saves nothing: it is explained and the name chosen again.
    // Cancel saves nothing.
    test::MessageRecorder messages;
    // The scripted dialog answers with FileNames first and then with FileName, so one SaveKeyAs
    // call meets the rejected name, shows one message and then gets "again".
    dialogs.FileNames = {dir.filePath("bad?name").toStdString()};
    dialogs.FileName = dir.filePath("again").toStdString();
    key.SaveKeyAs();
    EXPECT_EQ(messages.Texts.size(), 1u);
    dialogs.Answer = false;
    dialogs.FileName = dir.filePath("cancelled").toStdString();
    key.SaveKeyAs();
    // Listing the whole folder also proves that neither the rejected nor the cancelled name left a
    // file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"again.bmp", "legend.bmp"}));
}

TEST_F(KeyDock, PrintsBetweenThePageMarginsOncePerCopy)
{
    GridOnly();
    QTemporaryDir dir;
    test::PdfPrinter printer(dir.filePath("key.pdf"), 300);
    test::ScriptedDialogs dialogs;
    dialogs.Copies = 3;
    TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    // The page setup is shared by the whole program, so the test works on it and puts this copy
    // back at the end.
    const TPageSetupDialog kept = setup;
    setup.MarginLeft = 500;
    setup.MarginTop = 750;

    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    const QSize screenSize = key.KeyImage->Picture().size();
    // Running the dialog passes the three copies on to the printer; DrawKey(true) by itself does
    // not ask for them.
    ASSERT_TRUE(MainDialogs().PrintDialog()->Execute());
    key.DrawKey(true);

    ASSERT_EQ(PrinterDpiX, 300);
    // Margins are in thousandths of an inch: 500 is half an inch, or 150 dots at 300 dpi, before
    // the printer's own offset is taken into account.
    EXPECT_EQ(key.PrintedArea.x(), PageOrigin(500, PrintOffsetLeft, 300));
    EXPECT_EQ(key.PrintedArea.y(), PageOrigin(750, PrintOffsetTop, 300));
    // The key keeps its size on the screen: a screen pixel is 1/ScreenPixelsPerInch inch.
    const double scale = 300.0 / ScreenPixelsPerInch();
    EXPECT_EQ(key.PrintedArea.width(), static_cast<int>(Trunc(screenSize.width() * scale)));
    EXPECT_EQ(key.PrintedArea.height(), static_cast<int>(Trunc(screenSize.height() * scale)));
    // Back on the screen, notice gone.
    EXPECT_EQ(key.DrawTarget->GetCanvas(), &key.KeyCanvas());
    EXPECT_EQ(key.DrawTarget->GetXOffset(), 0);
    EXPECT_EQ(PrintSplashForm, nullptr);
    EXPECT_EQ(key.KeyImage->Picture().size(), screenSize);

    QFile pdf(dir.filePath("key.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The character after "/Page" is part of the search so that the document's "/Type /Pages" node
    // is not counted as a page.
    const int pages = bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ");
    // If the driver makes the copies, the program sends the page once; otherwise it has to draw it
    // three times.
    if (!PrintCopiesByDriver)
        EXPECT_EQ(pages, 3);
    else
        EXPECT_EQ(pages, 1);
    setup = kept;
}

// A key taller than the printable area is made smaller to fit it, keeping its shape.
TEST_F(KeyDock, AKeyLargerThanThePageIsFittedToIt)
{
    GridOnly();
    QTemporaryDir dir;
    test::PdfPrinter printer(dir.filePath("key.pdf"), 300);
    test::ScriptedDialogs dialogs;
    TPageSetupDialog& setup = MainDialogs().PageSetupDialog1;
    const TPageSetupDialog kept = setup;
    // One inch of paper between the margins.
    setup.MarginTop = 1000;
    setup.MarginBottom = setup.PageHeight - 2000;

    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    const QSize screenSize = key.KeyImage->Picture().size();
    ASSERT_GT(screenSize.height(), ScreenPixelsPerInch()) << "the key is taller than an inch";
    key.DrawKey(true);
    EXPECT_NEAR(key.PrintedArea.height(), PrintableHeight(), 1);
    // The width shrinks by the same factor as the height: a 200 by 400 picture on 300 printable
    // dots comes out 150 wide. One dot of tolerance covers the rounding.
    EXPECT_NEAR(key.PrintedArea.width(), double(screenSize.width()) / screenSize.height() * PrintableHeight(), 1);
    setup = kept;
}

TEST_F(KeyDock, PlacementComesFromAndGoesToTheStore)
{
    tWindowPlacement placement;
    placement.Left = 123;
    placement.Top = 77;
    placement.Width = 200;
    placement.Height = 300;
    // The placement is stored before the window is made, because the position is already expected
    // right after construction, before any drawing.
    RegObj->WriteWindow("Key", placement);
    GridOnly();
    TKeyDockFrm& key = OpenKey();
    EXPECT_EQ(key.pos(), QPoint(123, 77));
    key.move(210, 150);
    key.close();
    EXPECT_EQ(KeyDockFrm, nullptr);
    tWindowPlacement read;
    RegObj->ReadWindow("Key", read);
    EXPECT_EQ(read.Left, 210);
    EXPECT_EQ(read.Top, 150);
}

TEST_F(KeyDock, RightClickColourLastsUntilTheNextDrawing)
{
    GridOnly();
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    test::ScriptedDialogs dialogs;
    dialogs.Color = Sand;
    key.FormMouseDown(Qt::RightButton);
    EXPECT_EQ(key.PanelColour(), Sand);
    // The chosen colour belongs to the panel alone. The chart keeps its background, and the next
    // DrawKey takes the panel's colour from there again.
    EXPECT_EQ(chart->Background, Black);
    key.FormMouseDown(Qt::LeftButton);
    // The count is still 1 from the right click, so the left button opened no dialog.
    EXPECT_EQ(dialogs.Shown.size(), 1u);
    key.DrawKey(false);
    EXPECT_EQ(key.PanelColour(), Black);
}

// The key as the screen shows it: the picture's marks, captions and bars, and the panel's
// colour wherever the picture has the background's (also a right-click colour).
TEST_F(KeyDock, OnScreenTheKeyShowsItsPictureOnThePanelColour)
{
    GridOnly();
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    key.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&key));
    const QImage picture = key.KeyImage->Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const auto differences = [&](TColor Panel) {
        const QImage shown = key.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), picture.size());
        int n = 0;
        for (int y = 0; y < std::min(shown.height(), picture.height()); ++y)
            for (int x = 0; x < std::min(shown.width(), picture.width()); ++x) {
                const TColor drawn = PixelAt(picture, x, y);
                // Black is the chart's background here, so each black pixel of the picture must
                // show the panel's colour and every other pixel its own.
                n += PixelAt(shown, x, y) != (drawn == Black ? Panel : drawn);
            }
        return n;
    };
    // White marks and captions on the black background.
    int white = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 110; x < picture.width(); ++x)
            white += PixelAt(picture, x, y) == White;
    EXPECT_GT(white, 50) << "no captions beside the bars";
    EXPECT_EQ(differences(Black), 0);
    test::ScriptedDialogs dialogs;
    dialogs.Color = Sand;
    // Nothing is redrawn after the click: the picture stays the same and only the colour behind it
    // changes, so the old picture still serves for the comparison.
    key.FormMouseDown(Qt::RightButton);
    EXPECT_EQ(differences(Sand), 0);
}

// A key taller than the room below the main window (a laptop screen with a scale
// factor) is no taller than that room: its picture scrolls, all of it in reach.
TEST_F(KeyDock, AKeyTallerThanItsRoomScrollsInIt)
{
    GridOnly();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The main window takes all of the screen's height but 300 pixels, which leaves exactly that
    // much room below it.
    test::FixedScreen screen(test::StandardMetrics(area.width(), area.height()), area.top(), area.height() - 300);
    screen.FrameValue = QRect(area.left(), area.top(), area.width(), area.height() - 300);
    TKeyDockFrm& key = OpenKey();
    key.DrawKey(false);
    const int pictureHeight = key.KeyImage->Picture().height();
    ASSERT_GT(pictureHeight, 300);
    // The frame takes two borders of 3 and a caption of 19, 25 in all, so 275 pixels remain.
    EXPECT_EQ(key.height(), 300 - (2 * 3 + 19)) << "the room less the frame";
    key.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&key));
    const QScrollArea& scroll = *key.KeyScroll;
    // A scroll bar's maximum is the content's height less the visible height, so this sum equals
    // the picture's height only if its last row can be reached. The width check below makes sure
    // that the vertical bar does not cover part of the picture.
    EXPECT_EQ(scroll.viewport()->height() + scroll.verticalScrollBar()->maximum(), pictureHeight);
    EXPECT_EQ(scroll.viewport()->width(), key.KeyImage->Picture().width());
}

TEST_F(KeyDock, ActivationAndTheMapWindowsLink)
{
    GridOnly();
    int updates = 0;
    TMapFrm::Links.UpdateCommandButtons = [&] { ++updates; };
    InstallKeyWindowLinks();
    TKeyDockFrm& key = OpenKey();
    // The handler is called directly, so the test does not depend on the window system really
    // activating the window.
    key.FormActivate();
    EXPECT_EQ(forms->GetFormState(KeyFormSlot), 1);
    EXPECT_EQ(updates, 1);
    // The map window closes the key through this link, without calling the key window itself.
    TMapFrm::Links.CloseKeyWindow();
    EXPECT_EQ(KeyDockFrm, nullptr);
    EXPECT_EQ(forms->GetFormState(KeyFormSlot), 0);
    // Without a key window the link does nothing.
    TMapFrm::Links.CloseKeyWindow();
}

} // namespace

namespace {

TEST_F(KeyDock, DestroyedWithItsOwnerLeavesTheWindowList)
{
    GridOnly();
    auto owner = std::make_unique<QWidget>();
    // Qt deletes a child together with its owner and sends it no close event. The destructor
    // therefore has to store the placement, clear the global and reset the window list, work that
    // closing does in the other tests.
    KeyDockFrm = new TKeyDockFrm(owner.get());
    KeyDockFrm->FormActivate();
    // The window is moved after it opened, so finding 300, 200 in the store shows that the
    // position was written during destruction.
    KeyDockFrm->move(300, 200);
    owner.reset();
    EXPECT_EQ(KeyDockFrm, nullptr);
    EXPECT_EQ(forms->GetFormState(KeyFormSlot), 0);
    tWindowPlacement read;
    RegObj->ReadWindow("Key", read);
    EXPECT_EQ(read.Left, 300);
    EXPECT_EQ(read.Top, 200);
}

} // namespace
