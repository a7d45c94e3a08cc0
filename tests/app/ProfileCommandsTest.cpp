// The main window's side of the profile window: Map > Profile, the profile options,
// the redraw's and the map window's links, and the File commands on a front-most
// profile window.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTemporaryDir>

#include "MainWithMap.h"
#include "core/FormList.h"
#include "core/uChart.h"
#include "mapview/MapLayers.h"
#include "mapview/frmProfile.h"
#include "mapview/uProfile.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "support/ScriptedDialogs.h"

namespace torva {
namespace {

using ProfileCommands = test::MainWithMap;

// One command both opens and closes: the first call creates the window, checks the item and gives
// the map a cursor, and the second undoes all three and leaves ProfileLine null.
TEST_F(ProfileCommands, Profile1OpensTheWindowAndClosingItEndsTheTool)
{
    IMenuItems& items = MenuItems();
    window_->Profile1Click(nullptr);
    ASSERT_NE(ProfileFrm, nullptr);
    EXPECT_TRUE(items.Checked("Profile1"));
    EXPECT_TRUE(ProfileFrm->isVisible());
    // Qt sets this attribute while a widget has a cursor of its own and clears it on unsetCursor,
    // so it shows the tool's state whatever the cursor's shape.
    EXPECT_TRUE(MapFrm->MapImage->testAttribute(Qt::WA_SetCursor));
    ProfileLine = new tProfileObj;
    ProfileLine->AddPoint(10, 10);

    window_->Profile1Click(nullptr);
    // Qt carries out a deleteLater from the event loop, which does not run here, so pending
    // deletions are sent by hand before ProfileFrm is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ProfileFrm, nullptr);
    EXPECT_EQ(ProfileLine, nullptr);
    EXPECT_FALSE(items.Checked("Profile1"));
    EXPECT_FALSE(MapFrm->MapImage->testAttribute(Qt::WA_SetCursor));
}

TEST_F(ProfileCommands, OptionsInvertTheItemAndTheFlagIndependently)
{
    struct Option {
        void (TMainFrm::*Handler)(QObject*);
        const char* Item;
        uint8_t tChartObj::*Flag;
    } options[] = {{&TMainFrm::SeaLevel1Click, "SeaLevel1", &tChartObj::ProfileSeaLevel},
                   {&TMainFrm::Waypoints1Click, "Waypoints1", &tChartObj::ProfileWaypoint},
                   {&TMainFrm::ProfileDistanceClick, "ProfileDistance", &tChartObj::ProfileDistance}};
    window_->Profile1Click(nullptr);
    for (const Option& o : options) {
        // Item and flag start out of step, unchecked and 1. Inverting each gives checked and 0; a
        // handler that copied one to the other would leave them equal.
        MenuItems().SetChecked(o.Item, false);
        CurrentChart->*o.Flag = 1;
        (window_.get()->*o.Handler)(nullptr);
        EXPECT_TRUE(MenuItems().Checked(o.Item)) << o.Item;
        EXPECT_EQ(CurrentChart->*o.Flag, 0) << o.Item;
        ASSERT_NE(ProfileFrm, nullptr);
        EXPECT_TRUE(ProfileFrm->isVisible()) << o.Item;
    }
    // Without a profile window the options still switch.
    CloseProfileWindow();
    // The loop left SeaLevel1 checked with its flag at 0, so one more click gives unchecked and 1.
    window_->SeaLevel1Click(nullptr);
    EXPECT_FALSE(MenuItems().Checked("SeaLevel1"));
    EXPECT_EQ(CurrentChart->ProfileSeaLevel, 1);
}

TEST_F(ProfileCommands, StartUpFillsTheRedrawAndMapLinks)
{
    // The links are asserted before they are called below, so one that is not set ends the test
    // here.
    ASSERT_TRUE(TMapFrm::Links.CloseProfileWindow);
    ASSERT_TRUE(MapLayers().RedrawProfile);
    ASSERT_TRUE(MapLayers().ProfileLinePoints);
    EXPECT_TRUE(MapLayers().ProfileLinePoints().empty());
    window_->Profile1Click(nullptr);
    ProfileLine = new tProfileObj;
    ProfileLine->AddPoint(-5, 1);
    ProfileLine->AddPoint(5, 2);
    const std::vector<QPointF> points = MapLayers().ProfileLinePoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], QPointF(5, 2));
    MapLayers().RedrawProfile(*MapFrm);
    // ProfileFrm must be null as soon as this link returns; no deferred deletion is sent first,
    // unlike after Profile1Click.
    TMapFrm::Links.CloseProfileWindow();
    EXPECT_EQ(ProfileFrm, nullptr);
    EXPECT_EQ(ProfileLine, nullptr);
}

TEST_F(ProfileCommands, FileCommandsActOnAFrontMostProfileWindow)
{
    window_->Profile1Click(nullptr);
    ASSERT_NE(ProfileFrm, nullptr);
    // State 1 marks the profile as the front window directly, without waiting for the window
    // system to activate it.
    FormListObj->SetFormState(ProfileFormSlot, 1);
    QTemporaryDir dir;
    test::ScriptedDialogs dialogs;
    dialogs.FileName = dir.filePath("profile").toStdString();
    window_->SaveAs1Click(nullptr);
    // The name was given without an extension, so the save has to add ".bmp"; QImage is null if
    // the file is absent or unreadable.
    EXPECT_FALSE(QImage(dir.filePath("profile.bmp")).isNull());
    // Emptied first, so that an image already there cannot pass for the copy.
    QApplication::clipboard()->clear();
    window_->CopyToClipboard1Click(nullptr);
    EXPECT_EQ(QApplication::clipboard()->image().size(), ProfileFrm->ProfileImage->Picture().size());
}

} // namespace
} // namespace torva
