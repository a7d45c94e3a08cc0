// One damaged input per reader, met as the user meets it (start-up, a map, a tool):
// each gives one clear message that names the file and why, and the program goes on.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>

#include <netcdf.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ProgramTree.h"
#include "app/MainForm.h"
#include "app/MainFormChart.h"
#include "core/uChart.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "data/GridFixture.h"
#include "data/uVectorScale.h"
#include "data/uVectorTile.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "platform/RunError.h"
#include "platform/Settings.h"
#include "platform/TorvaApplication.h"
#include "support/MessageRecorder.h"
#include "support/PipesAndDevices.h"
#include "support/TempSettings.h"

namespace torva {
namespace {

struct DamagedCase {
    const char* Reader;
    // Damages the tree (and the settings) before the program starts.
    std::function<void(const std::string& Tree)> Damage;
    // What the user does after the start: nothing, open a map, use a tool.
    std::function<void(TMainFrm& Window)> Act;
    // Every message must hold these; one message per damaged file.
    std::vector<std::string> Says;
};

// Binary mode keeps the bytes as given and an existing file is replaced. The folder must already
// exist, since the stream creates none.
void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

void Store(const std::string& section, const std::string& name, const std::string& value)
{
    Settings().Write(section, name, value);
}

constexpr double West = -20, South = -20, East = 20, North = 20;

void OpenMap(TMainFrm& window, double west = West, double south = South, double east = East, double north = North)
{
    // The projection is made only while none is set, so the second map of a test does not ask for
    // another.
    if (CurrentProjection == nullptr)
        window.CreateProjection(false);
    window.OpenMapArea("", west, south, east, north);
    // A failed ASSERT returns from this helper alone, and the caller runs on. When OpenMapArea
    // throws, this line is not reached at all.
    ASSERT_NE(MapFrm, nullptr);
}

void Click(TMainFrm& window, const char* item)
{
    QAction* action = window.Item(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

// Map > Query > Survey Boxes, and a click on the map.
void QuerySurvey(TMainFrm& window)
{
    OpenMap(window);
    Click(window, "SearchSurvey");
    // The event goes straight to the map image, at 20 pixels from its left and top edges, so the
    // query does not depend on where the window lies on the screen. The map has to be open first,
    // because MapFrm is used here.
    QTest::mouseClick(MapFrm->MapImage, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

// Switches the contours on and calls At with the path of each contour tile of the map.
void EachContourTile(const std::string& Tree, const std::function<void(const std::string&)>& At)
{
    Store("Map", "Bathymetry Display", "TRUE");
    const std::string dir = Tree + "Atlas/Vector/Qel_Con/";
    // The callbacks only create files, so the whole folder path has to exist before the first
    // call.
    QDir().mkpath(QString::fromStdString(dir));
    // The range takes south before west, unlike OpenMap, which takes west first. It covers the
    // same area as OpenMap's default arguments, so each file made here belongs to the map that the
    // case opens later.
    const tTileRange tiles = VectorTileRange(South, West, North, East);
    // Both ends of the range are included, so the tiles at the east and north edges get a file
    // too.
    for (int32_t lon = tiles.LonLo; lon <= tiles.LonHi; ++lon)
        for (int32_t lat = tiles.LatLo; lat <= tiles.LatHi; ++lat)
            At(dir + VectorTileName(lon, lat) + ".VEC");
}

// The table holds the damage as functions, and nothing is written until the test calls Damage on
// its own tree. An ASSERT inside such a function leaves only that function. Where Act is nullptr,
// the message has to come from the start alone.
std::vector<DamagedCase> Cases()
{
    return {
        {"grid", [](const std::string& tree) { Write(tree + "Grid/Broken.nc", "CDF\x01 cut short"); }, nullptr,
         {"Broken.nc is damaged: its header does not fit the file"}},
        {"grid past the limits",
         [](const std::string& tree) {
             int nc = 0;
             ASSERT_EQ(nc_create((tree + "Grid/Wide.nc").c_str(), NC_CLOBBER, &nc), NC_NOERR);
             // The dimensions d0 to d101 make 102, one more than the reader's limit of 101. Each
             // has length 1 and there are no variables, so the file stays tiny and the header
             // itself is well formed: the count alone must be refused.
             for (int d = 0; d < 102; ++d) {
                 int id = 0;
                 ASSERT_EQ(nc_def_dim(nc, ("d" + std::to_string(d)).c_str(), 1, &id), NC_NOERR);
             }
             // Closing ends the define mode and writes the header to disk; before that the file is
             // not complete for the program to read.
             ASSERT_EQ(nc_close(nc), NC_NOERR);
         },
         nullptr,
         {"Wide.nc: Range check error: the header holds 102 dimensions, more than the 101 this program reads"}},
        {"packed grid",
         [](const std::string& tree) {
             // Everything but the scale factor keeps the fixture's defaults, so the packing is the
             // one thing the reader can object to.
             test::GridSpec packed;
             packed.ScaleFactor = 0.5;
             test::WriteGrid(tree + "Grid/Packed.nc", packed);
         },
         nullptr,
         {"Packed.nc: z is packed with scale_factor 0.5; only unpacked depths in metres can be read"}},
        {"depth codes",
         [](const std::string& tree) {
             Write(tree + "Atlas/Depcodes.Dat", "0001    0 coast 1\n0002  2x0 c     1\n0003  200 c     1\n");
         },
         // The chart dialog reads the file again for its backup, at the first
         // activation and at every opening: nothing new to say.
         [](TMainFrm& window) {
             ExecuteChartDialog = [](TSelectFrm&) { return int(QDialog::Rejected); };
             window.FormActivate(&window);
             window.setEnabled(true);
             Click(window, "ChartDef");
             Click(window, "ChartDef");
             // The function is shared by the whole process, so the modal one is put back for the
             // tests that run after this one.
             ExecuteChartDialog = RunChartDialogModal;
         },
         {"Depcodes.Dat: 1 bad line left out, first line 2: "}},
        {"tiles",
         [](const std::string& tree) {
             // Every tile of the area gets the same 100 bytes, yet a single message is expected:
             // the tiles are summed up with the first one named. The expected text leaves out the
             // number, which depends on how many tiles the area covers.
             EachContourTile(tree, [](const std::string& tile) { Write(tile, std::string(100, '\x7f')); });
         },
         [](TMainFrm& window) { OpenMap(window); }, {" damaged tiles left out, first ", ".VEC: "}},
        {"user data",
         [](const std::string& tree) {
             Write(tree + "points.txt", "1 2 A\n1 x 2\nno point here\n3 4 B\n");
             Store("File", "User Data 1", tree + "points.txt");
             Store("Map", "User Data 1", "TRUE");
         },
         [](TMainFrm& window) { OpenMap(window); }, {"points.txt: 2 bad lines left out, first line 2: "}},
        {"features",
         [](const std::string& tree) {
             // A feature takes two lines here, a position and then a name. The first pair is sound
             // and the second has "x,y" as its position, so the reader meets the damage after a
             // good record.
             Write(tree + "Atlas/Features.Dat", "11.35,142.2\nChallenger Deep~DEEP~~~~~~\nx,y\nBroken~DEEP~~~~~~\n");
             Store("Map", "Undersea Features Names", "TRUE");
         },
         nullptr, {"Features.Dat"}},
        {"features folder",
         [](const std::string& tree) {
             // The setting names the Atlas folder itself. It exists, so the reason in the message
             // must be the system's "Is a directory" and not that nothing was found.
             Store("File", "Features", tree + "Atlas");
             Store("Map", "Undersea Features Names", "TRUE");
         },
         nullptr, {"Feature file missing : ", "Atlas: Is a directory"}},
        {"sheets", [](const std::string& tree) { Write(tree + "Atlas/TORVA.Dat", "\x01\x02garbage\n"); }, nullptr,
         {"TORVA.Dat line 1: a sheet header"}},
        {"sheet vertex", [](const std::string& tree) { Write(tree + "Atlas/TORVA.Dat", "> 5.01\n0 0\n0 9e99\n"); },
         nullptr, {"TORVA.Dat line 3: \"0 9e99\" is not a position"}},
        {"Carter",
         [](const std::string& tree) { Write(tree + "Atlas/Carter.Idx", "short"); }, // Carter.Cor is missing
         [](TMainFrm& window) {
             OpenMap(window);
             Click(window, "Carter1");
         },
         {"Carter."}},
        {"surveys", [](const std::string& tree) { Write(tree + "Atlas/SrvArea.Dat", "12 x\n\x03\x04\n"); },
         QuerySurvey,
         {"SrvArea.Dat line 1: Invalid numeric format"}},
        {"survey point",
         [](const std::string& tree) {
             Write(tree + "Atlas/SrvArea.Dat", "\n1 1 3       0       0       -       0   10000   10000\n");
         },
         QuerySurvey,
         {"SrvArea.Dat line 2: '       -' is not a valid floating point value"}},
    };
}

// GoogleTest finds this by the namespace of its argument, so it has to stay beside the type.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out)
{
    *out << c.Reader;
}

class DamagedInput : public ::testing::TestWithParam<DamagedCase> {
protected:
    // A sound grid is written before the test body damages anything, so the map opened at the end
    // of each test has depths to draw even when the case adds a broken grid next to it.
    void SetUp() override { test::WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", test::GridSpec{}); }

    test::TempSettings settings_;
    test::ProgramTree tree_;
};

TEST_P(DamagedInput, OneClearMessageAndTheProgramGoesOn)
{
    const DamagedCase& c = GetParam();
    // The damage comes before the window exists, because FormCreate already reads several of these
    // files and the stored settings.
    c.Damage(tree_.Path());
    // The recorder is in place before the window is made, so that messages of the start are caught
    // as well as those of the user's action.
    test::MessageRecorder messages;
    {
        TMainFrm window;
        MainFrm = &window;
        window.FormCreate(&window, {});
        if (c.Act)
            c.Act(window);
        // The program goes on: a map of the area opens and draws.
        const size_t before = messages.Texts.size();
        OpenMap(window, -10, -10, 10, 10);
        // The second map may meet the same damaged files and speak of them again. Cutting the list
        // back to its earlier length keeps those messages out of the count below.
        messages.Texts.resize(before);
        window.close();
        // Objects given to deleteLater wait for an event loop, and none runs here. Their deletion
        // is forced while the window still exists, and the global pointer is cleared before the
        // window leaves its scope.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainFrm = nullptr;
    }
    // Carter is the one case with two bad files, the short Carter.Idx and the absent Carter.Cor,
    // so it expects two messages. They share only the text "Carter.", which is why its list holds
    // that single part.
    const size_t files = c.Says.size() == 1 && std::string(c.Reader) == "Carter" ? 2 : 1;
    ASSERT_EQ(messages.Texts.size(), files) << c.Reader << ": " << ::testing::PrintToString(messages.Texts);
    for (const std::string& text : messages.Texts) {
        for (const std::string& part : c.Says)
            EXPECT_NE(text.find(part), std::string::npos) << c.Reader << ": " << text;
        EXPECT_NE(text.find(tree_.Path()), std::string::npos) << c.Reader << " names the file: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, DamagedInput, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) {
                             std::string name = info.param.Reader;
                             // Test names may not hold spaces, so "grid past the limits" becomes
                             // "gridpastthelimits". Names must stay different from each other
                             // after this step.
                             std::erase(name, ' ');
                             return name;
                         });

// Each place the program reads a file, given a named pipe or a device instead: one
// message names each and says what it is, nothing is read from it (a reader would
// wait for good on the pipe, whose writer stays open, or read the device until the
// memory runs out), and the program goes on; without its depth codes it ends.
struct NotAFilePlace {
    const char* Reader;
    // Puts the things of the case where the files belong (Put), and the settings.
    std::function<void(const std::string& Tree, const std::function<void(const std::string&)>& Put)> Place;
    std::function<void(TMainFrm& Window)> Act;
    const char* Says; // every message holds it, the path and the reason
    // The table fills this struct by position, so the order of the members matters: "1, true" sets
    // Messages and Ends, and "1, false, false" reaches MapDrawn. New members belong at the end,
    // with a default.
    size_t Messages = 1;
    bool Ends = false;
    // A point list is opened when the map is drawn; one that cannot be, missing or
    // not a file, stops that drawing.
    bool MapDrawn = true;
};

// A map opened as the chart dialog's OK opens it: what it raises is reported.
void OpenMapReported(TMainFrm& window)
{
    // When the drawing throws, OpenMap is left before its check of MapFrm, so the missing map does
    // not fail the test here; the test compares it with MapDrawn later.
    RunReported([&] { OpenMap(window); });
}

std::vector<NotAFilePlace> NotAFilePlaces()
{
    return {
        {"grid", [](const std::string& tree, const auto& put) { put(tree + "Grid/Pipe.nc"); }, nullptr, "Grid/Pipe.nc: "},
        {"depth codes",
         [](const std::string& tree, const auto& put) {
             // A file already at this path is removed first, so that the pipe or device can take
             // its name. The removal raises no error when there is nothing to remove.
             std::filesystem::remove(tree + "Atlas/Depcodes.Dat");
             put(tree + "Atlas/Depcodes.Dat");
         },
         nullptr, "Depcodes.Dat cannot be opened: ", 1, true},
        {"sheets",
         [](const std::string& tree, const auto& put) {
             std::filesystem::remove(tree + "Atlas/TORVA.Dat");
             put(tree + "Atlas/TORVA.Dat");
         },
         nullptr, "Cannot open the chart-sheet file : "},
        {"features",
         [](const std::string& tree, const auto& put) {
             put(tree + "Atlas/Features.Dat");
             Store("Map", "Undersea Features Names", "TRUE");
         },
         nullptr, "Feature file missing : "},
        {"islands",
         [](const std::string& tree, const auto& put) {
             put(tree + "Atlas/Islands.Dat");
             Store("Map", "Islands", "TRUE");
         },
         OpenMapReported, "Cannot open the file : ", 1, false, false},
        {"places",
         [](const std::string& tree, const auto& put) {
             put(tree + "Atlas/Places.Dat");
             Store("Map", "Place Names", "TRUE");
         },
         OpenMapReported, "Cannot open the file : ", 1, false, false},
        {"Carter",
         [](const std::string& tree, const auto& put) {
             // Both files are replaced, and each must be named in a message of its own, hence the
             // count of 2 at the end of this entry.
             put(tree + "Atlas/Carter.Idx");
             put(tree + "Atlas/Carter.Cor");
         },
         [](TMainFrm& window) {
             OpenMap(window);
             Click(window, "Carter1");
         },
         "File access denied ", 2},
        {"surveys", [](const std::string& tree, const auto& put) { put(tree + "Atlas/SrvArea.Dat"); }, QuerySurvey,
         "File access denied "},
        {"Info document",
         [](const std::string& tree, const auto& put) {
             QDir().mkpath(QString::fromStdString(tree + "ASCIIDOC"));
             put(tree + "ASCIIDOC/GEXPORT.TXT");
         },
         [](TMainFrm& window) { Click(window, "DAEF1"); }, "GEXPORT.TXT cannot be opened: "},
        {"tiles",
         [](const std::string& tree, const auto& put) { EachContourTile(tree, put); },
         [](TMainFrm& window) { OpenMap(window); }, " damaged tiles left out, first "},
    };
}

void PrintTo(const NotAFilePlace& c, std::ostream* out)
{
    *out << c.Reader;
}

using NotAFileCase = std::tuple<NotAFilePlace, test::NotAFileKind>;

} // namespace

namespace test {
// This overload stands in the namespace of NotAFileKind for the same lookup, which is why the
// unnamed namespace is closed before it and opened again after it.
void PrintTo(NotAFileKind Kind, std::ostream* out)
{
    *out << (Kind == NotAFileKind::Pipe ? "named pipe" : "device");
}
} // namespace test

namespace {

class NotAFileInput : public ::testing::TestWithParam<NotAFileCase> {
protected:
    void SetUp() override { test::WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", test::GridSpec{}); }

    test::TempSettings settings_;
    test::ProgramTree tree_;
};

TEST_P(NotAFileInput, IsNamedNotReadAndTheProgramGoesOn)
{
    const auto& [place, kind] = GetParam();
    // Declared outside the window's block, the things outlive the window, so the last check also
    // covers what happens while it closes.
    test::NotAFiles things(kind);
    place.Place(tree_.Path(), [&](const std::string& path) { things.Put(path); });
    test::MessageRecorder messages;
    {
        TMainFrm window;
        MainFrm = &window;
        if (place.Ends) {
            // Without depth codes the start has to end by this exception. No action and no second
            // map follow, but the window is still closed and cleared in the common steps below.
            EXPECT_THROW(window.FormCreate(&window, {}), EProgramEnd);
        } else {
            window.FormCreate(&window, {});
            if (place.Act)
                place.Act(window);
            // The program goes on: a map of another area opens.
            const size_t before = messages.Texts.size();
            // Islands and places are read again for this map and raise again. The wrapper turns
            // that into a message, which is then cut off, so the test can go on to compare MapFrm
            // with MapDrawn.
            RunReported([&] { OpenMap(window, -10, -10, 10, 10); });
            EXPECT_EQ(MapFrm != nullptr, place.MapDrawn);
            messages.Texts.resize(before);
        }
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainFrm = nullptr;
    }
    ASSERT_EQ(messages.Texts.size(), place.Messages) << ::testing::PrintToString(messages.Texts);
    for (const std::string& text : messages.Texts) {
        EXPECT_NE(text.find(place.Says), std::string::npos) << text;
        EXPECT_NE(text.find(tree_.Path()), std::string::npos) << "names the file: " << text;
        // The reason has to be the last part of the message, and it differs between a pipe and a
        // device, so each kind is checked for its own words.
        EXPECT_TRUE(text.ends_with(things.Reason())) << text;
    }
    things.ExpectLeftAlone();
}

// Each of the ten places is run with both kinds, which makes twenty tests with names such as
// "depthcodesPipe" and "depthcodesDevice".
INSTANTIATE_TEST_SUITE_P(Readers, NotAFileInput,
                         ::testing::Combine(::testing::ValuesIn(NotAFilePlaces()),
                                            ::testing::Values(test::NotAFileKind::Pipe, test::NotAFileKind::Device)),
                         [](const ::testing::TestParamInfo<NotAFileCase>& info) {
                             std::string name = std::get<0>(info.param).Reader;
                             std::erase(name, ' ');
                             return name + (std::get<1>(info.param) == test::NotAFileKind::Pipe ? "Pipe" : "Device");
                         });

// The program run on the settings file File: started, a map opened, the automatic
// redraw switched twice, closed (the settings are written at exit); what it said.
std::vector<std::string> RunOnSettingsFile(const std::string& File)
{
    test::ProgramTree tree;
    test::WriteGrid(tree.Path() + "Grid/TORVA_08.nc", test::GridSpec{});
    test::MessageRecorder messages;
    // The backend is exchanged before the window is made, so the start already reads from File.
    // The former one is kept, to be put back at the end.
    auto previous = InstallSettings(std::make_unique<IniSettingsBackend>(File));
    {
        TMainFrm window;
        MainFrm = &window;
        window.FormCreate(&window, {});
        OpenMap(window, -10, -10, 10, 10);
        // Two switches return the redraw to where it was, and they give the program further
        // chances to repeat its warning after the first one.
        Click(window, "AutoRedraw1");
        Click(window, "AutoRedraw1");
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainFrm = nullptr;
    }
    // The recorder is still alive here, so a message given while the backend is exchanged would be
    // in the result too.
    InstallSettings(std::move(previous));
    return messages.Texts;
}

TEST(DamagedSettings, AnUnwritableSettingsFileWarnsOnceWhileTheCommandsGoOnAndAgainAtExit)
{
    QTemporaryDir dir;
    // The parent of the settings file is a plain file, so the path fails with ENOTDIR. Unlike a
    // write-protected folder, this also stops a user with full rights.
    Write(dir.filePath("blocked").toStdString(), "a file where the folder should be");
    const std::string file = dir.filePath("blocked/settings.ini").toStdString();
    const std::string failed = "Settings could not be saved to " + file + ": " + std::strerror(ENOTDIR);
    // The whole list is compared, so the order counts: first the warning that the settings are
    // kept, then the one at exit that they are lost.
    EXPECT_EQ(RunOnSettingsFile(file),
              (std::vector<std::string>{
                  failed + "\nThey are kept until the program ends and saved again then.",
                  failed + "\nThe file is left as it was; this session's changes to the settings are lost."}));
}

TEST(DamagedSettings, AnUnreadableSettingsFileWarnsOnceAtTheStartAndIsLeftAsItIs)
{
    QTemporaryDir dir;
    // A folder where the file should be: it exists, and reading it fails.
    const std::string file = dir.filePath("settings.ini").toStdString();
    // One call makes both the folder named settings.ini and "kept" inside it. The inner folder is
    // the mark that shows later whether anything was replaced or cleared.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(file + "/kept")));
    const std::vector<std::string> said = RunOnSettingsFile(file);
    ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
    // A search from the back limited to position 0 tests for a beginning. The reason after the
    // colon is left open.
    EXPECT_EQ(said[0].rfind("Settings cannot be read from " + file + ": ", 0), 0u) << said[0];
    EXPECT_EQ(QDir(QString::fromStdString(file)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"kept"});
}

TEST(DamagedSettings, ANamedPipeOrADeviceAsTheSettingsFileWarnsOnceAtTheStartAndIsLeftAlone)
{
    // Each kind gets a new folder, so the name settings.ini is free again for the second round.
    for (const test::NotAFileKind kind : {test::NotAFileKind::Pipe, test::NotAFileKind::Device}) {
        QTemporaryDir dir;
        const std::string file = dir.filePath("settings.ini").toStdString();
        test::NotAFiles things(kind, test::PutFor::Writing); // the settings are written at exit
        things.Put(file);
        EXPECT_EQ(RunOnSettingsFile(file),
                  std::vector<std::string>{"Settings cannot be read from " + file + ": " + things.Reason() +
                                           "\nThe program uses its default settings and leaves the file as it is."});
        things.ExpectLeftAlone();
    }
}

} // namespace
} // namespace torva
