/*
 * Checks how chart settings pass between a tChartObj and the settings store through tRegObj.
 * Reading fills the chart, with defaults for entries that are absent or out of range; writing
 * stores what departs from them, along with the file names of the user data slots. Two kinds of
 * state live outside the chart: the menu marks, which the fixture installs, and the UserDataFiles
 * slots, which outlive a test and so are cleared by the tests that fill them. Most round trips
 * read into a second chart, so that its values can come only from the store.
 */
#include <gtest/gtest.h>

#include "core/uChart.h"
#include "core/uRegistry.h"
#include "core/uUserData.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "tests/core/ChartTestSupport.h"
#include "tests/support/TempSettings.h"

using namespace torva;

namespace {

struct ChartSettings : ::testing::Test {
    test::TempSettings store;
    test::ChartDepthFile file;
    InMemoryMenuItems items;
    std::unique_ptr<tRegObj> reg;
    ChartSettings()
    {
        InstallMenuItems(&items);
        // With this mark set, an unchanged chart writes no Automatic Redraw entry, which the test
        // of the slot file names relies on.
        items.SetChecked("AutoRedraw1", true);
        reg = std::make_unique<tRegObj>();
    }
    // The installed pointer refers to a member of this fixture, so it is withdrawn before the
    // members are destroyed.
    ~ChartSettings() override { InstallMenuItems(nullptr); }

    // A missing entry gives an empty optional, which equals no text, so comparing with a string
    // also proves that the entry exists.
    std::optional<std::string> Stored(const char* section, const char* name)
    {
        return Settings().Read(section, name);
    }
    void Store(const char* section, const char* name, const char* value)
    {
        Settings().Write(section, name, value);
    }
};

} // namespace

TEST_F(ChartSettings, EmptyStoreGivesTheDefaults)
{
    tChartObj c(file.path);
    reg->ReadChartSettings(c);
    EXPECT_EQ(c.Background, 0xFFFFFFu);
    EXPECT_EQ(c.Coastline, 0u);
    EXPECT_EQ(c.Land.Colour, 0x0000FFu);
    EXPECT_EQ(c.BathymetryOverlay.Colour, 0u);
    EXPECT_EQ(c.Unselected.Colour, 0xC0C0C0u);
    EXPECT_EQ(c.Trackline2.Colour, 0x0000FFu);
    EXPECT_EQ(c.Trackline3.Colour, 0x00FF00u);
    EXPECT_EQ(c.Trackline4.Colour, 0x00FFFFu);
    EXPECT_EQ(c.Trackline4.Style, 1);
    EXPECT_EQ(c.Feature1.Colour, 0xFFFFFFu);
    EXPECT_EQ(c.Feature1.Style, 3);
    EXPECT_EQ(c.FeatureName.Colour, 0xFFFFFFu);
    EXPECT_EQ(c.Feature2.Colour, 0x00FFFFu);
    EXPECT_EQ(c.Feature2.Style, 11);
    EXPECT_EQ(c.Feature3.Colour, 0x0000FFu);
    EXPECT_EQ(c.Feature3.Style, 26);
    // Slots count from 1, in the chart as in the names of the stored entries.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(c.UserData[i].Colour, 0x0000FFu);
        EXPECT_EQ(c.UserData[i].Style, 26);
        EXPECT_EQ(c.UserData[i].Visible, 0);
    }
    for (uint8_t f : c.FeatureType)
        EXPECT_EQ(f, 1);
    EXPECT_EQ(c.QueryContourLine.Colour, 0x0000FFu);
    EXPECT_EQ(c.QueryContourLine.Visible, 1);
    EXPECT_EQ(c.QueryContourText, 0x0000FFu);
    EXPECT_EQ(c.SeparateIceCodes, 1);
    // With nothing stored, the ice colours follow the coastline's; only entries 9 to 13 have style
    // 2.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(c.Ice[i].Colour, c.Coastline);
        EXPECT_EQ(c.Ice[i].Style, (i >= 9 && i <= 13) ? 2 : 0) << i;
    }
    EXPECT_EQ(c.Ice[14].Visible, 1);
    EXPECT_EQ(c.Ice[15].Visible, 1);
    EXPECT_EQ(c.DiscreteGradation, 0);
    EXPECT_EQ(c.DiscreteBand, 1000);
    EXPECT_EQ(c.Graticule.Colour, 0xC0C0C0u);
    EXPECT_EQ(c.Graticule.Visible, 1);
    EXPECT_EQ(c.Cursor, 0u);
    EXPECT_EQ(c.CursorBackground, 0xC0C0C0u);
    EXPECT_EQ(c.ColourScheme, 2);
    EXPECT_EQ(c.Reverse, 0);
    EXPECT_EQ(c.UseGlobalDepths, 0);
    EXPECT_TRUE(c.IsTORVA());
    EXPECT_FALSE(c.IsIBCM());
    EXPECT_EQ(c.UseTORVATracklines, 1);
    EXPECT_EQ(c.GraticuleFormat, 2);
    EXPECT_EQ(c.GraticuleFontSize, 8);
    EXPECT_EQ(c.UFNFontSize, 11);
    EXPECT_EQ(c.CursorOnMap, 0);
    EXPECT_EQ(c.CursorInCaption, 0);
    EXPECT_EQ(c.CursorOverlay, 1);
    EXPECT_EQ(c.CursorFormat, "DD");
    EXPECT_EQ(c.GridDataDisplay, 1);
    EXPECT_EQ(c.BathymetryDisplay, 0);
    EXPECT_EQ(c.CoastlineDisplay, 1);
    EXPECT_EQ(c.CoastlineResolution, 0);
    EXPECT_EQ(c.KeyDisplay, 1);
    EXPECT_EQ(c.DepthStyle, 1);
    EXPECT_EQ(c.Projection, 1);
}

