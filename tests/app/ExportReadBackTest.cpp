// Every export format started from the export dialog over an area across the 180th
// meridian under a decimal-comma locale, and each file read back as another
// program reads it: "." numbers, lines without a step of 360 degrees, header boxes
// that hold the shapes. Failures half-way leave the old output whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <netcdf.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "DialogAnswer.h"
#include "ExportFiles.h"
#include "MainWithMap.h"
#include "app/DialogControls.h"
#include "app/frmExport.h"
#include "app/frmTempDir.h"
#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "core/uRegistry.h"
#include "data/GridFixture.h"
#include "data/uNetCDFObj.h"
#include "data/uVirtualGrid.h"
#include "data/uVector.h"
#include "export/uArraySpace.h"
#include "export/uSegmentFormat.h"
#include "platform/Leftovers.h"
#include "platform/MenuItems.h"
#include "platform/NumberText.h"
#include "support/DecimalCommaLocale.h"
#include "support/EndedProcess.h"
#include "support/FileSizeLimit.h"
#include "support/PipesAndDevices.h"
#include "vectile/VecTileWriter.h"

namespace torva {
namespace {

using test::Drawing;
using test::Points;
using test::ReadDXF;
using test::ReadSegments;
using test::ReadShapes;
using test::ReadText;
using test::Shapes;
using test::TextLines;

// Longitudes that run on without a jump, every one within the area's west..east+360.
void ExpectContinuous(const Points& line, double west, double east)
{
    ASSERT_FALSE(line.empty());
    for (size_t i = 0; i < line.size(); ++i) {
        EXPECT_GE(line[i].first, west) << i;
        EXPECT_LE(line[i].first, east) << i;
        if (i > 0) {
            EXPECT_LT(std::fabs(line[i].first - line[i - 1].first), 10.0) << i;
        }
    }
}

// The main window over the area 175 E .. 175 W, 5 S .. 5 N, with one 200 m contour
// from 176 E to 176 W along 2.5 S in the two tiles beside the meridian.
class ExportReadBack : public test::MainWithMap {
protected:
    void SetUp() override
    {
        MainWithMap::SetUp();
        OpenGlobalGrid(GlobalGrid);
        const std::string tiles = tree_.Path() + "Con";
        std::filesystem::create_directories(tiles);
        RegObj->BathymetryDirectory = tiles;
        auto east = vectile::VecTileWriter::ForTile(17, -1);
        east.AddLine(200, {{-2.5, 176}, {-2.5, 180}});
        east.Save(tPlotVectorFile::TilePath(tiles, 17, -1));
        auto west = vectile::VecTileWriter::ForTile(-18, -1);
        west.AddLine(200, {{-2.5, -180}, {-2.5, -176}});
        west.Save(tPlotVectorFile::TilePath(tiles, -18, -1));

        CurrentChart->Area = std::make_unique<tAreaDefObj>(175, -5, -175, 5);
        CurrentChart->GridDataDisplay = 1;
        CurrentChart->BathymetryDisplay = 1;
        CurrentChart->Depths->Items[1].InUse = 1;
        MenuItems().SetChecked("Bathy1", true);
        std::filesystem::create_directories(tree_.Path() + "tmp");
        oldTemp_ = qgetenv("TEMP");
        qputenv("TEMP", QByteArray::fromStdString(tree_.Path() + "tmp"));
        previous_ = TExportFrm::ShowModal;
    }
    void TearDown() override
    {
        TExportFrm::ShowModal = previous_;
        qputenv("TEMP", oldTemp_);
        MainWithMap::TearDown();
    }

