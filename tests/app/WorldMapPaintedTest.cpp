// The whole world in every cylindrical projection chosen from the menu: every pixel of
// the map on screen shows the grid's colour for its place, up to both poles.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>

#include "ChartRoad.h"
#include "MenuDriver.h"
#include "core/uProjection.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "support/PdfPage.h"
#include "support/PdfPrinter.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

class WorldMapPainted : public ChartRoad {
protected:
    // Cell-centred values: the thinned cache's last row lies north of the South Pole.
    WorldMapPainted() { PixelRegisteredGrid = true; }
    void SetUp() override
    {
        // Only the grid on the map, in colours that differ from memory never written
        // (black), from the background and from the page (white).
        Settings().Write("Map", "Graticule Display", "FALSE");
        Settings().Write("Colours", "Colour Scheme", "3");
        ChartRoad::SetUp();
    }
};

TEST_F(WorldMapPainted, EveryProjectionPaintsTheMapToBothPoles)
{
    OpenMap(90, -90, -180, 180);
    window_->show();
    test::MenuDriver menu(*window_);
    for (const char* item : {"Mercator1", "Lambert1", "Miller1", "Equidistant1"}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(menu.Click({"Select1", "Projection1", item}));
        ASSERT_TRUE(MenuItems().Checked(item));
        const QRgb sea = MapPixel(15, -45);
        const QRgb land = MapPixel(15, 45);
        ASSERT_NE(sea, land);
        ASSERT_NE(qGray(sea), 0);
        const QImage shown = MapFrm->MapImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), MapFrm->MapImage->Picture().size());
        // Land north of the equator, sea south of it; the rows next to the equator may
        // show either.
        int northOff = 0, southOff = 0;
        for (int y = 0; y < shown.height(); ++y) {
            double lon = 0, lat = 0;
            CurrentProjection->ScreenToLatLon(0, y, lon, lat);
            if (std::abs(lat) < 2)
                continue;
            for (int x = 0; x < shown.width(); ++x)
                (lat > 0 ? northOff : southOff) += shown.pixel(x, y) != (lat > 0 ? land : sea);
        }
        EXPECT_EQ(northOff, 0);
        EXPECT_EQ(southOff, 0);
    }
    EXPECT_TRUE(messages_.Texts.empty());
}

// The printed page is drawn from the grid again, at the page's scale: its map too is
// sea down to its lowest row.
TEST_F(WorldMapPainted, ThePrintedMercatorMapIsPaintedToTheSouthPole)
{
    if (!test::PdfPageRenderable())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    OpenMap(90, -90, -180, 180, 2);
    window_->show();
    const QRgb sea = MapPixel(15, -45);
    test::ScriptedDialogs dialogs;
    QTemporaryDir out;
    const QString pdf = out.filePath("map.pdf");
    {
        test::PdfPrinter printer(pdf, 72);
        test::MenuDriver menu(*window_);
        ASSERT_TRUE(menu.Click({"File1", "Print1"}));
    }
    const QImage page = test::PdfPage(pdf, 72);
    ASSERT_FALSE(page.isNull());
    // The map: what is not the page's white, which the sea is not.
    const QRect map = test::Inked(page);
    ASSERT_GT(map.height(), 300);
    // Its southern third, a pixel in from its edges, is sea.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 12;
    };
    int off = 0;
    for (int y = map.bottom() - map.height() / 3; y < map.bottom(); ++y)
        for (int x = map.left() + 1; x < map.right(); ++x)
            off += !near(page.pixel(x, y), sea);
    EXPECT_EQ(off, 0);
    EXPECT_TRUE(messages_.Texts.empty());
}

} // namespace
} // namespace torva
