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
#include <QPushButton>

#include <netcdf.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "MainWithMap.h"
#include "app/DialogControls.h"
#include "app/frmExport.h"
#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "core/uRegistry.h"
#include "data/uVirtualGrid.h"
#include "data/uVector.h"
#include "export/uArraySpace.h"
#include "export/uSegmentFormat.h"
#include "platform/MenuItems.h"
#include "platform/NumberText.h"
#include "support/DecimalCommaLocale.h"
#include "vectile/VecTileWriter.h"

namespace torva {
namespace {

using Points = std::vector<std::pair<double, double>>;  // (longitude, latitude)

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TextLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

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

// The segments of an ASCII export; "." numbers only (StrToFloat refuses a comma).
std::vector<Points> ReadSegments(const std::string& path)
{
    std::vector<Points> lines;
    const std::vector<std::string> text = TextLines(path);
    for (size_t i = 0; i < text.size();) {
        int32_t code = 0, count = 0;
        ReadSegmentHeader(text[i++], code, count);
        Points line;
        for (int32_t p = 0; p < count; ++p, ++i) {
            std::istringstream words(text.at(i));
            std::string lat, lon;
            words >> lat >> lon;
            line.emplace_back(StrToFloat(lon), StrToFloat(lat));
        }
        lines.push_back(line);
    }
    return lines;
}

// A DXF as group code and value pairs: the polylines' vertices and the extent.
struct Drawing {
    std::vector<Points> Lines;
    double ExtMin[2] = {0, 0};
    double ExtMax[2] = {0, 0};
};

Drawing ReadDXF(const std::string& path)
{
    Drawing d;
    const std::vector<std::string> text = TextLines(path);
    std::string entity, variable;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int code = StrToInt(std::string(text[i].substr(text[i].find_first_not_of(' '))));
        const std::string& value = text[i + 1];
        if (code == 0) {
            entity = value;
            if (entity == "POLYLINE") d.Lines.emplace_back();
        } else if (code == 9) {
            variable = value;
        } else if ((code == 10 || code == 20) && entity == "SECTION") {
            double* target = variable == "$EXTMIN" ? d.ExtMin : d.ExtMax;
            target[code == 10 ? 0 : 1] = StrToFloat(value);
        } else if (code == 10 && entity == "VERTEX") {
            d.Lines.back().emplace_back(StrToFloat(value), 0);
        } else if (code == 20 && entity == "VERTEX") {
            d.Lines.back().back().second = StrToFloat(value);
        }
    }
    return d;
}

// A PolyLine shapefile: the header box and each record's points.
struct Shapes {
    double Box[4] = {0, 0, 0, 0};
    std::vector<Points> Lines;
};

double LeDouble(const std::string& b, size_t at)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return std::bit_cast<double>(v);
}

int32_t LeInt(const std::string& b, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}

Shapes ReadShapes(const std::string& path)
{
    Shapes s;
    const std::string b = ReadText(path);
    if (b.size() < 100) return s;
    for (size_t i = 0; i < 4; ++i) s.Box[i] = LeDouble(b, 36 + 8 * i);
    for (size_t at = 100; at + 8 < b.size();) {
        const size_t content = at + 8;
        const int32_t parts = LeInt(b, content + 36);
        const int32_t count = LeInt(b, content + 40);
        const size_t points = content + 44 + 4 * static_cast<size_t>(parts);
        Points line;
        for (int32_t p = 0; p < count; ++p)
            line.emplace_back(LeDouble(b, points + 16 * static_cast<size_t>(p)),
                              LeDouble(b, points + 16 * static_cast<size_t>(p) + 8));
        s.Lines.push_back(line);
        at = points + 16 * static_cast<size_t>(count);
    }
    return s;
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
        TExportFrm::ShowModal = [&](TExportFrm& f) {
            f.editVFile->setText(QString::fromStdString(name));
            f.rgVectorFormat->SetItemIndex(format);
            f.rgVectorFormatClick();
            f.cbOrdered->setChecked(ordered);
            f.cbOrderedClick();
            f.cbContiguous->setChecked(contiguous);
            f.btnOK->click();
            return f.result();
        };
        window_->Export1Click(window_->Item("Export1"));
        ASSERT_TRUE(window_->Item("ExportVector")->isEnabled());
        window_->Item("ExportVector")->trigger();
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
}

} // namespace
} // namespace torva