    // The vector command through its menu item, the dialog answered with a name,
    // a format, ordered and contiguous.
    void ExportVector(const std::string& name, int format, bool ordered, bool contiguous)
    {
        window_->Export1Click(window_->Item("Export1"));
        ASSERT_TRUE(window_->Item("ExportVector")->isEnabled());
        test::ExportVectorThroughMenu(*window_, name, format, ordered, contiguous);
    }
    void ExportGrid(const std::string& name, int item)
    {
        TExportFrm::ShowModal = [&](TExportFrm& f) {
            f.editGFile->setText(QString::fromStdString(name));
            f.rgGridFormat->SetItemIndex(item);
            f.rgGridFormatClick();
            f.btnOK->click();
            return f.result();
        };
        window_->Export1Click(window_->Item("Export1"));
        ASSERT_TRUE(window_->Item("ExportGrid")->isEnabled());
        window_->Item("ExportGrid")->trigger();
    }
    // The grid of CapValue as the global grid, and the area 10 W .. 10 E, 80 .. 90 N:
    // 11 rows of 21 nodes, 22 of them without a depth.
    static int16_t CapValue(int32_t r, int32_t k)
    {
        return r == 0 || (r == 5 && k == 180) ? GridNoData : test::RowColValue(r, k);
    }
    void OpenCapGrid()
    {
        // A polar cap whose 90 N row holds no depth, and one node more without one.
        delete GlobalGrid;
        test::GridSpec spec;
        spec.Value = CapValue;
        test::WriteGrid(tree_.Path() + "Grid/TORVA_08.nc", spec);
        OpenGlobalGrid(GlobalGrid);
        ASSERT_NE(GlobalGrid, nullptr);
        CurrentChart->Area = std::make_unique<tAreaDefObj>(-10, 80, 10, 90);
    }
    bool TempEmpty() const { return std::filesystem::is_empty(tree_.Path() + "tmp"); }
    // The files beside the outputs whose names start with Stem.
    std::vector<std::string> FilesOf(const std::string& stem) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(tree_.Path()))
            if (entry.path().filename().string().starts_with(stem)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::DecimalCommaLocale comma_;
    QByteArray oldTemp_;
    std::function<int(TExportFrm&)> previous_;
};

TEST_F(ExportReadBack, VectorFormatsAcrossTheMeridian)
{
    const std::string base = tree_.Path() + "line";
    ExportVector(base + ".asc", 0, true, true);
    ExportVector(base + ".dxf", 1, true, true);
    ExportVector(base + ".shp", 2, true, true);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
    EXPECT_TRUE(TempEmpty());

    // One joined line from 176 to 184 (176 W), continuous.
    const std::vector<Points> ascii = ReadSegments(base + ".asc");
    ASSERT_EQ(ascii.size(), 1u);
    ExpectContinuous(ascii[0], 176, 184);
    EXPECT_EQ(ascii[0].front().first, 176);
    EXPECT_EQ(ascii[0].back().first, 184);

    const Drawing dxf = ReadDXF(base + ".dxf");
    ASSERT_EQ(dxf.Lines.size(), 1u);
    EXPECT_EQ(dxf.Lines[0], ascii[0]);
    EXPECT_EQ(dxf.ExtMin[0], 176);
    EXPECT_EQ(dxf.ExtMin[1], -2.5);
    EXPECT_EQ(dxf.ExtMax[0], 184);
    EXPECT_EQ(dxf.ExtMax[1], -2.5);

    const Shapes shp = ReadShapes(base + ".shp");
    ASSERT_EQ(shp.Lines.size(), 1u);
    EXPECT_EQ(shp.Lines[0], ascii[0]);
    EXPECT_EQ(std::vector<double>(shp.Box, shp.Box + 4), (std::vector<double>{176, -2.5, 184, -2.5}));

    // Unordered: the pieces as the tiles give them, each continuous.
    messages_.Answer = mbYes;
    ExportVector(base + ".asc", 0, false, false);
    const std::vector<Points> pieces = ReadSegments(base + ".asc");
    ASSERT_GE(pieces.size(), 2u);
    for (const Points& piece : pieces) ExpectContinuous(piece, 176, 184);
}

TEST_F(ExportReadBack, AnAreaWithoutLinesGivesEmptyOutputsAndSaysSo)
{
    CurrentChart->Area = std::make_unique<tAreaDefObj>(10, 7, 13, 10);  // no tiles there
    const std::string base = tree_.Path() + "none";
    ExportVector(base + ".dxf", 1, true, true);
    ExportVector(base + ".shp", 2, true, true);
    ExportVector(base + ".asc", 0, true, true);
    EXPECT_EQ(messages_.Texts, (std::vector<std::string>{
                                   "The chart area holds no vector data; " + base + ".dxf is empty",
                                   "The chart area holds no vector data; " + base + ".shp is empty",
                                   "The chart area holds no vector data; " + base + ".asc is empty"}));
    EXPECT_TRUE(ReadDXF(base + ".dxf").Lines.empty());
    EXPECT_NE(ReadText(base + ".dxf").find("EOF"), std::string::npos);
    EXPECT_TRUE(ReadShapes(base + ".shp").Lines.empty());
    EXPECT_EQ(std::filesystem::file_size(base + ".asc"), 0u);
    EXPECT_TRUE(TempEmpty());
}

TEST_F(ExportReadBack, GridFormatsAcrossTheMeridian)
{
    const std::string base = tree_.Path() + "depths";
    ExportGrid(base + ".asc", 2);  // ESRI raster
    const std::vector<std::string> esri = TextLines(base + ".asc");
    ASSERT_GE(esri.size(), 6u);
    EXPECT_EQ(esri[2], "xllcenter 175");
    EXPECT_EQ(esri[4], "cellsize 1");
    EXPECT_EQ(ReadText(base + ".asc").find(','), std::string::npos);
    int lowestWritten = INT32_MAX, highestWritten = INT32_MIN;
    for (size_t i = 6; i < esri.size(); ++i) {
        std::istringstream values(esri[i]);
        for (int v = 0; values >> v;) {
            lowestWritten = std::min(lowestWritten, v);
            highestWritten = std::max(highestWritten, v);
        }
    }

    messages_.Answer = mbYes;
    ExportGrid(base + ".asc", 0);  // longitude, latitude, depth
    const std::vector<std::string> list = TextLines(base + ".asc");
    ASSERT_GT(list.size(), 12u);
    EXPECT_EQ(list[6], "Data spacing : 60 minutes");
    for (size_t i = 12; i < list.size(); ++i) {
        std::istringstream words(list[i]);
        std::string lon, lat, depth;
        words >> lon >> lat >> depth;
        EXPECT_NO_THROW(StrToFloat(lon)) << list[i];
        EXPECT_NO_THROW(StrToFloat(lat)) << list[i];
    }

    ExportGrid(base + ".nc", 3);
    EXPECT_EQ(messages_.Texts, (std::vector<std::string>{base + ".asc already exists. Do you want to replace it ?"}));
    // The netCDF range is that of the values written (the same window as the ESRI
    // file's).
    int nc = 0;
    ASSERT_EQ(nc_open((base + ".nc").c_str(), NC_NOWRITE, &nc), NC_NOERR);
    short range[2] = {0, 0};
    EXPECT_EQ(nc_get_var_short(nc, 2, range), NC_NOERR);
    nc_close(nc);
    EXPECT_EQ(range[0], lowestWritten);
    EXPECT_EQ(range[1], highestWritten);
}

// The values of "z" as ncdump prints them, "_" for a node that holds the fill value.
std::vector<std::string> NcdumpValues(const std::string& path)
{
    QProcess ncdump;
    ncdump.start("ncdump", {"-v", "z", QString::fromStdString(path)});
    EXPECT_TRUE(ncdump.waitForFinished(60000));
    EXPECT_EQ(ncdump.exitCode(), 0) << ncdump.readAllStandardError().toStdString();
    const std::string out = ncdump.readAllStandardOutput().toStdString();
    const size_t data = out.find("\ndata:");
    const size_t z = out.find(" z =", data == std::string::npos ? 0 : data);
    EXPECT_NE(z, std::string::npos) << out;
    std::vector<std::string> values;
    std::istringstream words(out.substr(z + 4, out.find(';', z) - z - 4));
    for (std::string word; std::getline(words, word, ',');) {
        std::erase_if(word, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        values.push_back(word);
    }
    return values;
}

TEST_F(ExportReadBack, TheNetCDFGridMarksNodesWithoutADepthAsNoData)
{
    ASSERT_NO_FATAL_FAILURE(OpenCapGrid());
    const std::string file = tree_.Path() + "cap.nc";
    ExportGrid(file, 3);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();

    // The fill value is the grid's no-data value, of the variable's type.
    int nc = 0;
    ASSERT_EQ(nc_open(file.c_str(), NC_NOWRITE, &nc), NC_NOERR);
    nc_type type = 0;
    size_t length = 0;
    ASSERT_EQ(nc_inq_att(nc, 5, "_FillValue", &type, &length), NC_NOERR);
    EXPECT_EQ(type, NC_SHORT);
    EXPECT_EQ(length, 1u);
    short fill = 0;
    int noFill = 1;
    EXPECT_EQ(nc_inq_var_fill(nc, 5, &noFill, &fill), NC_NOERR);
    EXPECT_EQ(noFill, 0);
    EXPECT_EQ(fill, GridNoData);
    size_t count = 0;
    ASSERT_EQ(nc_inq_dimlen(nc, 1, &count), NC_NOERR);
    std::vector<short> values(count);
    ASSERT_EQ(nc_get_var_short(nc, 5, values.data()), NC_NOERR);
    short range[2] = {0, 0};
    EXPECT_EQ(nc_get_var_short(nc, 2, range), NC_NOERR);
    nc_close(nc);
    // 11 rows of 21 nodes: the 90 N row and the node at 0, 85 N have none.
    ASSERT_EQ(count, 11u * 21u);
    EXPECT_EQ(std::count(values.begin(), values.end(), GridNoData), 22);
    // The range leaves them out, as every reader of the fill value does.
    std::vector<short> depths;
    std::copy_if(values.begin(), values.end(), std::back_inserter(depths), [](short v) { return v != GridNoData; });
    EXPECT_EQ(range[0], *std::min_element(depths.begin(), depths.end()));
    EXPECT_EQ(range[1], *std::max_element(depths.begin(), depths.end()));

    // Another reader sees exactly those nodes as no data, and every other node's depth.
    const std::vector<std::string> dumped = NcdumpValues(file);
    ASSERT_EQ(dumped.size(), count);
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(dumped[i], values[i] == GridNoData ? "_" : std::to_string(values[i])) << i;

    // The program's own reader takes the file as before.
    EXPECT_NO_THROW(tNetCDFObj{file});
}

TEST_F(ExportReadBack, TheTextGridsMarkNodesWithoutADepthAsTheirReadersExpect)
{
    ASSERT_NO_FATAL_FAILURE(OpenCapGrid());
    const std::string file = tree_.Path() + "cap.asc";
    ExportGrid(file, 2);  // ESRI raster
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();

    // The raster names a no-data value, and exactly the nodes without a depth hold it.
    const test::AsciiRaster raster = test::ReadAsciiRaster(file);
    ASSERT_EQ(raster.Header.count("nodata_value"), 1u);
    const int noData = StrToInt(raster.Header.at("nodata_value"));
    EXPECT_EQ(noData, GridNoData);
    EXPECT_EQ(raster.Header.at("ncols"), "21");
    ASSERT_EQ(raster.Rows.size(), 11u);
    int withoutDepth = 0;
    for (int32_t r = 0; r < 11; ++r) {
        ASSERT_EQ(raster.Rows[r].size(), 21u) << r;
        for (int32_t i = 0; i < 21; ++i) {
            const int16_t value = CapValue(r, 170 + i);
            EXPECT_EQ(raster.Rows[r][i], value) << r << " " << i;
            withoutDepth += raster.Rows[r][i] == noData ? 1 : 0;
        }
    }
    EXPECT_EQ(withoutDepth, 22);

    // The list leaves them out: a line for each node with a depth, and its depth.
    messages_.Answer = mbYes;
    ExportGrid(file, 0);
    const std::vector<std::string> list = TextLines(file);
    ASSERT_GT(list.size(), 12u);
    EXPECT_EQ(list[11], "Longitude Latitude Depth");
    std::vector<std::string> expected, written;
    for (int32_t r = 0; r < 11; ++r)
        for (int32_t k = 170; k <= 190; ++k)
            if (CapValue(r, k) != GridNoData)
                expected.push_back(std::to_string(k - 180) + " " + std::to_string(90 - r) + " " +
                                   std::to_string(CapValue(r, k)));
    for (size_t i = 12; i < list.size(); ++i) {
        std::istringstream words(list[i]);
        std::string lon, lat, depth;
        words >> lon >> lat >> depth;
        long east = std::lround(StrToFloat(lon));  // longitudes 0..360 or -180..180
        if (east > 180)
            east -= 360;
        written.push_back(std::to_string(east) + " " +
                          std::to_string(std::lround(StrToFloat(lat))) + " " + depth);
    }
    EXPECT_EQ(written, expected);
}

TEST_F(ExportReadBack, AFailedExportKeepsTheOldOutputAndLeavesNoFiles)
{
    const std::string base = tree_.Path() + "kept";
    for (const char* ext : {".asc", ".dxf", ".shp", ".shx", ".dbf"}) std::ofstream(base + ext) << "old" << ext;
    const std::vector<std::string> before = FilesOf("kept");
    messages_.Answer = mbYes;
    {
        // The array space is too small for the clipped line: the export stops with
        // its message, the program goes on.
        const int32_t space = std::exchange(ExportArraySpace, 1);
        for (int format : {0, 1, 2}) ExportVector(base, format, true, true);
        ExportArraySpace = space;
    }
    EXPECT_EQ(std::count(messages_.Texts.begin(), messages_.Texts.end(), InsufficientArraySpaceText(false)), 3);
    for (const char* ext : {".asc", ".dxf", ".shp", ".shx", ".dbf"})
        EXPECT_EQ(ReadText(base + ext), std::string("old") + ext) << ext;
    EXPECT_EQ(FilesOf("kept"), before);
    EXPECT_TRUE(TempEmpty());
    EXPECT_TRUE(window_->isEnabled());

    // A target that cannot be written: its name and the reason, before any tile.
    messages_.Texts.clear();
    std::ofstream(tree_.Path() + "file") << "a file, not a folder";
    ExportVector(tree_.Path() + "file/out.dxf", 1, true, true);
    EXPECT_EQ(messages_.Texts, (std::vector<std::string>{"Cannot create " + tree_.Path() + "file/out.dxf: " +
                                                         std::strerror(ENOTDIR)}));
    EXPECT_TRUE(TempEmpty());

    // A shapefile set with a member that cannot be written: told before any tile,
    // and no member of the set is written.
    messages_.Texts.clear();
    std::filesystem::create_directories(tree_.Path() + "set.dbf");
    ExportVector(tree_.Path() + "set.shp", 2, true, true);
    EXPECT_EQ(messages_.Texts,
              (std::vector<std::string>{"Cannot create " + tree_.Path() + "set.dbf: It is a folder"}));
    EXPECT_EQ(FilesOf("set"), (std::vector<std::string>{"set.dbf"}));
    EXPECT_TRUE(TempEmpty());
}

TEST_F(ExportReadBack, AnExportOntoAFullDiskNamesTheFileAndTheReasonAndKeepsTheOldFile)
{
    const std::string base = tree_.Path() + "full";
    const std::string old(4096, 'o');
    for (const char* ext : {".asc", ".dxf", ".shp", ".shx", ".dbf", ".txt", ".nc"}) std::ofstream(base + ext) << old;
    const std::vector<std::string> before = FilesOf("full");
    messages_.Answer = mbYes;
    const std::string tooLarge = std::string(": ") + std::strerror(EFBIG);
    const struct {
        const char* Format;
        std::function<void()> Export;
        // The file named: the output, or (empty) a working file of the export.
        std::string Names;
    } exports[] = {
        {"ASCII segments", [&] { ExportVector(base, 0, true, true); }, ""},
        {"DXF", [&] { ExportVector(base, 1, true, true); }, ""},
        {"shapefile", [&] { ExportVector(base, 2, true, true); }, ""},
        {"grid text", [&] { ExportGrid(base + ".txt", 0); }, base + ".txt"},
        {"grid netCDF", [&] { ExportGrid(base + ".nc", 3); }, base + ".nc"},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.Format);
        messages_.Texts.clear();
        {
            const test::FileSizeLimit full(64);
            e.Export();
        }
        // Why the export failed comes last (after the question whether to replace the
        // old file, and the settings that could not be saved either).
        ASSERT_FALSE(messages_.Texts.empty());
        const std::string& failure = messages_.Texts.back();
        if (e.Names.empty()) {
            EXPECT_EQ(failure.rfind("Cannot write " + tree_.Path() + "tmp/", 0), 0u) << failure;
            EXPECT_TRUE(failure.ends_with(tooLarge)) << failure;
        } else {
            EXPECT_EQ(failure, "Cannot write " + e.Names + tooLarge);
        }
        EXPECT_TRUE(window_->isEnabled());
    }
    for (const char* ext : {".asc", ".dxf", ".shp", ".shx", ".dbf", ".txt", ".nc"})
        EXPECT_EQ(ReadText(base + ext), old) << ext;
    EXPECT_EQ(FilesOf("full"), before);
    EXPECT_TRUE(TempEmpty());
}

TEST_F(ExportReadBack, AnExportOntoANamedPipeOrADeviceIsRefusedAndLeavesItAlone)
{
    messages_.Answer = mbYes; // replace it
    const struct {
        const char* Format;
        std::function<void(const std::string& Name)> Export;
        const char* Extension;
    } exports[] = {
        {"ASCII segments", [&](const std::string& name) { ExportVector(name, 0, true, true); }, ".asc"},
        {"DXF", [&](const std::string& name) { ExportVector(name, 1, true, true); }, ".dxf"},
        {"shapefile", [&](const std::string& name) { ExportVector(name, 2, true, true); }, ".shp"},
        {"grid text", [&](const std::string& name) { ExportGrid(name, 0); }, ".txt"},
        {"grid netCDF", [&](const std::string& name) { ExportGrid(name, 3); }, ".nc"},
    };
    for (const test::NotAFileKind kind : {test::NotAFileKind::Pipe, test::NotAFileKind::Device}) {
        for (const auto& e : exports) {
            SCOPED_TRACE(e.Format);
            const std::string stem = std::string(kind == test::NotAFileKind::Pipe ? "pipe" : "zero") + e.Extension;
            const std::string name = tree_.Path() + stem;
            test::NotAFiles things(kind, test::PutFor::Writing);
            things.Put(name);
            messages_.Texts.clear();
            e.Export(name);
            EXPECT_EQ(messages_.Texts, (std::vector<std::string>{name + " already exists. Do you want to replace it ?",
                                                                 "Cannot create " + name + ": " + things.Reason()}));
            things.ExpectLeftAlone();
            EXPECT_EQ(FilesOf(stem), std::vector<std::string>{stem});
            EXPECT_TRUE(TempEmpty());
        }
    }
}

TEST_F(ExportReadBack, AnAreaWithoutLinesHasTheAreaAsItsHeaderBox)
{
    struct Case {
        double West, South, East, North;
        uint8_t GraticuleEast;
        std::vector<double> Box;  // west, south, east, north in the files
    };
    const Case cases[] = {
        {10, 7, 13, 10, 0, {10, 7, 13, 10}},
        {178, 20, -178, 25, 0, {178, 20, 182, 25}},  // across the 180th meridian
        {-10, 20, -5, 25, 1, {350, 20, 355, 25}},    // longitudes 0..360
    };
    messages_.Answer = mbYes;
    const std::string base = tree_.Path() + "none";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.West);
        CurrentChart->Area = std::make_unique<tAreaDefObj>(c.West, c.South, c.East, c.North);
        CurrentChart->GraticuleEast = c.GraticuleEast;
        ExportVector(base + ".dxf", 1, true, true);
        ExportVector(base + ".shp", 2, false, false);
        const Drawing dxf = ReadDXF(base + ".dxf");
        EXPECT_TRUE(dxf.Lines.empty());
        EXPECT_EQ((std::vector<double>{dxf.ExtMin[0], dxf.ExtMin[1], dxf.ExtMax[0], dxf.ExtMax[1]}), c.Box);
        for (const char* ext : {".shp", ".shx"}) {
            const Shapes shapes = ReadShapes(base + ext);
            EXPECT_TRUE(shapes.Lines.empty());
            EXPECT_EQ(std::vector<double>(shapes.Box, shapes.Box + 4), c.Box) << ext;
        }
    }
}