TEST_F(ChartSettings, UnchangedChartWritesOnlyTheSlotFileNames)
{
    tChartObj c(file.path);
    reg->ReadChartSettings(c);
    reg->WriteChartSettings(c);
    const auto sections = Settings().Sections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0], "File");
    const auto values = Settings().Values("File");
    // The slot names are written even when empty, while every other setting still at its default
    // is left out.
    ASSERT_EQ(values.size(), 10u);
    // The entries must come in slot order; sorted as text, "User Data 10" would come straight
    // after "User Data 1".
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(values[i].first, "User Data " + std::to_string(i + 1));
        EXPECT_EQ(values[i].second, "");
    }
}

TEST_F(ChartSettings, RoundTrip)
{
    tChartObj a(file.path);
    // Reading first puts the defaults in place, so that the chart departs from them only in the
    // fields set below.
    reg->ReadChartSettings(a);
    a.Background = 0x123456;
    // Ice colours default to the coastline's, so this change must not pull the untouched Ice[4]
    // from 0 to 0x00FF00 at the next read.
    a.Coastline = 0x00FF00;
    a.Ice[3].Colour = 0xFF0000;
    a.Feature3.Style = 7;
    // Two switches far apart are cleared and the whole array is compared later, so an entry stored
    // under a neighbour's name would show.
    a.FeatureType[0] = 0;
    a.FeatureType[47] = 0;
    a.DiscreteGradation = 1;
    a.DiscreteBand = 250;
    a.ColourScheme = 5;
    a.SetIBCM();
    a.GraticuleFormat = 0;
    a.CursorOnMap = 1;
    a.CursorFormat = "DMS";
    // Projection 6, resolution 7 and colour scheme 5 are the highest values accepted: one more in
    // each, 7, 8 and 6, reads as the default in the range test below.
    a.Projection = 6;
    a.CoastlineResolution = 7;
    a.ProfileDistance = 1;
    a.Ice[15].Visible = 0;
    a.GraticuleEast = 1;
    reg->WriteChartSettings(a);

    tChartObj b(file.path);
    reg->ReadChartSettings(b);
    EXPECT_EQ(b.Background, 0x123456u);
    EXPECT_EQ(b.Coastline, 0x00FF00u);
    EXPECT_EQ(b.Ice[3].Colour, 0xFF0000u);
    EXPECT_EQ(b.Ice[4].Colour, 0u); // keeps its own colour once the coastline changed
    EXPECT_EQ(b.Feature3.Style, 7);
    EXPECT_EQ(b.FeatureType, a.FeatureType);
    EXPECT_EQ(b.DiscreteGradation, 1);
    EXPECT_EQ(b.DiscreteBand, 250);
    EXPECT_EQ(b.ColourScheme, 5);
    EXPECT_TRUE(b.IsIBCM());
    EXPECT_FALSE(b.IsTORVA());
    EXPECT_EQ(b.GraticuleFormat, 0);
    EXPECT_EQ(b.CursorOnMap, 1);
    EXPECT_EQ(b.CursorInCaption, 0);
    EXPECT_EQ(b.CursorFormat, "DMS");
    EXPECT_EQ(b.Projection, 6);
    EXPECT_EQ(b.CoastlineResolution, 7);
    EXPECT_EQ(b.ProfileDistance, 1);
    EXPECT_EQ(b.Ice[15].Visible, 0);
    EXPECT_EQ(b.GraticuleEast, 1);
    // A colour is stored as a dollar sign and eight hexadecimal digits, or by name where it has
    // one, as 0x00FF00 does.
    EXPECT_EQ(Stored("Colours", "Map Background"), "$00123456");
    EXPECT_EQ(Stored("Colours", "Coastline"), "clLime");
}

