// Map > Query > Carter's Tables and Survey Boxes: the tools' objects, check marks,
// cursors and the caption.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include "MainWithMap.h"
#include "app/MainForm.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "data/uCarter.h"
#include "data/uSurvey.h"
#include "mapview/ToolCursors.h"
#include "mapview/frmMap.h"
#include "platform/Cursors.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"

namespace torva {
namespace {

class CarterSurveyCommands : public test::MainWithMap {
protected:
    // A click on the item: its handler with the item as Sender.
    void Click(const char* item)
    {
        if (std::string(item) == "Carter1")
            window_->Carter1Click(window_->Item(item));
        else
            window_->SearchSurveyClick(window_->Item(item));
    }
    bool MapCursorIs(int slot) const
    {
        return MapFrm->MapImage->cursor().pixmap().toImage() == ScreenCursor(slot).pixmap().toImage() &&
               MapFrm->MapImage->testAttribute(Qt::WA_SetCursor);
    }
};

} // namespace

TEST_F(CarterSurveyCommands, CarterToolLoadsTheTablesAndTakesTheCaption)
{
    IMenuItems& items = MenuItems();
    items.SetChecked("CurPosCaption", true);
    items.SetDown("CurPosSpdBtn", true);
    CurrentChart->CursorInCaption = 1;

    Click("Carter1");
    ASSERT_NE(CarterObj, nullptr);
    EXPECT_TRUE(items.Checked("Carter1"));
    // The tables are missing: the loader says so, the tool stays on.
    EXPECT_EQ(messages_.Texts, (std::vector<std::string>{"File not found " + RegObj->CarterIndexFile,
                                                         "File not found " + RegObj->CarterDataFile}));
    EXPECT_EQ(CarterObj->EnteredDepth, 99999);
    EXPECT_FALSE(items.Checked("CurPosCaption"));
    EXPECT_FALSE(items.Down("CurPosSpdBtn"));
    EXPECT_EQ(CurrentChart->CursorInCaption, 0);
    EXPECT_TRUE(MapCursorIs(crCarter));

    MapFrm->setWindowTitle("Uncorrected depth = ...");
    Click("Carter1");
    EXPECT_EQ(CarterObj, nullptr);
    EXPECT_FALSE(items.Checked("Carter1"));
    EXPECT_EQ(MapFrm->windowTitle(), QCoreApplication::applicationName());
    EXPECT_FALSE(MapFrm->MapImage->testAttribute(Qt::WA_SetCursor));
}

TEST_F(CarterSurveyCommands, SurveyToolEndsTheOtherToolsAndGoesWithTheMap)
{
    IMenuItems& items = MenuItems();
    Click("Carter1");
    ASSERT_NE(CarterObj, nullptr);

    Click("SearchSurvey");
    ASSERT_NE(SurveyObj, nullptr);
    EXPECT_EQ(SurveyObj->SurveyFile, RegObj->SurveyAreaFile);
    EXPECT_TRUE(items.Checked("SearchSurvey"));
    EXPECT_TRUE(MapCursorIs(crQuery));
    // Choosing it ended the Carter tool.
    EXPECT_EQ(CarterObj, nullptr);
    EXPECT_FALSE(items.Checked("Carter1"));

    // Off, then on again.
    Click("SearchSurvey");
    EXPECT_EQ(SurveyObj, nullptr);
    EXPECT_FALSE(items.Checked("SearchSurvey"));
    Click("SearchSurvey");
    ASSERT_NE(SurveyObj, nullptr);

    // Choosing the Carter tool ends the survey tool.
    Click("Carter1");
    EXPECT_EQ(SurveyObj, nullptr);
    EXPECT_FALSE(items.Checked("SearchSurvey"));
    Click("Carter1");

    // Closing the map window frees the survey object and ends the tool.
    Click("SearchSurvey");
    MapFrm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SurveyObj, nullptr);
    EXPECT_FALSE(items.Checked("SearchSurvey"));
}

} // namespace torva