TEST_F(ExportReadBack, TheNextExportRemovesWhatAKilledExportLeft)
{
    // A killed export's temporary folder and part file, and those of a copy still at
    // work (process 1 runs, and so does this one).
    const std::string temp = tree_.Path() + "tmp/";
    const std::string ended = test::EndedProcess();
    const std::string killedFolder = temp + "TORVA-export-" + ended + "-a1B2c3";
    std::filesystem::create_directories(killedFolder);
    std::ofstream(killedFolder + "/TORVA200.$$$") << "> 200 1\n";
    const std::string killedPart = tree_.Path() + "line.shp." + ended + ".part";
    std::ofstream(killedPart) << "half a shapefile";
    const std::vector<std::string> kept = {temp + "TORVA-export-1-a1B2c3", temp + "TORVA-export-" + OwnerTag() + "-a1B2c3",
                                           tree_.Path() + "line.shp.1.part", tree_.Path() + "line.shp.part"};
    for (const std::string& path : kept) std::filesystem::create_directories(path);

    // While a message of the export is up, its temporary folder is gone: the
    // temporary directory holds only what was planted there and kept.
    const auto inTemp = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp)) names.push_back(entry.path().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    std::vector<std::vector<std::string>> atMessages;
    const MessageSink recorder = SetMessageSink({});
    SetMessageSink([&](const MessageRequest& request) {
        atMessages.push_back(inTemp());
        return recorder(request);
    });
    CurrentChart->Area = std::make_unique<tAreaDefObj>(10, 7, 13, 10);  // no lines: each export ends with a message
    ExportVector(tree_.Path() + "line.shp", 2, true, true);
    ExportVector(tree_.Path() + "line.dxf", 1, true, true);
    SetMessageSink(recorder);

    EXPECT_EQ(messages_.Texts.size(), 2u);
    std::vector<std::string> planted = {kept[0], kept[1]};
    std::sort(planted.begin(), planted.end());
    EXPECT_EQ(atMessages, (std::vector<std::vector<std::string>>(2, planted)));
    EXPECT_FALSE(std::filesystem::exists(killedFolder));
    EXPECT_FALSE(std::filesystem::exists(killedPart));
    for (const std::string& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(tree_.Path() + "line.shp"));
}

