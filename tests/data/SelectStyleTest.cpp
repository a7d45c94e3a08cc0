// Which code groups are drawn and with which pen.
#include <gtest/gtest.h>

#include "data/uVector.h"
#include "support/MessageRecorder.h"
#include "VectorTestWorld.h"

namespace torva {
namespace {

using test::VectorTestWorld;

// A reader whose open tile has the given group codes (no file needed to select).
struct Groups : tPlotVectorClass {
    explicit Groups(std::initializer_list<int32_t> codes, bool special = false)
    {
        for (int32_t code : codes) Codes[static_cast<size_t>(GroupCount++)] = code;
        IsSpecial = special ? 1 : 0;
    }
    // Selects group g with the whole table (depths and ice) searched.
    bool Select(int g, bool includeCoast = true)
    {
        return SelectStyle(static_cast<uint8_t>(g), static_cast<uint8_t>(CurrentChart->Depths->Count()),
                           includeCoast);
    }
};

struct World : VectorTestWorld {
    World() : VectorTestWorld(-10, 50, 0, 60, 100, 100)
    {
        CurrentChart->BathymetryDisplay = 1;
        for (int k = 0; k <= CurrentChart->Depths->Count(); ++k) {
            Entry(k).Colour = 0x100 + k;
            Entry(k).PenStyle = k % 3;
        }
        for (int i = 1; i <= 15; ++i) {
            CurrentChart->Ice[i].Colour = 0x10000 * i;
            CurrentChart->Ice[i].Style = static_cast<uint8_t>(i % 5);
        }
    }
};

TEST(SelectStyle, DepthContoursAndTheCoastline)
{
    World world;
    Groups g({0, 200, 1000, 2000, 4000});
    EXPECT_TRUE(g.Select(0));
    EXPECT_EQ(g.PenColour, 0x100u);
    EXPECT_TRUE(g.Select(1));
    EXPECT_EQ(g.PenColour, 0x101u);
    EXPECT_EQ(g.PenStyle, 1);
    EXPECT_EQ(world.Entry(1).InUse, 1);
    EXPECT_FALSE(g.Select(2));  // 1000 is not enabled
    EXPECT_EQ(world.Entry(2).InUse, 0);
    EXPECT_FALSE(g.Select(4));  // 4000 is not in the table
    EXPECT_FALSE(g.Select(0, false));  // the coastline only with IncludeCoast

    CurrentChart->BathymetryDisplay = 0;
    EXPECT_FALSE(g.Select(1));
    EXPECT_TRUE(g.Select(0));
}

TEST(SelectStyle, UnselectedLayerAndOverlay)
{
    World world;
    Groups g({0, 200, 1000});
    CurrentChart->Unselected = {};
    CurrentChart->Unselected.Visible = 1;
    CurrentChart->Unselected.Colour = 0xAAAAAA;
    EXPECT_TRUE(g.Select(2));
    EXPECT_EQ(g.PenColour, 0xAAAAAAu);
    EXPECT_EQ(g.UnselectedPen, 1);
    EXPECT_EQ(g.DrawUnselected(), 1);
    EXPECT_EQ(world.Entry(2).InUse, 0);  // drawn, but not in use
    EXPECT_TRUE(g.Select(1));
    EXPECT_EQ(g.UnselectedPen, 0);

    CurrentChart->BathymetryOverlay.Visible = 1;
    CurrentChart->BathymetryOverlay.Colour = 0x555555;
    CurrentChart->BathymetryOverlay.Style = 2;
    EXPECT_TRUE(g.Select(1));
    EXPECT_EQ(g.PenColour, 0x555555u);
    EXPECT_EQ(g.PenStyle, 2);
    EXPECT_TRUE(g.Select(0));  // the coastline keeps its own colour
    EXPECT_EQ(g.PenColour, 0x100u);
}

TEST(SelectStyle, IceCodesUnderTheirGroups)
{
    World world;
    Groups g({22010, 22030, 22050});
    // Grouped: group 1 in Ice[14], group 2 in Ice[15], each only while visible.
    CurrentChart->Ice[14].Visible = 1;
    CurrentChart->Ice[15].Visible = 0;
    EXPECT_TRUE(g.Select(0));
    EXPECT_EQ(g.PenColour, 0x10000u * 14);
    EXPECT_FALSE(g.Select(1));
    EXPECT_FALSE(g.Select(2));
    CurrentChart->Ice[15].Visible = 1;
    EXPECT_TRUE(g.Select(2));
    EXPECT_EQ(g.PenColour, 0x10000u * 15);
    // Separate: each code its own layer (22030 is the ninth).
    CurrentChart->SeparateIceCodes = 1;
    EXPECT_TRUE(g.Select(0));
    EXPECT_EQ(g.PenColour, 0x10000u * 1);
    EXPECT_TRUE(g.Select(1));
    EXPECT_EQ(g.PenColour, 0x10000u * 9);
    // Ice only where the coastline may be drawn, and not among the depth codes.
    EXPECT_FALSE(g.Select(0, false));
    EXPECT_FALSE(g.SelectStyle(0, static_cast<uint8_t>(CurrentChart->Depths->DepthCount), true));
}

TEST(SelectStyle, TracklineTiles)
{
    World world;
    Groups g({22222, 22223, 22224, 500}, true);
    CurrentChart->Trackline2.Visible = 1;
    CurrentChart->Trackline2.Colour = 0x0000AA;
    CurrentChart->Trackline3.Visible = 0;
    CurrentChart->Trackline4.Visible = 1;
    SpecialSetSeen.Clear();
    EXPECT_TRUE(g.Select(0));
    EXPECT_EQ(g.PenColour, 0x0000AAu);
    EXPECT_FALSE(g.Select(1));
    EXPECT_EQ(SpecialSetSeen[22223], 1);
    EXPECT_TRUE(g.Select(2));
    CurrentChart->SetIBCM();
    EXPECT_FALSE(g.Select(0));
    EXPECT_FALSE(g.Select(2));
    test::MessageRecorder messages;
    EXPECT_FALSE(g.Select(3));
    EXPECT_EQ(messages.Texts, std::vector<std::string>{"Invalid TrackLine Code [Depth_To_Be_Plotted] : 500"});
}

}  // namespace
}  // namespace torva
