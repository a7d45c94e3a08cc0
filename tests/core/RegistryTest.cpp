/*
 * Checks how tRegObj turns stored texts into paths, flags, numbers, colours and window placements,
 * and which values it writes back. Constructing a tRegObj reads the paths and user data slots, so
 * a test stores those texts first and builds the object afterwards; the typed read and write calls
 * consult the settings each time they run. The program directory and the menu items are reached
 * through global state, so the fixture installs its own for each test. Values equal to their
 * defaults are normally not written, so several checks look for absence as well as content.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/uRegistry.h"
#include "core/uUserData.h"
#include "platform/MainFrm.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/FixedScreen.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"

namespace torva {
namespace {

// A store on an empty settings file, a fixed program directory, menu items of its
// own, a work area of 1280 x 1000 at (100, 0) and a main window 120 pixels high.
class RegistryTest : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the directory has a path and the address
    // of items is valid. Both must be installed before a test builds its tRegObj, which derives
    // its default paths from the program directory.
    RegistryTest()
    {
        SetProgramDirectory(program.path().toStdString());
        InstallMenuItems(&items);
    }
    ~RegistryTest() override
    {
        // The global holds a plain pointer to a member, so it is cleared here, before items is
        // destroyed after this body.
        InstallMenuItems(nullptr);
        test::RestoreProgramDirectory();
    }

    void Store(const std::string& section, const std::string& name, const std::string& value)
    {
        Settings().Write(section, name, value);
    }
    // Reads through a second backend opened on the same file, so a value counts only once it has
    // reached the file. An absent name gives an empty optional, which differs from a stored empty
    // text.
    std::optional<std::string> Stored(const std::string& section, const std::string& name)
    {
        return IniSettingsBackend(settings.Path()).Read(section, name);
    }
    std::string Dir() const { return program.path().toStdString(); }

    test::TempSettings settings;
    QTemporaryDir program;
    InMemoryMenuItems items;
    // A work area from x 100, 1280 x 1000; the main window 120 high at the top.
    test::FixedScreen screen{tScreenMetrics{{100, 0, 1380, 1000}, 3, 3, 19}, 0, 120};
};

TEST_F(RegistryTest, AFreshUserGetsEveryDefaultBeneathTheProgramDirectory)
{
    tRegObj reg;
    EXPECT_EQ(reg.BathymetryDirectory, Dir() + "/Atlas/Vector/Qel_Con");
    EXPECT_EQ(reg.DepthFile, Dir() + "/Atlas/Depcodes.Dat");
    EXPECT_EQ(reg.WVSDirectory[1], Dir() + "/Atlas/Vector/WVS/Full");
    EXPECT_EQ(reg.WVSDirectory[6], Dir() + "/Atlas/Vector/WVS/1to43m");
    EXPECT_EQ(reg.SCARDirectory[1], Dir() + "/Atlas/Vector/SCAR/Full");
    // Levels 1 and 2 share one directory, and so do 5 and 6, so a change to either default moves
    // both levels.
    EXPECT_EQ(reg.SCARDirectory[2], reg.SCARDirectory[1]);
    EXPECT_EQ(reg.SCARDirectory[5], Dir() + "/Atlas/Vector/SCAR/1to10m");
    EXPECT_EQ(reg.SCARDirectory[6], reg.SCARDirectory[5]);
    EXPECT_EQ(reg.TORVATracklineDirectory, Dir() + "/Atlas/Vector/Qel_Trk");
    EXPECT_EQ(reg.GeodasTracklineDirectory, Dir() + "/Atlas/Vector/Geodas");
    EXPECT_EQ(reg.IBCMDirectory, Dir() + "/Atlas/Vector/Ibcm_Con");
    EXPECT_EQ(reg.TORVAChartFile, Dir() + "/Atlas/TORVA.Dat");
    EXPECT_EQ(reg.IBCMChartFile, Dir() + "/Atlas/IBCM.Dat");
    EXPECT_EQ(reg.FeaturesFile, Dir() + "/Atlas/Features.Dat");
    EXPECT_EQ(reg.IslandsFile, Dir() + "/Atlas/Islands.Dat");
    EXPECT_EQ(reg.PlacesFile, Dir() + "/Atlas/Places.Dat");
    EXPECT_EQ(reg.SurveyAreaFile, Dir() + "/Atlas/SrvArea.Dat");
    EXPECT_EQ(reg.SurveyReferencesFile, Dir() + "/Atlas/Surveys.Dat");
    EXPECT_EQ(reg.CarterIndexFile, Dir() + "/Atlas/Carter.Idx");
    EXPECT_EQ(reg.CarterDataFile, Dir() + "/Atlas/Carter.Cor");
    EXPECT_EQ(reg.DocumentationDirectory, Dir() + "/ASCIIDOC/");
    // The gridded file defaults to a bare name, without the program directory in front.
    EXPECT_EQ(reg.GriddedFile, "TORVA_08.nc");
    for (int i = 1; i <= UserDataSlotCount; ++i) {
        // Slots are numbered from 1. The assertion stops the test before a null slot would be
        // dereferenced on the next line.
        ASSERT_TRUE(UserDataFiles[i]) << i;
        EXPECT_EQ(UserDataFiles[i]->FileName, "") << i;
    }
    EXPECT_TRUE(Settings().KeyExists());
    EXPECT_TRUE(Settings().Sections().empty()) << "reading writes nothing";
}

// MakeAbsolute compares the text with the default exactly, letter case and leading separator
// included, and puts the program directory in front only on a match. Any other text, even an empty
// one, comes back as it was.
TEST_F(RegistryTest, OnlyAPathEqualToItsDefaultIsMadeAbsolute)
{
    const std::string def = "\\Atlas\\Depcodes.Dat";
    // The backslashes survive this call, whereas the fields of a constructed tRegObj hold forward
    // slashes, so separators are converted in a separate step.
    EXPECT_EQ(tRegObj::MakeAbsolute(def, def), Dir() + "\\Atlas\\Depcodes.Dat");
    EXPECT_EQ(tRegObj::MakeAbsolute("\\atlas\\depcodes.dat", def), "\\atlas\\depcodes.dat");
    EXPECT_EQ(tRegObj::MakeAbsolute("Atlas\\Depcodes.Dat", def), "Atlas\\Depcodes.Dat");
    EXPECT_EQ(tRegObj::MakeAbsolute("/data/Depcodes.Dat", def), "/data/Depcodes.Dat");
    EXPECT_EQ(tRegObj::MakeAbsolute("", def), "");

    Store("File", "Depth File", "\\Atlas\\Depcodes.Dat");
    // Differs from the default in letter case only, so it gets no program directory, yet its
    // backslashes still become slashes: \atlas\features.dat is read as /atlas/features.dat.
    Store("File", "Features", "\\atlas\\features.dat");
    Store("File", "IBCM", "/srv/ibcm");
    tRegObj reg;
    EXPECT_EQ(reg.DepthFile, Dir() + "/Atlas/Depcodes.Dat");
    EXPECT_EQ(reg.FeaturesFile, "/atlas/features.dat") << "other letter case: used as stored";
    EXPECT_EQ(reg.IBCMDirectory, "/srv/ibcm");
}

// A separator is added only when the stored text lacks one, so both spellings give /srv/docs/ and
// never a double slash. Each temporary tRegObj reads the settings afresh and so sees the text
// stored just before it.
TEST_F(RegistryTest, TheDocumentationDirectoryAlwaysEndsWithASeparator)
{
    Store("File", "Documentation", "/srv/docs");
    EXPECT_EQ(tRegObj().DocumentationDirectory, "/srv/docs/");
    Store("File", "Documentation", "/srv/docs/");
    EXPECT_EQ(tRegObj().DocumentationDirectory, "/srv/docs/");
}

TEST_F(RegistryTest, UserDataSlotsTakeExistingFilesAndCaptionTheirMenuItems)
{
    QTemporaryDir data;
    // The second dot shows that only the last extension is dropped for the caption: my.points.txt
    // becomes my.points. The ampersand in front marks the menu shortcut letter, and the colour and
    // style items also get three dots.
    const std::string file = data.filePath("my.points.txt").toStdString();
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file stays empty, because the slot is filled on the file's existence and not on its
    // content.
    f.close();
    Store("File", "User Data 3", file);
    Store("File", "User Data 10", data.filePath("missing.txt").toStdString());

    tRegObj reg;
    EXPECT_EQ(UserDataFiles[3]->FileName, file);
    EXPECT_EQ(items.Caption("UserColour3"), "&my.points...");
    EXPECT_EQ(items.Caption("UserStyle3"), "&my.points...");
    EXPECT_EQ(items.Caption("DisplayUser3"), "&my.points");
    EXPECT_EQ(items.Caption("QueryUser3"), "&my.points");
    for (const char* item : {"UserColour3", "UserStyle3", "DisplayUser3", "QueryUser3"})
        EXPECT_TRUE(items.Exists(item) && items.Visible(item)) << item;
    // Loading a file switches its display on but leaves querying off.
    EXPECT_TRUE(items.Checked("DisplayUser3"));
    EXPECT_FALSE(items.Checked("QueryUser3"));

    EXPECT_EQ(UserDataFiles[10]->FileName, "") << "a missing file leaves the slot empty";
    EXPECT_EQ(UserDataFiles[10]->MissingFileName, data.filePath("missing.txt").toStdString())
        << "and its path is kept for the settings";
    for (const char* item : {"UserColour10", "UserStyle10", "DisplayUser10", "QueryUser10"})
        EXPECT_FALSE(items.Exists(item)) << item << " untouched";
}

TEST_F(RegistryTest, EveryKindOfValueReadsBackAsWritten)
{
    tRegObj reg;
    // Each value here differs from the default passed with it, because a value equal to its
    // default would not be written and there would be nothing to read back.
    reg.WriteBool("Map", "Flag", true, false);
    reg.WriteInt<int32_t>("Map", "Number", -12345, 0);
    reg.WriteInt<uint8_t>("Map", "Byte", 255, 1);
    // Colours keep red in the lowest byte, so 0x000000FF is clRed. A value with an identifier is
    // stored by name, and another as a dollar sign and eight hex digits.
    reg.WriteColour("Colours", "Named", 0x000000FF, 0);
    reg.WriteColour("Colours", "Hex", 0x00123456, 0);
    reg.WriteColour("Colours", "System", 0xFF00000F, 0);
    reg.WriteString("Export", "Vector File", "C:\\out\\a b.dxf", "");

    EXPECT_EQ(Stored("Map", "Flag"), "TRUE");
    EXPECT_EQ(Stored("Map", "Number"), "-12345");
    EXPECT_EQ(Stored("Colours", "Named"), "clRed");
    EXPECT_EQ(Stored("Colours", "Hex"), "$00123456");
    EXPECT_EQ(Stored("Colours", "System"), "clBtnFace");

    // Section and name are found regardless of letter case.
    EXPECT_TRUE(reg.ReadBool("map", "flag", false));
    EXPECT_EQ(reg.ReadInt<int32_t>("Map", "Number", 0), -12345);
    EXPECT_EQ(reg.ReadInt<uint8_t>("Map", "Byte", 1), 255);
    EXPECT_EQ(reg.ReadColour("Colours", "Named", 0), 0x000000FFu);
    EXPECT_EQ(reg.ReadColour("Colours", "Hex", 0), 0x00123456u);
    EXPECT_EQ(reg.ReadColour("Colours", "System", 0), 0xFF00000Fu);
    // General strings keep their backslashes, unlike the path fields filled by the constructor.
    EXPECT_EQ(reg.ReadString("Export", "Vector File", ""), "C:\\out\\a b.dxf");
}

TEST_F(RegistryTest, StoredTextsFollowTheValueConventions)
{
    tRegObj reg;
    struct Case {
        std::string text;
        bool flag;
        int64_t integer;  // read with default 7 into a 16-bit unsigned field
        uint32_t colour;  // read with default clWhite
    };
    // The same text is read as three types, each with its own limits. 65536 is one too large for
    // 16 bits and gives the default 7, but is a valid colour; -1 fails as an unsigned number, but
    // as a colour wraps to 0xFFFFFFFF. $1FFFFFFFF needs more than 32 bits, so the colour falls
    // back too. Surrounding blanks are ignored, while trailing letters as in 12x spoil the whole
    // text.
    const std::vector<Case> cases = {
        {"TRUE", true, 7, 0x00FFFFFF},
        {"true", true, 7, 0x00FFFFFF},
        {"yes", false, 7, 0x00FFFFFF},
        {"42", false, 42, 42},
        {" 42 ", false, 42, 42},
        {"$FF", false, 255, 0xFF},
        {"$0000FFFF", false, 65535, 0x0000FFFF},
        {"65536", false, 7, 65536},
        {"-1", false, 7, 0xFFFFFFFF},
        {"12x", false, 7, 0x00FFFFFF},
        {"clred", false, 7, 0x000000FF},
        {"clNone", false, 7, 0x1FFFFFFF},
        {"$1FFFFFFFF", false, 7, 0x00FFFFFF},
        {"", false, 7, 0x00FFFFFF},
    };
    for (const Case& c : cases) {
        Store("Test", "Value", c.text);
        // A flag that is neither TRUE nor FALSE reads as its default.
        EXPECT_EQ(reg.ReadBool("Test", "Value", false), c.flag) << '"' << c.text << '"';
        // No text in the table is FALSE, so with a default of true each one reads as true.
        EXPECT_TRUE(reg.ReadBool("Test", "Value", true)) << '"' << c.text << '"';
        EXPECT_EQ(reg.ReadInt<uint16_t>("Test", "Value", 7), c.integer) << '"' << c.text << '"';
        EXPECT_EQ(reg.ReadColour("Test", "Value", 0x00FFFFFF), c.colour) << '"' << c.text << '"';
    }
    EXPECT_EQ(reg.ReadInteger("Test", "Missing", 5, 1, 40), 5);
    Store("Test", "Symbol", "41");
    EXPECT_EQ(reg.ReadInteger("Test", "Symbol", 5, 1, 40), 5) << "outside the field's range";
}

TEST_F(RegistryTest, ColoursAreWrittenByIdentifierOrAsDollarHex)
{
    EXPECT_EQ(ColourToText(0x00000000), "clBlack");
    EXPECT_EQ(ColourToText(0x00A4A0A0), "clMedGray");
    EXPECT_EQ(ColourToText(0xFF00001E), "clMenuBar");
    EXPECT_EQ(ColourToText(0x20000000), "clDefault");
    EXPECT_EQ(ColourToText(0x00ABCDEF), "$00ABCDEF");
    // The comparison is by value, so the round trip would still hold if two identifiers stood for
    // the same colour.
    for (const auto& ident : ColourIdentifiers) EXPECT_EQ(ColourFromText(ColourToText(ident.Value)), ident.Value);
}

// A writer first reads what the store yields at present, using the default for absent or
// unreadable text, and writes only if that differs from the new value.
TEST_F(RegistryTest, TheWriterWritesOnlyWhatDiffers)
{
    tRegObj reg;
    reg.WriteBool("Map", "Flag", false, false);
    reg.WriteInt<int32_t>("Map", "Number", 3, 3);
    reg.WriteColour("Colours", "Land", 0x0000FF00, 0x0000FF00);
    reg.WriteString("Export", "Grid File", "", "");
    EXPECT_TRUE(Settings().Sections().empty()) << "values equal to their defaults stay absent";

    Store("Map", "Flag", "true");
    Store("Map", "Number", " 4");
    // Unreadable text yields the default 0x0000FF00, the very value written below, so the text
    // stays. Writing clRed later differs from it and replaces the text.
    Store("Colours", "Land", "not a colour");
    reg.WriteBool("Map", "Flag", true, false);
    reg.WriteInt<int32_t>("Map", "Number", 4, 3);
    reg.WriteColour("Colours", "Land", 0x0000FF00, 0x0000FF00);
    EXPECT_EQ(Stored("Map", "Flag"), "true") << "reads as the value: left as stored";
    EXPECT_EQ(Stored("Map", "Number"), " 4");
    EXPECT_EQ(Stored("Colours", "Land"), "not a colour") << "reads as the default, which is the value";

    reg.WriteInt<int32_t>("Map", "Number", 5, 3);
    reg.WriteColour("Colours", "Land", 0x000000FF, 0x0000FF00);
    EXPECT_EQ(Stored("Map", "Number"), "5");
    EXPECT_EQ(Stored("Colours", "Land"), "clRed");

    // This writer skips the comparison, so even an empty text equal to what an absent entry reads
    // as is stored.
    reg.WriteStringAlways("File", "User Data 1", "");
    EXPECT_EQ(Stored("File", "User Data 1"), "");
}

TEST_F(RegistryTest, AnUnreadableFlagReadsAsItsDefault)
{
    tRegObj reg;
    // Reading each text with both defaults shows that the result comes from the default and not
    // from the text; even 1 does not count as true.
    for (const char* stored : {"zzz", "", "1", "yes"}) {
        Store("Map", "Automatic Redraw", stored);
        EXPECT_TRUE(reg.ReadBool("Map", "Automatic Redraw", true)) << stored;
        EXPECT_FALSE(reg.ReadBool("Map", "Automatic Redraw", false)) << stored;
    }
    Store("Map", "Automatic Redraw", "false");
    EXPECT_FALSE(reg.ReadBool("Map", "Automatic Redraw", true));
}

TEST_F(RegistryTest, AWindowNeverStoredOpensBelowTheMainWindow)
{
    tRegObj reg;
    tWindowPlacement p;
    reg.ReadWindow("Key", p);
    // The left edge is that of the work area and the top is the main window's height. The size is
    // half the work area's width, 1280 / 2 = 640, and half the height left below the main window,
    // (1000 - 120) / 2 = 440.
    EXPECT_EQ(p.Left, 100);
    EXPECT_EQ(p.Top, 120);
    EXPECT_EQ(p.Width, 640);
    EXPECT_EQ(p.Height, 440);

    reg.WriteWindow("Key", p);
    EXPECT_TRUE(Settings().Values("Window").empty()) << "a default placement writes nothing";

    p.Left = 300;
    p.Height = 500;
    // Each of the four numbers is compared with its own default, so only the two changed ones are
    // stored, under the window's name plus a suffix.
    reg.WriteWindow("Key", p);
    EXPECT_EQ(Stored("Window", "KeyXPos"), "300");
    EXPECT_EQ(Stored("Window", "KeyHeight"), "500");
    EXPECT_FALSE(Stored("Window", "KeyYPos"));
    EXPECT_FALSE(Stored("Window", "KeyWidth"));
}

TEST_F(RegistryTest, AStoredPlacementIsKeptInsideTheWorkAreaOnTheLeftOnly)
{
    // The work area starts at x 100, so 20 lies to its left and is raised to 100. The top gets no
    // such correction, and an unusable width does not affect the stored height.
    Store("Window", "MapXPos", "20");
    Store("Window", "MapYPos", "-30");
    Store("Window", "MapWidth", "70000");
    Store("Window", "MapHeight", "300");
    tRegObj reg;
    tWindowPlacement p;
    reg.ReadWindow("Map", p);
    EXPECT_EQ(p.Left, 100) << "moved to the work area's left edge";
    EXPECT_EQ(p.Top, -30) << "used unchanged";
    EXPECT_EQ(p.Width, 640) << "outside 16 bits: the default";
    EXPECT_EQ(p.Height, 300);
}

} // namespace
} // namespace torva