TEST_F(ChartSettings, PolarProjectionIsStoredButReadAsCylindrical)
{
    tChartObj c(file.path);
    // Unlike 6, which survives the round trip, 3 is written but not restored: reading puts 1 over
    // the 3 this same chart still holds.
    c.Projection = 3;
    reg->WriteChartSettings(c);
    EXPECT_EQ(Stored("Map", "Projection"), "3");
    reg->ReadChartSettings(c);
    EXPECT_EQ(c.Projection, 1);
}

TEST_F(ChartSettings, ChartSeriesTexts)
{
    tChartObj c(file.path);
    // The series name is matched without regard to case.
    Store("Map", "Use Charts", "ibcm");
    reg->ReadChartSettings(c);
    EXPECT_TRUE(c.IsIBCM());

    tChartObj d(file.path);
    // An unknown name selects neither series. It also stays in the store after SetTORVA and a
    // write, so the next read finds neither series again.
    Store("Map", "Use Charts", "Elsewhere");
    reg->ReadChartSettings(d);
    EXPECT_FALSE(d.IsTORVA() || d.IsIBCM());
    d.SetTORVA();
    reg->WriteChartSettings(d);
    EXPECT_EQ(Stored("Map", "Use Charts"), "Elsewhere");
}

TEST_F(ChartSettings, ColoursKeepTheirStoredFormUntilChanged)
{
    Store("Colours", "Graticule", "$00ABCDEF");
    tChartObj c(file.path);
    reg->ReadChartSettings(c);
    EXPECT_EQ(c.Graticule.Colour, 0xABCDEFu);
    // Only this colour changes, from its default 0xC0C0C0 to 0, and it is written by name; the
    // second chart shows that names are read as well as digits.
    c.CursorBackground = 0;
    reg->WriteChartSettings(c);
    EXPECT_EQ(Stored("Colours", "Graticule"), "$00ABCDEF");
    EXPECT_EQ(Stored("Colours", "Cursor Background"), "clBlack");
    tChartObj d(file.path);
    reg->ReadChartSettings(d);
    EXPECT_EQ(d.CursorBackground, 0u);
}

TEST_F(ChartSettings, EnumeratedValuesOutOfRangeReadAsDefaults)
{
    // Each entry is judged alone and falls back to its own default. 70000 and 300 do not fit in 16
    // and 8 bits, where they would wrap to 4464 and 44; the expected 1000 and 11 show that they
    // are refused instead. The 0 for User Data 1 lies below its range, not above it.
    const struct {
        const char* section;
        const char* name;
        const char* text;
    } stored[] = {{"Map", "Projection", "7"},          {"Map", "Coastline Resolution", "8"},
                  {"Colours", "Colour Scheme", "6"},   {"Depths", "Style", "4"},
                  {"Map", "Graticule Scale", "7"},     {"Styles", "Feature 1", "41"},
                  {"Styles", "Trackline 2", "6"},      {"Map", "Discrete Band", "70000"},
                  {"Map", "UFN Font Size", "300"},     {"Styles", "User Data 1", "0"}};
    for (const auto& s : stored)
        Store(s.section, s.name, s.text);
    tChartObj c(file.path);
    reg->ReadChartSettings(c);
    EXPECT_EQ(c.Projection, 1);
    EXPECT_EQ(c.CoastlineResolution, 0);
    EXPECT_EQ(c.ColourScheme, 2);
    EXPECT_EQ(c.DepthStyle, 1);
    EXPECT_EQ(c.GraticuleScale, 0);
    EXPECT_EQ(c.Feature1.Style, 3);
    EXPECT_EQ(c.Trackline2.Style, 0);
    EXPECT_EQ(c.DiscreteBand, 1000);
    EXPECT_EQ(c.UFNFontSize, 11);
    EXPECT_EQ(c.UserData[1].Style, 26);
}

