/*
 * Tests how the shared global grid is opened from the file named in the registry object, and what
 * is reported when that fails. The fixture points the program directory at a temporary one, so a
 * bare file name resolves inside its Grid folder. GlobalGrid and RegObj are globals that outlive a
 * test, so teardown has to release both.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "GridFixture.h"
#include "core/uRegistry.h"
#include "data/uNetCDFObj.h"
#include "platform/Paths.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"

using namespace torva;

namespace {

// A program directory with a "Grid" folder, and a settings store naming the grid.
class OpenGlobalGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetProgramDirectory(dir_.path().toStdString());
        std::filesystem::create_directory(Grid());
        RegObj = new tRegObj;
    }
    void TearDown() override
    {
        // Does nothing after a failed open, when the pointer is null, or after a test that freed
        // the grid itself, since freeing resets the variable.
        delete GlobalGrid;
        delete RegObj;
        RegObj = nullptr;
        test::RestoreProgramDirectory();
    }
    std::string Grid() const { return dir_.path().toStdString() + "/Grid/"; }

    test::TempSettings settings_;
    QTemporaryDir dir_;
};

} // namespace

TEST_F(OpenGlobalGridTest, MissingFileShowsMessageAndLeavesNoGrid)
{
    test::MessageRecorder rec;
    RegObj->GriddedFile = "absent.nc";
    OpenGlobalGrid(GlobalGrid);
    EXPECT_EQ(GlobalGrid, nullptr);
    EXPECT_EQ(rec.Texts, std::vector<std::string>{"The Gridded data file (absent.nc) does not exist"});
}

TEST_F(OpenGlobalGridTest, OpensOnceAndFreeingClearsTheVariable)
{
    test::WriteGrid(Grid() + "one.nc", {});
    RegObj->GriddedFile = "one.nc";
    OpenGlobalGrid(GlobalGrid);
    ASSERT_NE(GlobalGrid, nullptr);
    tVGridObj* first = GlobalGrid;
    // No such file is written, so a second real open would fail; the unchanged pointer shows that
    // an open grid is kept whatever the name now says.
    RegObj->GriddedFile = "other.nc";
    OpenGlobalGrid(GlobalGrid);
    EXPECT_EQ(GlobalGrid, first);
    EXPECT_EQ(GlobalGrid->PointsPerDegree, 1);
    delete GlobalGrid;
    EXPECT_EQ(GlobalGrid, nullptr);
}

TEST_F(OpenGlobalGridTest, UnreadableFilesAreReportedAndTheProgramGoesOn)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // open.
    std::ofstream(Grid() + "text.nc") << "not a grid";
    int nc = 0, a = 0, b = 0, v = 0;
    nc_create((Grid() + "plane.nc").c_str(), NC_CLOBBER, &nc);
    nc_def_dim(nc, "a", 2, &a);
    nc_def_dim(nc, "b", 2, &b);
    const int dims[2] = {a, b};
    nc_def_var(nc, "plane", NC_SHORT, 2, dims, &v);
    nc_close(nc);

    // Depths stored as twice their value: never read as depths.
    test::GridSpec packed;
    // With the factor 0.5, a stored -8000 stands for -4000 m.
    packed.Value = [](int32_t, int32_t) { return int16_t(-8000); };
    packed.ScaleFactor = 0.5;
    test::WriteGrid(Grid() + "packed.nc", packed);

    const struct {
        const char* File;
        std::string Says;
    } cases[] = {
        {"text.nc", "NetCDF error: NetCDF: Unknown file format"},
        {"plane.nc", "This version is set for single dimension variables"},
        {"packed.nc", "z is packed with scale_factor 0.5; only unpacked depths in metres can be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        // A new recorder per case, so the list compared below holds this file's message alone.
        test::MessageRecorder rec;
        RegObj->GriddedFile = c.File;
        OpenGlobalGrid(GlobalGrid);
        // Null here also lets the next case attempt its own open.
        EXPECT_EQ(GlobalGrid, nullptr);
        EXPECT_EQ(rec.Texts, std::vector<std::string>{Grid() + c.File + ": " + c.Says});
    }
}
