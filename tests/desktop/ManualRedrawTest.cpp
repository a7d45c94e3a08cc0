// With automatic redraw off, the chart dialog's OK leaves the map to the Redraw button:
// the map it draws is the map the OK draws with automatic redraw on, in the stored
// colour scheme and contour style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include <X11/keysym.h>

#include "OnADesktop.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "data/uVectorTile.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "vectile/VecTileWriter.h"

namespace torva::test {
namespace {

class ManualRedraw : public OnADesktop {
protected:
    void SetUp() override
    {
        // Black & White, reversed, dashed contours, no key; a 2000 m contour in the sea
        // south of the equator.
        Settings().Write("Map", "Automatic Redraw", "FALSE");
        Settings().Write("Colours", "Colour Scheme", "5");
        Settings().Write("Colours", "Reverse", "TRUE");
        Settings().Write("Depths", "Style", "2");
        Settings().Write("Map", "Bathymetry Display", "TRUE");
        Settings().Write("Map", "Key Display", "FALSE");
        vectile::VecTileWriter tile = vectile::VecTileWriter::ForTile(0, -3);
        tile.AddLine(2000, {{-25, 1}, {-25, 9}, {-21, 9}});
        QDir(QString::fromStdString(program_)).mkpath("Atlas/Vector/Qel_Con");
        tile.Save(program_ + "Atlas/Vector/Qel_Con/" + VectorTileName(0, -3) + ".VEC");

        // The chart dialog, the first at the start, is given an area and confirmed
        // with Return once it is in front.
        ExecuteChartDialog = [this](TSelectFrm& Dialog) {
            ++dialogs_;
            Dialog.SetArea(-10, -40, -20, 20);
            AnswerInItsLoop(Dialog, "Return in the chart dialog",
                            [this, &Dialog] { return TypeInto(Dialog, {XK_Return}); });
            return RunChartDialogModal(Dialog);
        };
        mapAtStart_ = false;
        OnADesktop::SetUp();
    }
    void TearDown() override
    {
        OnADesktop::TearDown();
        ExecuteChartDialog = RunChartDialogModal;
    }

    // The map as it is on the screen once its redraw is over.
    QImage ShownMap()
    {
        EXPECT_TRUE(Settled([] { return MapFrm != nullptr && MapFrm->isVisible() && !MapFrm->Redrawing; }));
        return MapFrm != nullptr ? MapFrm->MapImage->grab().toImage() : QImage();
    }
};

TEST_F(ManualRedraw, TheRedrawAfterOkDrawsTheMapOkDrawsWithAutomaticRedrawOn)
{
    // The start's chart dialog confirmed: the map waits for the Redraw button.
    const auto pending = [this] {
        return dialogs_ == 1 && SelectFrm == nullptr && MenuItems().Bold("btnRedraw") &&
               window_->Control("btnRedraw")->isVisible();
    };
    ASSERT_TRUE(Settled(pending));
    ASSERT_EQ(MapFrm, nullptr);
    ASSERT_TRUE(ClickOn(*window_->Control("btnRedraw")));
    const QImage redrawn = ShownMap();
    ASSERT_FALSE(MenuItems().Bold("btnRedraw"));

    // Display > Auto Redraw on, then Select > Chart Definition, the same area, OK.
    const auto menuOpen = [this](const char* Name) {
        return [this, Name] { return QApplication::activePopupWidget() == window_->Submenu(Name); };
    };
    desktop_.Activate(Id(window_.get()));
    ASSERT_TRUE(Settled([this] { return desktop_.Active() == Id(window_.get()); }));
    ASSERT_TRUE(TypeInto(*window_, {XK_Alt_L, XK_d}));
    ASSERT_TRUE(Settled(menuOpen("Display1")));
    ASSERT_TRUE(TypeInto(*window_, {XK_a}));
    ASSERT_TRUE(Settled([] { return MenuItems().Checked("AutoRedraw1"); }));
    ASSERT_TRUE(TypeInto(*window_, {XK_Alt_L, XK_s}));
    ASSERT_TRUE(Settled(menuOpen("Select1")));
    ASSERT_TRUE(TypeInto(*window_, {XK_h}));
    ASSERT_TRUE(Settled([this] { return dialogs_ == 2 && SelectFrm == nullptr; }));
    const QImage drawn = ShownMap();

    ASSERT_EQ(redrawn.size(), drawn.size());
    int differences = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differences += redrawn.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differences, 0);
}

} // namespace
} // namespace torva::test
