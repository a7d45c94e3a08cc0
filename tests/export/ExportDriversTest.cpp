// The DXF and shapefile drivers around a fake export road.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <filesystem>

#include "ExportTestWorld.h"
#include "export/uExportDrivers.h"
#include "export/uSegmentFormat.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

using test::CrLf;
using test::Exists;
using Strings = std::vector<std::string>;

// Writes what the chart shows into the file the road is given: a contour line when
// the bathymetry is shown, a sounding when the soundings are visible.
class FakeRoad : public tVectorExportRoad {
public:
    explicit FakeRoad(std::string name) : Name(std::move(name)) {}
    std::string GetFileName() override { return Name; }
    void SetFileName(const std::string& name) override { Name = name; }
    bool Closed() override { return false; }
    bool ExportArea(bool, bool) override
    {
        // The name is kept as it is at the time of the call, since Name itself is back to the old
        // value once the driver returns. The number of entries also tells how many runs a driver
        // made.
        Runs.push_back(Name);
        Strings lines;
        // Both settings are read at the time of the run, so a driver that switches them between
        // two runs gets two different files out of the same road.
        if (CurrentChart->BathymetryDisplay)
            lines = {SegmentHeaderLine(200, 2), SegmentPointLine(55, -5), SegmentPointLine(56, -4)};
        if (CurrentChart->Trackline4.Visible)
            for (const std::string& l : {SegmentHeaderLine(22224, 1), SegmentPointLine(54, -3)}) lines.push_back(l);
        // With neither setting on, lines is empty and the file is still written; this is how a
        // test gets an area that holds no data.
        test::WriteFile(Name, CrLf(lines));
        return true;
    }
    std::string Name;
    Strings Runs;
};

// A chart area whose TEMP points to a folder of its own, so that a test can tell from that folder
// whether an export left temporary files behind.
struct DriverWorld : test::ExportTestWorld {
    DriverWorld() : ExportTestWorld(-10, 50, 0, 60)
    {
        std::filesystem::create_directories(Path("tmp"));
        // Read before the next line overwrites it. The destructor puts it back, because the
        // environment belongs to the whole test process and outlives this object.
        oldTemp_ = qgetenv("TEMP");
        qputenv("TEMP", QByteArray::fromStdString(Path("tmp")));
        CurrentChart->BathymetryDisplay = 1;
    }
    ~DriverWorld() { qputenv("TEMP", oldTemp_); }
    std::string Temp(const std::string& name) const { return Path("tmp") + "/" + name; }
    // Whether the temporary directory holds nothing.
    bool TempEmpty() const { return std::filesystem::is_empty(Path("tmp")); }

private:
    QByteArray oldTemp_;
};

TEST(ExportDrivers, Names)
{
    // The folder and the last extension are dropped. The dot in "/a.b" belongs to a folder, so it
    // does not count as the start of an extension.
    EXPECT_EQ(IntermediateName("/tmp/", "/a.b/bay.shp"), "/tmp/bay.$$$");
    EXPECT_EQ(IntermediateName("/tmp/", "/a/bay"), "/tmp/bay.$$$");
    EXPECT_EQ(SoundingsName("/a/bay.shp"), "/a/baySoundings.shp");
}

TEST(ExportDrivers, DXF)
{
    DriverWorld world;
    // The answer No plays no part in the first export, as no drawing exists yet and nothing is
    // asked; it counts in the second.
    test::MessageRecorder rec(mbNo);
    FakeRoad road(world.Path("bay"));
    ExportDXF(road, true, true);
    // The intermediate file lies in a folder of the export's own, gone afterwards.
    ASSERT_EQ(road.Runs.size(), 1u);
    EXPECT_EQ(road.Runs[0].rfind(world.Temp(""), 0), 0u) << road.Runs[0];
    EXPECT_TRUE(road.Runs[0].ends_with("/bay.$$$")) << road.Runs[0];
    EXPECT_EQ(road.Name, world.Path("bay"));
    EXPECT_NE(test::ReadFile(world.Path("bay.dxf")).find("POLYLINE"), std::string::npos);
    EXPECT_TRUE(world.TempEmpty());
    EXPECT_TRUE(rec.Texts.empty());

    // An existing drawing: No keeps it and writes nothing.
    ExportDXF(road, true, true);
    EXPECT_EQ(rec.Texts, (Strings{world.Path("bay.dxf") + " already exists. Do you want to replace it ?"}));
    EXPECT_EQ(road.Runs.size(), 1u);
}