TEST_F(ExportReadBack, AMissingTemporaryFolderAsksForAnother)
{
    // TEMP unset and TMPDIR naming a folder that does not exist: the export asks for
    // a folder.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qunsetenv("TEMP");
    qputenv("TMPDIR", QByteArray::fromStdString(tree_.Path() + "gone"));
    // Cancelled: nothing written, nothing half-made.
    {
        test::DialogAnswer cancel([](QDialog&) { return int(QDialog::Rejected); });
        ExportVector(tree_.Path() + "other.dxf", 1, true, true);
        EXPECT_EQ(cancel.Runs, 1);
        EXPECT_TRUE(FilesOf("other").empty());
        EXPECT_FALSE(std::filesystem::exists(tree_.Path() + "gone"));
    }

    // Answered with a folder: asked once, and the exports go on in that folder.
    std::string asked;
    test::DialogAnswer answer([&](QDialog& d) {
        auto& frm = dynamic_cast<TTempDirFrm&>(d);
        asked = frm.windowTitle().toStdString();
        frm.Edit1->setText(QString::fromStdString(tree_.Path() + "tmp"));
        frm.OKBtn->click();
        return frm.result();
    });
    const std::string base = tree_.Path() + "line";
    ExportVector(base + ".dxf", 1, true, true);
    ExportVector(base + ".asc", 0, true, true);
    EXPECT_EQ(answer.Runs, 1);
    EXPECT_EQ(asked, "Windows Temp Directory Dialog");
    EXPECT_EQ(ReadDXF(base + ".dxf").Lines.size(), 1u);
    EXPECT_EQ(ReadSegments(base + ".asc").size(), 1u);
    EXPECT_TRUE(messages_.Texts.empty()) << messages_.Texts.front();
    EXPECT_TRUE(TempEmpty());
    qputenv("TMPDIR", tmpdir);
}

} // namespace
} // namespace torva
