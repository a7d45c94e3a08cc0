/*
 * Exercises how tRegObj carries options between the settings store and the running program.
 * ReadOptions turns stored text, or a default where nothing usable is stored, into menu marks, the
 * overlap caption, the bold font and GriddedFile; WriteOptions goes the other way and leaves out
 * values that match the defaults in an empty store. ReadExport and WriteExport do the same for a
 * tExport record passed in by the caller. Each test gets a fresh fixture, and most store or change
 * something, call the reader or writer, then look at the other side.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/uExportSettings.h"
#include "core/uRegistry.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "platform/Settings.h"
#include "support/TempSettings.h"

namespace torva {
namespace {

// A store on an empty settings file, menu items and a main window of its own.
class OptionsSettings : public ::testing::Test {
protected:
    // The menu items and main window are installed before tRegObj is made, so they are in place
    // for anything it does. The font starts out not bold, so a bold font later on must come from
    // ReadOptions.
    OptionsSettings()
    {
        InstallMenuItems(&items);
        InstallMainFrm(&frm);
        frm.FontValue.setBold(false);
        reg = std::make_unique<tRegObj>();
    }
    // The installed pointers refer to members of this fixture, so they are cleared here, before
    // the members themselves are destroyed. Members go in reverse order: reg first, the settings
    // file last.
    ~OptionsSettings() override
    {
        InstallMainFrm(nullptr);
        InstallMenuItems(nullptr);
    }

    void Store(const std::string& section, const std::string& name, const std::string& value)
    {
        Settings().Write(section, name, value);
    }
    std::optional<std::string> Stored(const std::string& section, const std::string& name)
    {
        return Settings().Read(section, name);
    }
    // Counting a section's values shows that nothing extra was stored, which reading single names
    // cannot show.
    size_t StoredCount(const std::string& section) { return Settings().Values(section).size(); }

    test::TempSettings settings;
    InMemoryMenuItems items;
    FixedMainFrm frm;
    std::unique_ptr<tRegObj> reg;
};

TEST_F(OptionsSettings, EmptyStoreGivesTheDefaultOptions)
{
    // A wrong name is put in first, so the default below has to be assigned by ReadOptions and
    // cannot be a leftover.
    reg->GriddedFile = "Other.nc";
    reg->ReadOptions();
    EXPECT_EQ(reg->GriddedFile, "TORVA_08.nc");
    for (const char* item : {"ToolBar", "Fastredraw1", "FittoScreen1", "AutoRedraw1", "RoundView1", "BoxShapeChange"})
        EXPECT_TRUE(items.Checked(item)) << item;
    for (const char* item : {"BoldText1", "SquareView1", "BoxShapeFixed", "ZoomOnCursor"})
        EXPECT_FALSE(items.Checked(item)) << item;
    // The number is padded with blanks to three places: 0 gives "  0" and 10 gives " 10".
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [  0%]");
    EXPECT_FALSE(frm.FontValue.bold());
}

TEST_F(OptionsSettings, WriterStoresOnlyWhatDiffersFromTheDefaults)
{
    // Reading first brings the menu to the defaults. The writer then finds no difference, and all
    // four sections stay empty.
    reg->ReadOptions();
    reg->WriteOptions();
    for (const char* section : {"File", "Map", "Magnify", "Zoom"})
        EXPECT_EQ(StoredCount(section), 0u) << section;

    // Each control is moved away from its default. Clearing BoxShapeChange and marking
    // ZoomOnCursor together make one change, the zoom shape.
    items.SetChecked("ToolBar", false);
    items.SetChecked("BoldText1", true);
    items.SetCaption("Overlap1", "&Overlap [ 10%]");
    items.SetChecked("RoundView1", false);
    items.SetChecked("BoxShapeChange", false);
    items.SetChecked("ZoomOnCursor", true);
    reg->GriddedFile = "TORVA_08_30s.nc";
    reg->WriteOptions();
    EXPECT_EQ(Stored("File", "Gridded"), "TORVA_08_30s.nc");
    EXPECT_EQ(Stored("Map", "Toolbar"), "FALSE");
    EXPECT_EQ(Stored("Map", "Bold Text"), "TRUE");
    EXPECT_EQ(Stored("Map", "Overlap"), "10");
    EXPECT_EQ(Stored("Magnify", "Round"), "FALSE");
    EXPECT_EQ(Stored("Zoom", "Shape"), "CENTRE");
    // The three are Toolbar, Bold Text and Overlap; a fourth would mean that an unchanged option
    // had been stored too.
    EXPECT_EQ(StoredCount("Map"), 3u);

    // Read back in a later run, then written again unchanged: nothing moves.
    InMemoryMenuItems later;
    // A new set of menu items stands in for a new start of the program, so the marks below can
    // come only from the store.
    InstallMenuItems(&later);
    reg->ReadOptions();
    EXPECT_FALSE(later.Checked("ToolBar"));
    EXPECT_TRUE(later.Checked("BoldText1"));
    EXPECT_TRUE(frm.FontValue.bold());
    EXPECT_EQ(later.Caption("Overlap1"), "&Overlap [ 10%]");
    // Only Round is stored, as FALSE; the reader marks SquareView1 as its opposite.
    EXPECT_TRUE(later.Checked("SquareView1"));
    EXPECT_TRUE(later.Checked("ZoomOnCursor"));
    EXPECT_EQ(reg->GriddedFile, "TORVA_08_30s.nc");

    // Checking the zoom box defined during zoom writes "CHANGE".
    later.SetChecked("ZoomOnCursor", false);
    later.SetChecked("BoxShapeChange", true);
    reg->WriteOptions();
    // CHANGE is the default, yet it is written because the store still holds CENTRE. Leaving it
    // out would bring the old shape back at the next read.
    EXPECT_EQ(Stored("Zoom", "Shape"), "CHANGE");
    EXPECT_EQ(StoredCount("Map"), 3u);
}

TEST_F(OptionsSettings, StoredShapeChoosesOneZoomBoxItem)
{
    struct Case {
        const char* stored;
        const char* checked;
    };
    // All cases run on the same store and menu, so each read must also clear the mark left by the
    // case before. Case does not matter, and a text that is not recognised falls to ZoomOnCursor.
    for (const Case& c : {Case{"FIXED", "BoxShapeFixed"}, Case{"fixed", "BoxShapeFixed"},
                          Case{"CENTRE", "ZoomOnCursor"}, Case{"anything", "ZoomOnCursor"},
                          Case{"change", "BoxShapeChange"}}) {
        Store("Zoom", "Shape", c.stored);
        reg->ReadOptions();
        for (const char* item : {"BoxShapeChange", "BoxShapeFixed", "ZoomOnCursor"})
            EXPECT_EQ(items.Checked(item), std::string(item) == c.checked) << c.stored << " " << item;
        // The writer compares in upper case: a stored text that means the same stays.
        reg->WriteOptions();
        // "anything" is not the upper-case form of any shape, so the writer replaces it with
        // CENTRE, the shape it was read as. "fixed" and "change" keep their lower-case spelling.
        const std::string expected = std::string(c.stored) == "anything" ? "CENTRE" : c.stored;
        EXPECT_EQ(Stored("Zoom", "Shape"), expected);
    }
}

// One stored value has two effects, the menu mark and the main window's font, and both must follow
// it whatever its case.
TEST_F(OptionsSettings, LowerCaseBoldTextSetsTheMarkAndTheBoldFont)
{
    Store("Map", "Bold Text", "true");
    reg->ReadOptions();
    EXPECT_TRUE(items.Checked("BoldText1"));
    EXPECT_TRUE(frm.FontValue.bold());
}

TEST_F(OptionsSettings, UnreadableOverlapReadsAsZero)
{
    // No digits, no text at all, and a number too large for 32 bits, whose limit is 2147483647:
    // all three give 0.
    for (const char* stored : {"abc", "", "99999999999"}) {
        Store("Map", "Overlap", stored);
        reg->ReadOptions();
        EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [  0%]") << stored;
    }
    // A negative number is readable, so it is neither clamped nor replaced; "-5" is padded with
    // one blank.
    Store("Map", "Overlap", "-5");
    reg->ReadOptions();
    EXPECT_EQ(items.Caption("Overlap1"), "&Overlap [ -5%]");
}

TEST_F(OptionsSettings, OverlapIsReadBackFromTheCaption)
{
    reg->ReadOptions();
    // Four digits are wider than the usual three places, so a writer that took a fixed three
    // characters would store 100 instead of 1000.
    items.SetCaption("Overlap1", "&Overlap [1000%]");
    reg->WriteOptions();
    EXPECT_EQ(Stored("Map", "Overlap"), "1000");

    // A caption without its number keeps the stored overlap; the rest is written.
    items.SetCaption("Overlap1", "&Overlap");
    items.SetChecked("RoundView1", false);
    reg->WriteOptions();
    EXPECT_EQ(Stored("Map", "Overlap"), "1000");
    EXPECT_EQ(Stored("Magnify", "Round"), "FALSE");
}

// The minute decimals are 0 here because their default is 2. The file names contain backslashes
// and a blank, so the round trip covers those characters as well.
tExport ChangedExport()
{
    // Every field away from its default, in the record's order.
    const tExport e{2, true, true, true, "C:\\Charts\\coast", 6, 30, "/tmp/grid out", 2, 1, 1, 10, 0, 6};
    return e;
}

// The thirteen stored fields.
auto StoredFields(const tExport& e)
{
    // GridSpacing, the record's fourteenth field, is left out because it is not stored. The casts
    // to int make a mismatch print as numbers instead of characters.
    return std::make_tuple(int(e.VectorFormat), e.Ordered, e.Contiguous, e.Closed, e.VectorFileName,
                           int(e.GridFormat), e.GridFileName, int(e.DMSFormat), int(e.LongitudeRange),
                           int(e.LatitudeRange), int(e.DegreeDecimals), int(e.MinuteDecimals),
                           int(e.SecondDecimals));
}

TEST_F(OptionsSettings, ExportSettingsDefaultsAndRoundTrip)
{
    // The record starts with changed values, so equality with the defaults proves that the reader
    // overwrites every stored field.
    tExport read = ChangedExport();
    reg->ReadExport(read);
    tExport defaults;
    // With an empty store the reader gives 4 degree decimals and 2 minute decimals, so both are
    // set here whatever a new tExport holds.
    defaults.DegreeDecimals = 4;
    defaults.MinuteDecimals = 2;
    EXPECT_EQ(StoredFields(read), StoredFields(defaults));
    EXPECT_EQ(read.GridSpacing, 30) << "not stored, so not read";

    // A dialog cancelled after reading writes nothing back.
    reg->WriteExport(read);
    EXPECT_EQ(StoredCount("Export"), 0u);

    const tExport changed = ChangedExport();
    reg->WriteExport(changed);
    EXPECT_EQ(StoredCount("Export"), 13u);
    EXPECT_EQ(Stored("Export", "Ordered"), "TRUE");
    // A zero is written like any other value, since the default here is 2.
    EXPECT_EQ(Stored("Export", "Minute DP"), "0");
    tExport back;
    reg->ReadExport(back);
    EXPECT_EQ(StoredFields(back), StoredFields(changed));
    EXPECT_EQ(back.GridSpacing, 0);
}

TEST_F(OptionsSettings, ExportIntegerOutsideItsByteReadsAsDefault)
{
    // 255 is the largest value accepted and 256 the first refused. Cut down to a byte, -1 would
    // become 255, so reading 4 shows that the default was used. "yes" does not count as true.
    Store("Export", "Grid", "256");
    Store("Export", "Degree DP", "-1");
    Store("Export", "Minute DP", "two");
    Store("Export", "Vector", "255");
    Store("Export", "Closed", "yes");
    tExport e;
    reg->ReadExport(e);
    EXPECT_EQ(e.GridFormat, 0);
    EXPECT_EQ(e.DegreeDecimals, 4);
    EXPECT_EQ(e.MinuteDecimals, 2);
    EXPECT_EQ(e.VectorFormat, 255);
    EXPECT_FALSE(e.Closed);
}

} // namespace
} // namespace torva