TEST(ExportDrivers, ShapeFileWithSoundings)
{
    DriverWorld world;
    test::MessageRecorder rec;
    CurrentChart->Trackline4.Visible = 1;
    CurrentChart->Trackline2.Visible = 1;
    FakeRoad road(world.Path("bay"));
    ExportShapeFile(road, false, false);
    // One run gives the lines and another the soundings, because a shapefile holds a single type
    // of shape and points cannot share a file with polylines.
    EXPECT_EQ(road.Runs.size(), 2u);
    for (const char* name : {"bay.shp", "bay.shx", "bay.dbf", "baySoundings.shp", "baySoundings.shx",
                             "baySoundings.dbf"})
        EXPECT_TRUE(Exists(world.Path(name))) << name;
    // Lines without the soundings, then the soundings alone.
    EXPECT_EQ(test::ReadBytes(world.Path("bay.shp")).size(), 100u + 8 + 4 + 32 + 12 + 32);
    // The sizes prove what the files hold. The polyline record above takes 8 bytes of record
    // header, 4 of type, 32 of box, 12 for two counts and one part index, and 2 * 16 for the
    // points: 188 with the file header. A sounding takes 8 + 4 + 16 = 28, so neither file has room
    // for the other's shape.
    EXPECT_EQ(test::ReadBytes(world.Path("baySoundings.shp")).size(), 100u + 28);
    EXPECT_EQ(rec.Texts, (Strings{"The Isolated Soundings have been saved in " + world.Path("bay") + "Soundings.shp"}));
    // Settings as before.
    EXPECT_EQ(road.Name, world.Path("bay"));
    EXPECT_EQ(CurrentChart->BathymetryDisplay, 1);
    EXPECT_EQ(CurrentChart->Trackline2.Visible, 1);
    EXPECT_EQ(CurrentChart->Trackline4.Visible, 1);
}

TEST(ExportDrivers, ShapeFileSoundingsOnlyOrNothing)
{
    DriverWorld world;
    test::MessageRecorder rec;
    CurrentChart->BathymetryDisplay = 0;
    CurrentChart->Trackline4.Visible = 1;
    FakeRoad road(world.Path("pts"));
    ExportShapeFile(road, false, false);
    // The 28 bytes after the header are one point record: with no lines wanted, the soundings go
    // under the plain name and need neither a second file nor a message.
    EXPECT_EQ(test::ReadBytes(world.Path("pts.shp")).size(), 100u + 28);
    EXPECT_FALSE(Exists(world.Path("ptsSoundings.shp")));
    EXPECT_TRUE(rec.Texts.empty());

    // On the IBCM set with only track lines shown: nothing is wanted.
    CurrentChart->Trackline4.Visible = 0;
    CurrentChart->Trackline2.Visible = 1;
    CurrentChart->UseIBCMCharts = 1;
    FakeRoad ibcm(world.Path("ibcm"));
    ExportShapeFile(ibcm, false, false);
    EXPECT_TRUE(ibcm.Runs.empty());
    EXPECT_FALSE(Exists(world.Path("ibcm.shp")));
}

TEST(ExportDrivers, SettingsRestoredWhenTheExportFails)
{
    DriverWorld world;
    struct FailingRoad : FakeRoad {
        using FakeRoad::FakeRoad;
        // Thrown while the driver has its own file name and settings in force, so the checks below
        // show that these are undone when an exception passes through too.
        bool ExportArea(bool, bool) override { throw std::runtime_error("stop"); }
    } road(world.Path("bay"));
    CurrentChart->Trackline4.Visible = 1;
    EXPECT_THROW(ExportShapeFile(road, false, false), std::runtime_error);
    EXPECT_EQ(road.Name, world.Path("bay"));
    EXPECT_EQ(CurrentChart->Trackline4.Visible, 1);
    EXPECT_FALSE(Exists(world.Path("bay.shp")));
    EXPECT_TRUE(world.TempEmpty());
}

// A road that stops half-way (its message shown) after writing part of the file.
struct StoppingRoad : FakeRoad {
    using FakeRoad::FakeRoad;
    bool ExportArea(bool a, bool b) override
    {
        // The file is written before the stop is reported, so there is a temporary file for the
        // driver to remove.
        FakeRoad::ExportArea(a, b);
        return false;
    }
};

