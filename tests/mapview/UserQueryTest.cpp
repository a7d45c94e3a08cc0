// The map window's query of the user's own point files: the nearest point's label in
// the map window's answer panel.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

#include "MapWorld.h"
#include "core/uRectProj.h"
#include "core/uUserData.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapUserQuery.h"
#include "platform/MenuItems.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

using namespace torva;

namespace {

// A map window of a 20 x 10 degree area under the equidistant cylindrical projection,
// and user data files 1 and 2.
struct UserQuery : ::testing::Test {
    test::MapWorld world;
    std::unique_ptr<TMapFrm> map;
    QTemporaryDir tempDir;
    std::string dir = tempDir.path().toStdString();

    void SetUp() override
    {
        SetSystemDecimalSeparator('.');
        world.UseArea(1, std::make_unique<tRectProjObj>(), 0, 0, 20, 10);
        map = std::make_unique<TMapFrm>();
        MapFrm = map.get();
        map->SetMapSize();
    }
    void TearDown() override
    {
        for (int slot : {1, 2})
            UserDataFiles[size_t(slot)]->FileName.clear();
        map.reset();
        MapFrm = nullptr;
        SetSystemDecimalSeparator(0);
    }
    void UseFile(int Slot, const std::string& Text)
    {
        const std::string path = dir + "/user" + std::to_string(Slot) + ".txt";
        std::ofstream(path, std::ios::binary) << Text;
        UserDataFiles[size_t(Slot)]->FileName = path;
    }
    QPoint Pixel(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        return {x, y};
    }
    std::string PanelText()
    {
        auto* label = qobject_cast<QLabel*>(map->QueryPanel);
        return label ? FromQString(label->text()) : "(no panel)";
    }
};

TEST_F(UserQuery, TheNearestPointAnswersAndTiesGoToTheEarlierLine)
{
    // Two points the same distance either side of the click, a nearer one outside
    // the area.
    UseFile(1, "5 N 4 E First\n5 N 8 E Second\n5 N 25 E Outside\n");
    map->MousePoint = Pixel(6, 5);
    QueryUserData(*map, 1);
    ASSERT_NE(map->QueryPanel, nullptr);
    EXPECT_EQ(PanelText(), "First");
    EXPECT_FALSE(map->QueryPanel->isHidden());
    EXPECT_EQ(map->QueryPanel->parentWidget(), map.get());

    // However far the click, the nearest point of the area answers.
    map->MousePoint = Pixel(19, 9);
    QueryUserData(*map, 1);
    EXPECT_EQ(PanelText(), "Second");
}

TEST_F(UserQuery, TheSecondFileReplacesTheFirstAnswerInTheSamePanel)
{
    UseFile(1, "5 N 4 E First\n");
    UseFile(2, "2 N 2 E Other\n");
    map->MousePoint = Pixel(3, 3);
    QueryUserData(*map, 1);
    QWidget* panel = map->QueryPanel;
    QueryUserData(*map, 2);
    EXPECT_EQ(map->QueryPanel, panel);
    EXPECT_EQ(PanelText(), "Other");
}

TEST_F(UserQuery, NoPointInTheAreaGivesNoAnswer)
{
    UseFile(1, "5 N 40 E Away\n");
    map->MousePoint = Pixel(10, 5);
    QueryUserData(*map, 1);
    EXPECT_EQ(map->QueryPanel, nullptr) << "no panel for no answer";

    // Another file's answer stays in its panel.
    UseFile(2, "2 N 2 E Other\n");
    QueryUserData(*map, 2);
    QueryUserData(*map, 1);
    EXPECT_EQ(PanelText(), "Other");
    EXPECT_FALSE(map->QueryPanel->isHidden());
}

TEST_F(UserQuery, FreeSlotsMissingFilesAndBadSlots)
{
    QueryUserData(*map, 3); // a free slot: nothing
    EXPECT_EQ(map->QueryPanel, nullptr);
    UserDataFiles[1]->FileName = dir + "/missing.txt";
    EXPECT_THROW(QueryUserData(*map, 1), EInOutError);
    EXPECT_EQ(map->QueryPanel, nullptr);
    EXPECT_THROW(QueryUserData(*map, 11), ERangeError);
}

} // namespace
