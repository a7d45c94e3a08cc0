// The DXF and shapefile drivers around a fake export road.
#include <gtest/gtest.h>

#include <QtGlobal>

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
    void ExportArea(bool, bool) override
    {
        Runs.push_back(Name);
        Strings lines;
        if (CurrentChart->BathymetryDisplay)
            lines = {SegmentHeaderLine(200, 2), SegmentPointLine(55, -5), SegmentPointLine(56, -4)};
        if (CurrentChart->Trackline4.Visible)
            for (const std::string& l : {SegmentHeaderLine(22224, 1), SegmentPointLine(54, -3)}) lines.push_back(l);
        test::WriteFile(Name, CrLf(lines));
    }
    std::string Name;
    Strings Runs;
};

struct DriverWorld : test::ExportTestWorld {
    DriverWorld() : ExportTestWorld(-10, 50, 0, 60)
    {
        std::filesystem::create_directories(Path("tmp"));
        oldTemp_ = qgetenv("TEMP");
        qputenv("TEMP", QByteArray::fromStdString(Path("tmp")));
        CurrentChart->BathymetryDisplay = 1;
    }
    ~DriverWorld() { qputenv("TEMP", oldTemp_); }
    std::string Temp(const std::string& name) const { return Path("tmp") + "/" + name; }

private:
    QByteArray oldTemp_;
};

TEST(ExportDrivers, Names)
{
    EXPECT_EQ(IntermediateName("/tmp/", "/a.b/bay.shp"), "/tmp/bay.$$$");
    EXPECT_EQ(IntermediateName("/tmp/", "/a/bay"), "/tmp/bay.$$$");
    EXPECT_EQ(SoundingsName("/a/bay.shp"), "/a/baySoundings.shp");
}

TEST(ExportDrivers, DXF)
{
    DriverWorld world;
    test::MessageRecorder rec(mbNo);
    FakeRoad road(world.Path("bay"));
    ExportDXF(road, true, true);
    EXPECT_EQ(road.Runs, (Strings{world.Temp("bay.$$$")}));
    EXPECT_EQ(road.Name, world.Path("bay"));
    EXPECT_NE(test::ReadFile(world.Path("bay.dxf")).find("POLYLINE"), std::string::npos);
    EXPECT_FALSE(Exists(world.Temp("bay.$$$")));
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
    EXPECT_EQ(road.Runs.size(), 2u);
    for (const char* name : {"bay.shp", "bay.shx", "bay.dbf", "baySoundings.shp", "baySoundings.shx",
                             "baySoundings.dbf"})
        EXPECT_TRUE(Exists(world.Path(name))) << name;
    // Lines without the soundings, then the soundings alone.
    EXPECT_EQ(test::ReadBytes(world.Path("bay.shp")).size(), 100u + 8 + 4 + 32 + 12 + 32);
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
        void ExportArea(bool, bool) override { throw std::runtime_error("stop"); }
    } road(world.Path("bay"));
    CurrentChart->Trackline4.Visible = 1;
    EXPECT_THROW(ExportShapeFile(road, false, false), std::runtime_error);
    EXPECT_EQ(road.Name, world.Path("bay"));
    EXPECT_EQ(CurrentChart->Trackline4.Visible, 1);
    EXPECT_FALSE(Exists(world.Path("bay.shp")));
}

} // namespace
} // namespace torva