TEST_F(ChartSettings, CursorTexts)
{
    tChartObj c(file.path);
    // Both texts are accepted in lower case; the format is held in capitals afterwards.
    Store("Map", "Cursor Display", "caption");
    Store("Map", "Cursor Format", "ddm");
    reg->ReadChartSettings(c);
    EXPECT_EQ(c.CursorInCaption, 1);
    EXPECT_EQ(c.CursorOnMap, 0);
    EXPECT_EQ(c.CursorFormat, "DDM");
    // With neither cursor flag set, OFF is written. An unknown format is written as DMS, although
    // an empty store reads as DD.
    c.CursorInCaption = 0;
    c.CursorFormat = "odd";
    reg->WriteChartSettings(c);
    EXPECT_EQ(Stored("Map", "Cursor Display"), "OFF");
    EXPECT_EQ(Stored("Map", "Cursor Format"), "DMS");
}

TEST_F(ChartSettings, AUserDataPathWhoseFileIsMissingStaysInTheSettings)
{
    tChartObj c(file.path);
    reg->ReadChartSettings(c);
    // The slot has no FileName, so the path kept here is what gets written; a file that is absent
    // for a while does not cost the user the setting.
    UserDataFiles[4]->MissingFileName = "/media/usb/points.txt";
    reg->WriteChartSettings(c);
    EXPECT_EQ(Stored("File", "User Data 4"), "/media/usb/points.txt");
    EXPECT_EQ(c.UserData[4].Visible, 0);
    // The slots are shared between tests: a path left here would break the check that all ten
    // names are empty.
    UserDataFiles[4]->MissingFileName.clear();
}

TEST_F(ChartSettings, UserDataSwitchesComeBackForSlotsWithAFile)
{
    tChartObj a(file.path);
    reg->ReadChartSettings(a);
    // Both switches are stored although neither slot has a file; the file matters only when they
    // are read back.
    a.UserData[2].Visible = 1;
    a.UserData[3].Visible = 1;
    a.UserData[2].Colour = 0x00FF00;
    a.UserData[2].Style = 5;
    reg->WriteChartSettings(a);
    EXPECT_EQ(Stored("Map", "User Data 2"), "TRUE");

    // The name is set after the write, so the stored path is still empty: the reader goes by the
    // slot's FileName, and slot 2 is shown while slot 3 stays off.
    UserDataFiles[2]->FileName = "/data/points.txt";
    tChartObj b(file.path);
    reg->ReadChartSettings(b);
    EXPECT_EQ(b.UserData[2].Visible, 1);
    EXPECT_EQ(b.UserData[3].Visible, 0); // no file in slot 3
    // Reading also hands the chart's colour and style to the slot, where the style becomes Symbol.
    EXPECT_EQ(UserDataFiles[2]->Colour, 0x00FF00u);
    EXPECT_EQ(UserDataFiles[2]->Symbol, 5);
    UserDataFiles[2]->FileName.clear();
}

TEST_F(ChartSettings, AutomaticRedrawIsWrittenFromItsMenuMark)
{
    tChartObj c(file.path);
    reg->ReadChartSettings(c);
    // The chart is not touched: the writer takes this setting from the menu mark itself, so the
    // mark must be current when it is called.
    items.SetChecked("AutoRedraw1", false);
    reg->WriteChartSettings(c);
    EXPECT_EQ(Stored("Map", "Automatic Redraw"), "FALSE");
}