TEST(ExportDrivers, StoppedOrFailedExportsKeepTheOldOutputAndLeaveNoFiles)
{
    DriverWorld world;
    const std::vector<std::string> set = {"bay.shp", "bay.shx", "bay.dbf"};
    for (const std::string& name : set) test::WriteFile(world.Path(name), "old " + name);
    test::WriteFile(world.Path("bay.dxf"), "old dxf");
    auto oldOutputsWhole = [&] {
        for (const std::string& name : set) EXPECT_EQ(test::ReadFile(world.Path(name)), "old " + name);
        EXPECT_EQ(test::ReadFile(world.Path("bay.dxf")), "old dxf");
        // Three shapefile parts and one drawing make 4. A half-written output left beside them
        // under a name that starts with "bay" would raise the count.
        int outputs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(world.Path("")))
            outputs += entry.path().filename().string().starts_with("bay") ? 1 : 0;
        EXPECT_EQ(outputs, 4) << "no stray files";
        EXPECT_TRUE(world.TempEmpty());
    };
    {
        // The road stops: Yes to the replace question, yet nothing is converted.
        test::MessageRecorder rec(mbYes);
        StoppingRoad road(world.Path("bay"));
        ExportDXF(road, true, true);
        ExportShapeFile(road, true, true);
        EXPECT_EQ(road.Runs.size(), 2u);
        oldOutputsWhole();
    }
    {
        // A broken segment file stops the conversion half-way.
        struct BrokenRoad : FakeRoad {
            using FakeRoad::FakeRoad;
            bool ExportArea(bool, bool) override
            {
                // The header promises two points but the second line is no point. Returning true
                // afterwards sends the driver on to the conversion, so the failure comes from
                // there and not from the road.
                test::WriteFile(Name, CrLf({SegmentHeaderLine(200, 2), SegmentPointLine(55, -5), "not a point"}));
                return true;
            }
        } road(world.Path("bay"));
        test::MessageRecorder rec(mbYes);
        EXPECT_ANY_THROW(ExportDXF(road, true, true));
        EXPECT_ANY_THROW(ExportShapeFile(road, true, true));
        oldOutputsWhole();
    }
    {
        // The temporary directory cannot be written (not even by the super-user):
        // one message, nothing run.
        const QByteArray temp = qgetenv("TEMP");
        qputenv("TEMP", "/proc/");
        test::MessageRecorder rec(mbYes);
        FakeRoad road(world.Path("bay"));
        ExportDXF(road, true, true);
        qputenv("TEMP", temp);
        EXPECT_TRUE(road.Runs.empty());
        // The replace question comes first, as bay.dxf exists, and the failure second. The failure
        // ends in a reason that is not fixed here, so the next check compares its beginning alone.
        ASSERT_EQ(rec.Texts.size(), 2u);
        EXPECT_EQ(rec.Texts[1].rfind("Cannot create a temporary folder in /proc/: ", 0), 0u) << rec.Texts[1];
        oldOutputsWhole();
    }
}

TEST(ExportDrivers, UnwritableTargetIsNamedBeforeTheRoadRuns)
{
    DriverWorld world;
    std::filesystem::create_directories(world.Path("bay.dxf"));  // a folder where the drawing would go
    test::MessageRecorder rec(mbYes);
    FakeRoad road(world.Path("bay"));
    ExportDXF(road, true, true);
    EXPECT_TRUE(road.Runs.empty());
    // The folder counts as existing, so the question is asked all the same. After the Yes the
    // target is tested, still before the road runs.
    EXPECT_EQ(rec.Texts, (Strings{world.Path("bay.dxf") + " already exists. Do you want to replace it ?",
                                  "Cannot create " + world.Path("bay.dxf") + ": It is a folder"}));
}

TEST(ExportDrivers, EmptyAreaGivesEmptyOutputsAndSaysSo)
{
    DriverWorld world;
    CurrentChart->BathymetryDisplay = 0;
    CurrentChart->CoastlineDisplay = 1;  // lines wanted, none found
    test::MessageRecorder rec;
    FakeRoad road(world.Path("none"));
    ExportDXF(road, false, false);
    ExportShapeFile(road, false, false);
    const std::string dxf = test::ReadFile(world.Path("none.dxf"));
    EXPECT_NE(dxf.find("ENTITIES"), std::string::npos);
    EXPECT_EQ(dxf.find("POLYLINE"), std::string::npos);
    // 100 bytes are the header of a shapefile with no record after it.
    EXPECT_EQ(test::ReadBytes(world.Path("none.shp")).size(), 100u);
    EXPECT_EQ(rec.Texts, (Strings{"The chart area holds no vector data; " + world.Path("none.dxf") + " is empty",
                                  "The chart area holds no vector data; " + world.Path("none.shp") + " is empty"}));
    EXPECT_TRUE(world.TempEmpty());
}

} // namespace
} // namespace torva
