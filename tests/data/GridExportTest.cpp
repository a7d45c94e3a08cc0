/*
 * Exports small windows of a one-degree grid as text and as netCDF and checks what comes out. The
 * fixture sets the global chart, menu items and export settings that the export works with; a test
 * then chooses the area, makes self with Grid or HoledGrid, sets the format and runs ExportAscii
 * or ExportNetCDF. Text results come back through Lines and Tail, netCDF results through ReadBack,
 * which opens the new file as a grid. MessageRecorder answers the question about replacing a file
 * and keeps the messages, and Files shows whether anything extra was left in the folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fstream>
#include <map>
#include <sstream>

#include "GridFixture.h"
#include "core/uChart.h"
#include "core/uExportSettings.h"
#include "data/uGridColours.h"
#include "data/uGridExport.h"
#include "data/uNetCDFObj.h"
#include "platform/MenuItems.h"
#include "platform/NumberText.h"
#include "support/DecimalCommaLocale.h"
#include "support/MessageRecorder.h"

namespace torva {
namespace {

// Depths of the grid rows 80..82 (latitudes 10..7) and columns 190..192
// (longitudes 10..13) on a one-degree grid, 0 elsewhere.
int16_t AreaValue(int32_t r, int32_t k)
{
    // Built once and shared by later calls. The cells beside the date line carry numbers made from
    // their columns, such as -358 and -1001, so a wrong order shows at once.
    static const std::map<std::pair<int32_t, int32_t>, int16_t> values = {
        {{80, 190}, -5},    {{80, 191}, -10}, {{80, 192}, 3},   {{81, 190}, -1234}, {{81, 191}, 0},
        {{81, 192}, 77},    {{82, 190}, -4000}, {{82, 191}, 12}, {{82, 192}, -1},
        // Beside the 180th meridian: columns 358, 359, 0, 1 (pixel) of row 80.
        {{80, 358}, -358}, {{80, 359}, -359}, {{80, 0}, -1000}, {{80, 1}, -1001},
    };
    const auto found = values.find({r, k});
    return found == values.end() ? int16_t{0} : found->second;
}

// AreaValue with two points without data: latitude 9 at longitude 11 and latitude 10
// at longitude 12.
int16_t HoledValue(int32_t r, int32_t k)
{
    // The holes replace the 0 and the 3 of AreaValue, so the window's extremes -4000 and 77 stay.
    return (r == 81 && k == 191) || (r == 80 && k == 192) ? GridNoData : AreaValue(r, k);
}

std::vector<std::string> Lines(const std::string& path)
{
    // Binary mode keeps a carriage return on the line, where the comparison would find it. A
    // missing file gives no lines and no error.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Tail(const std::vector<std::string>& lines, size_t from)
{
    // A file shorter than its header gives an empty tail and so a failed comparison, not an
    // iterator past the end.
    return from < lines.size() ? std::vector<std::string>(lines.begin() + from, lines.end())
                               : std::vector<std::string>();
}

// A chart over an area, a one-degree grid file as Self, export settings naming an
// output in a temporary folder.
class GridExport : public ::testing::Test {
protected:
    // Puts the fixture's own objects behind the globals. The order matters: the depth code file
    // must be on disk before tChartObj reads it, and the chart must exist before SetArea gives it
    // an area.
    GridExport()
    {
        InstallMenuItems(&items);
        depthFile = dir.filePath("Depcodes.Dat").toStdString();
        std::ofstream(depthFile, std::ios::binary) << "0001    0 coast 1\r\n0002  200 c     1\r\n";
        chart = std::make_unique<tChartObj>(depthFile);
        savedChart = CurrentChart;
        CurrentChart = chart.get();
        // Named without an extension: the text export adds .asc, the netCDF export .nc.
        settings.GridFileName = Out("grid");
        settings.GridSpacing = 1;
        settings.DegreeDecimals = 4;
        settings.MinuteDecimals = 2;
        ExportObj = &settings;
        SetArea(10, 7, 13, 10);
    }
    // Takes the globals off this fixture before its members are destroyed; otherwise a later test
    // would find pointers to a dead chart, settings or menu.
    ~GridExport() override
    {
        ExportObj = nullptr;
        CurrentChart = savedChart;
        InstallMenuItems(nullptr);
        SetSystemDecimalSeparator(0);
    }

    std::string Out(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    void SetArea(double west, double south, double east, double north)
    {
        chart->Area = std::make_unique<tAreaDefObj>(west, south, east, north);
    }
    // Writes the grid and makes it self, which ends the object of an earlier call and with it the
    // reference returned then. A zLength other than 0 cuts the stored values short, for a read
    // that has to fail.
    tNetCDFObj& Grid(bool gridline, size_t zLength = 0)
    {
        test::GridSpec spec;
        spec.Gridline = gridline;
        spec.Value = AreaValue;
        spec.ZLength = zLength;
        const std::string path = Out(gridline ? "gridline.nc" : "pixel.nc");
        test::WriteGrid(path, spec);
        self = std::make_unique<tNetCDFObj>(path);
        return *self;
    }
    // The pixel-registered grid of HoledValue as Self.
    void HoledGrid()
    {
        test::GridSpec spec;
        spec.Gridline = false;
        spec.Value = HoledValue;
        const std::string path = Out("holes.nc");
        test::WriteGrid(path, spec);
        self = std::make_unique<tNetCDFObj>(path);
    }
    // A text export into a fresh "grid.asc"; its lines.
    std::vector<std::string> Export(uint8_t format)
    {
        // Without an old file the export has nothing to ask about replacing. self must have been
        // set by Grid or HoledGrid before.
        QFile::remove(QString::fromStdString(Out("grid.asc")));
        settings.GridFormat = format;
        self->ExportAscii();
        return Lines(Out("grid.asc"));
    }
    // The files in the folder besides the chart's and the grids' own.
    std::vector<std::string> Files() const
    {
        // A temporary file left by the export would be listed here, and so would holes.nc after
        // HoledGrid.
        std::vector<std::string> names;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
            if (name != "Depcodes.Dat" && name != "pixel.nc" && name != "gridline.nc")
                names.push_back(name.toStdString());
        return names;
    }

    // Declared first and so destroyed last: the folder is removed after self and the chart are
    // gone.
    QTemporaryDir dir;
    InMemoryMenuItems items;
    std::string depthFile;
    std::unique_ptr<tChartObj> chart;
    tChartObj* savedChart = nullptr;
    tExport settings;
    std::unique_ptr<tNetCDFObj> self;
};

TEST_F(GridExport, CommaRowsWithTheWholeHeader)
{
    Grid(false);
    // Eleven header lines come before "Depth", which is why other tests begin at index 11. A
    // pixel-registered window gives its outer edges, 10 to 13 and 7 to 10, though the data points
    // lie half a degree inside.
    const std::vector<std::string> expected = {
        "Gridded data provided through the TORVA Digital Atlas software interface",
        "Data source Test grid version Made by the tests",
        "Minimum longitude : 10 degrees (+ve East)",
        "Maximum longitude : 13 degrees (+ve East)",
        "Minimum latitude : 7 degrees (+ve North)",
        "Maximum latitude : 10 degrees (+ve North)",
        "Data spacing : 60 minutes",  // the grid's own spacing
        "Rows*Columns : 3x3",
        "Units : Depths in Metres (terrestrial values are positive; -32768 where there is no data)",
        "Points start at the North-West corner working eastwards across to the North-East before restarting in "
        "the West",
        "The data set is pixel registered, i.e. the data points are centred in the grid cells (the areas between "
        "grid lines) and represent the values within each grid cell.",
        "Depth",
        "-5,-10,3",
        "-1234,0,77",
        "-4000,12,-1",
    };
    EXPECT_EQ(Export(GridFormatCommaRows), expected);
    // The menu item serves as a sign that the export went through the grid; tests of an early stop
    // expect it unset.
    EXPECT_TRUE(items.Checked("GriddedMin1Res"));
    EXPECT_EQ(Files(), std::vector<std::string>{"grid.asc"});
}

TEST_F(GridExport, EachMatrixLayout)
{
    Grid(false);
    using L = std::vector<std::string>;
    struct Case {
        uint8_t format;
        L body;
    };
    // The same nine values in each layout, read eastwards from the north-west. In the fixed layout
    // a number fills six characters: "-5" gets four blanks before it and "-1234" one.
    for (const Case& c : {
             Case{GridFormatOnePerLine, L{"Depth", "-5", "-10", "3", "-1234", "0", "77", "-4000", "12", "-1"}},
             Case{GridFormatBlankRows, L{"Depth", "-5 -10 3", "-1234 0 77", "-4000 12 -1"}},
             Case{GridFormatFixedRows, L{"Depth", "    -5   -10     3", " -1234     0    77", " -4000    12    -1"}},
         })
        EXPECT_EQ(Tail(Export(c.format), 11), c.body) << int(c.format);
}

TEST_F(GridExport, GridlineHeaderGivesTheOuterGridLines)
{
    Grid(true);
    // Nodes lie on the grid lines, so 10 to 12 already holds the three columns 190 to 192; with
    // pixel registration the same values need 10 to 13.
    SetArea(10, 8, 12, 10);
    settings.GridSpacing = 30;  // the dialog's choice does not make the header's spacing
    const std::vector<std::string> lines = Export(GridFormatBlankRows);
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[2], "Minimum longitude : 10 degrees (+ve East)");
    EXPECT_EQ(lines[3], "Maximum longitude : 12 degrees (+ve East)");
    EXPECT_EQ(lines[4], "Minimum latitude : 8 degrees (+ve North)");
    EXPECT_EQ(lines[5], "Maximum latitude : 10 degrees (+ve North)");
    EXPECT_EQ(lines[6], "Data spacing : 60 minutes");
    EXPECT_EQ(lines[10].rfind("The data set is grid line registered, i.e.", 0), 0u);
    EXPECT_EQ(Tail(lines, 12), (std::vector<std::string>{"-5 -10 3", "-1234 0 77", "-4000 12 -1"}));
}

TEST_F(GridExport, ESRIRasterHeader)
{
    Grid(false);
    // The keyword for the origin follows the registration: a pixel grid gives the outer corner of
    // its lower left cell, the gridline grid below gives the centre, which is the node itself.
    EXPECT_EQ(Export(GridFormatESRI), (std::vector<std::string>{"ncols 3", "nrows 3", "xllcorner 10", "yllcorner 7",
                                                               "cellsize 1", "NODATA_value -32768", "-5 -10 3",
                                                               "-1234 0 77", "-4000 12 -1"}));
    Grid(true);
    SetArea(10, 8, 12, 10);
    EXPECT_EQ(Tail(Export(GridFormatESRI), 0),
              (std::vector<std::string>{"ncols 3", "nrows 3", "xllcenter 10", "yllcenter 8", "cellsize 1",
                                        "NODATA_value -32768", "-5 -10 3", "-1234 0 77", "-4000 12 -1"}));
}

TEST_F(GridExport, LongitudeLatitudeDepthList)
{
    Grid(false);
    const std::vector<std::string> lines = Export(GridFormatXYZ);
    ASSERT_EQ(lines.size(), 11u + 1 + 9);
    EXPECT_EQ(lines[11], "Longitude Latitude Depth");
    // Points are given at their cell centres, so the first one is half a degree east and south of
    // the window's corner at 10E 10N.
    EXPECT_EQ(Tail(lines, 12), (std::vector<std::string>{
                                   " 10.5000   9.5000 -5", " 11.5000   9.5000 -10", " 12.5000   9.5000 3",
                                   " 10.5000   8.5000 -1234", " 11.5000   8.5000 0", " 12.5000   8.5000 77",
                                   " 10.5000   7.5000 -4000", " 11.5000   7.5000 12", " 12.5000   7.5000 -1"}));

    // Hemisphere letters and minutes, "." as the separator under a decimal-comma
    // locale.
    const test::DecimalCommaLocale comma;
    // The two ranges now ask for E and N in place of a sign, and DMSFormat 1 for degrees and
    // minutes: 10.5 becomes 10 30.0. Indices 12 and 20 are the first and the last of the nine
    // points.
    settings.LongitudeRange = 2;
    settings.LatitudeRange = 1;
    settings.DMSFormat = 1;
    settings.MinuteDecimals = 1;
    const std::vector<std::string> dms = Export(GridFormatXYZ);
    ASSERT_EQ(dms.size(), 21u);
    EXPECT_EQ(dms[12], " 10 30.0 E  9 30.0 N -5");
    EXPECT_EQ(dms[20], " 12 30.0 E  7 30.0 N -1");
}

TEST_F(GridExport, PointsWithoutDataAsEachLayoutsReadersExpect)
{
    HoledGrid();
    using L = std::vector<std::string>;
    const std::string units = "Units : Depths in Metres (terrestrial values are positive; -32768 where there is no data)";
    struct Case {
        uint8_t format;
        size_t statedAt;  // the header line that says how a point without data is written
        std::string stated;
        size_t bodyAt;
        L body;
    };
    // The holes are the third value of the first row and the second of the second. In the fixed
    // layout -32768 fills its six characters and touches the number before it. The list drops
    // both, which leaves seven points.
    for (const Case& c : {
             // The raster's no-data value is the value its cells without data hold.
             Case{GridFormatESRI, 5, "NODATA_value -32768", 6, L{"-5 -10 -32768", "-1234 -32768 77", "-4000 12 -1"}},
             Case{GridFormatCommaRows, 8, units, 11, L{"Depth", "-5,-10,-32768", "-1234,-32768,77", "-4000,12,-1"}},
             Case{GridFormatBlankRows, 8, units, 11, L{"Depth", "-5 -10 -32768", "-1234 -32768 77", "-4000 12 -1"}},
             Case{GridFormatFixedRows, 8, units, 11,
                  L{"Depth", "    -5   -10-32768", " -1234-32768    77", " -4000    12    -1"}},
             Case{GridFormatOnePerLine, 8, units, 11,
                  L{"Depth", "-5", "-10", "-32768", "-1234", "-32768", "77", "-4000", "12", "-1"}},
             // The list leaves them out; its header is that of an area without them.
             Case{GridFormatXYZ, 8, "Units : Depths in Metres (terrestrial values are positive)", 11,
                  L{"Longitude Latitude Depth", " 10.5000   9.5000 -5", " 11.5000   9.5000 -10",
                    " 10.5000   8.5000 -1234", " 12.5000   8.5000 77", " 10.5000   7.5000 -4000",
                    " 11.5000   7.5000 12", " 12.5000   7.5000 -1"}},
         }) {
        const L lines = Export(c.format);
        ASSERT_GT(lines.size(), c.statedAt) << int(c.format);
        EXPECT_EQ(lines[c.statedAt], c.stated) << int(c.format);
        EXPECT_EQ(Tail(lines, c.bodyAt), c.body) << int(c.format);
    }
}

TEST_F(GridExport, ESRIHeaderUnderADecimalCommaLocale)
{
    Grid(false);
    // The west edge falls inside the cell from 10 to 11, so the window takes in the whole cell and
    // its corner becomes 10.
    SetArea(10.5, 7, 13, 10);
    const test::DecimalCommaLocale comma;
    const std::vector<std::string> lines = Export(GridFormatESRI);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[2], "xllcorner 10");
    // This layout separates values by blanks, so a comma could only come from a decimal number.
    for (const std::string& line : lines) EXPECT_EQ(line.find(','), std::string::npos) << line;
}

TEST_F(GridExport, WindowAcrossTheDateLine)
{
    Grid(false);
    // One row of four cells, taken from the end of the file's row and then from its start: columns
    // 358, 359, 0 and 1.
    SetArea(178, 9, -178, 10);
    settings.LongitudeRange = 1;
    settings.DegreeDecimals = 1;
    EXPECT_EQ(Tail(Export(GridFormatXYZ), 12),
              (std::vector<std::string>{" 178.5   9.5 -358", " 179.5   9.5 -359", "-179.5   9.5 -1000",
                                        "-178.5   9.5 -1001"}));
    // Range 0 counts on past 180, so the third point, -179.5 before, becomes 180.5. With no minus
    // sign to make room for, the column is one character narrower.
    settings.LongitudeRange = 0;
    EXPECT_EQ(Tail(Export(GridFormatXYZ), 12)[2], "180.5   9.5 -1000");
    EXPECT_EQ(Tail(Export(GridFormatCommaRows), 11), (std::vector<std::string>{"Depth", "-358,-359,-1000,-1001"}));
}

TEST_F(GridExport, CoordinateFormats)
{
    struct Case {
        double value;
        uint8_t dms;
        int width, d, dm, ds;
        const char* text;
    };
    // The 1e-13 acts as rounding noise that must not reach the text. The width covers the sign and
    // whole degrees only: -0.25 in width 4 gets two blanks before it. The minus stays with zero
    // degrees, as -0.5 would otherwise read like 0.5. In 12.5125 the fraction is 30.75 minutes,
    // thus 30 minutes and 45 seconds. 59.5 minutes without decimals round to 60 and turn 10
    // degrees into 11.
    for (const Case& c : {
             Case{-0.5 - 1e-13, 1, 3, 4, 2, 0, " -0 30.00"},
             Case{12.25 + 1e-13, 0, 2, 4, 2, 0, "12.2500"},
             Case{-12.25 - 1e-13, 0, 3, 4, 2, 0, "-12.2500"},
             Case{-0.25 - 1e-13, 0, 4, 2, 2, 0, "  -0.25"},
             Case{12.5125 + 1e-13, 2, 3, 4, 2, 0, " 12 30 45"},
             Case{-0.5125 - 1e-13, 2, 3, 4, 2, 1, " -0 30 45.0"},
             Case{5.0 + 1e-13, 1, 3, 4, 0, 0, "  5  0"},
             // Minutes or seconds that round to 60 carry into the next unit.
             Case{10 + 59.5 / 60 + 1e-13, 1, 3, 4, 0, 0, " 11  0"},
             Case{-(0 + 59.9999 / 60) - 1e-13, 1, 3, 4, 2, 0, " -1  0.00"},
             Case{10 + 59.0 / 60 + 59.9 / 3600, 2, 3, 4, 2, 0, " 11  0  0"},
             Case{-0.999999, 0, 3, 2, 2, 0, " -1.00"},
         }) {
        tExport s;
        s.DMSFormat = c.dms;
        s.DegreeDecimals = static_cast<uint8_t>(c.d);
        s.MinuteDecimals = static_cast<uint8_t>(c.dm);
        s.SecondDecimals = static_cast<uint8_t>(c.ds);
        EXPECT_EQ(FormatXYZCoordinate(c.value, c.width, s), c.text) << c.value;
    }
}

// Reads the exported file back with the atlas's own grid reader.
struct ReadBack {
    explicit ReadBack(const std::string& path) : grid(path) {}
    double Side(const char* var, size_t i)
    {
        // A variable's place in Vars is also its id in the file, so the index found by name is
        // passed on to the read. A name not found fails the test, and the 0 returned only lets it
        // go on.
        for (int32_t v = 0; v < grid.CDF->NVars; ++v)
            if (grid.CDF->Vars[v].Name == var) {
                double value = 0;
                NcGetVar1Double(grid.GetNcId(), v, i, value);
                return value;
            }
        ADD_FAILURE() << var;
        return 0;
    }
    std::vector<int16_t> Values(int32_t n, int32_t m)
    {
        std::vector<int16_t> all;
        // The columns must be set before ReadRow is called. RowBuffer is filled again for the next
        // row, so its first n values are copied out each time.
        grid.FirstCol = 0;
        grid.LastCol = n - 1;
        for (int32_t r = 0; r < m; ++r) {
            grid.ReadRow(static_cast<uint16_t>(r));
            all.insert(all.end(), grid.RowBuffer.begin(), grid.RowBuffer.begin() + n);
        }
        return all;
    }
    tNetCDFObj grid;
};

TEST_F(GridExport, NetCDFReadBackByTheGridReader)
{
    Grid(false);
    settings.GridFormat = GridFormatNetCDF;
    self->ExportNetCDF();
    EXPECT_TRUE(items.Checked("GriddedMin1Res"));
    EXPECT_EQ(Files(), std::vector<std::string>{"grid.nc"});

    ReadBack back(Out("grid.nc"));
    EXPECT_EQ(back.grid.PointsPerDegree, 1);
    EXPECT_EQ(back.grid.GridlineRegistered, 0);
    EXPECT_EQ(back.grid.Title, "Test grid");
    EXPECT_EQ(back.grid.Source, "Made by the tests");
    // Depth limits are kept as positive numbers: the lowest value -4000 gives 4000.
    EXPECT_EQ(back.grid.MaxDepthFile, 4000);
    EXPECT_EQ(back.grid.MaxHeightFile, 77);
    EXPECT_EQ(back.grid.CDF->Dims[1].Name, "xysize");
    // The values form one run of 3 x 3 = 9, row after row, and not a two-dimensional array.
    EXPECT_EQ(back.grid.CDF->Dims[1].Len, 9u);
    EXPECT_EQ(back.Side("x_range", 0), 10);
    EXPECT_EQ(back.Side("x_range", 1), 13);
    EXPECT_EQ(back.Side("y_range", 0), 7);
    EXPECT_EQ(back.Side("y_range", 1), 10);
    EXPECT_EQ(back.Side("spacing", 1), 1);
    EXPECT_EQ(back.Side("dimension", 0), 3);
    EXPECT_EQ(back.Side("dimension", 1), 3);
    EXPECT_EQ(back.Values(3, 3), (std::vector<int16_t>{-5, -10, 3, -1234, 0, 77, -4000, 12, -1}));

    // The library's own dump reads it as well.
    const QString ncdump = QStandardPaths::findExecutable("ncdump");
    // The checks above have run by then, so only the dump is left out where the tool is absent.
    if (ncdump.isEmpty())
        GTEST_SKIP() << "ncdump is not installed";
    QProcess dump;
    dump.start(ncdump, {QString::fromStdString(Out("grid.nc"))});
    ASSERT_TRUE(dump.waitForFinished(10000));
    EXPECT_EQ(dump.exitCode(), 0);
    const std::string text = dump.readAllStandardOutput().toStdString();
    // 1 marks pixel registration, the reverse of GridlineRegistered, which is 0 for the same file.
    EXPECT_NE(text.find("z:node_offset = 1 ;"), std::string::npos) << text;
    EXPECT_NE(text.find("-5, -10, 3, -1234, 0, 77, -4000, 12, -1"), std::string::npos) << text;
}

TEST_F(GridExport, NetCDFGridlineAndAcrossTheDateLine)
{
    Grid(true);
    SetArea(10, 8, 12, 10);
    self->ExportNetCDF();
    {
        // The inner block closes this reader before the second export writes the same grid.nc
        // again.
        ReadBack back(Out("grid.nc"));
        EXPECT_EQ(back.grid.GridlineRegistered, 1);
        EXPECT_EQ(back.Side("x_range", 0), 10);
        EXPECT_EQ(back.Side("x_range", 1), 12);
        EXPECT_EQ(back.Side("y_range", 0), 8);
        EXPECT_EQ(back.Side("y_range", 1), 10);
        EXPECT_EQ(back.Values(3, 3), (std::vector<int16_t>{-5, -10, 3, -1234, 0, 77, -4000, 12, -1}));
    }

    Grid(false);
    SetArea(178, 9, -178, 10);
    // grid.nc from the first export is still there, so the second one asks, and the recorder
    // answers yes.
    test::MessageRecorder yes(mbYes);
    self->ExportNetCDF();
    ASSERT_EQ(yes.Texts.size(), 1u);
    EXPECT_EQ(yes.Texts[0], Out("grid.nc") + " already exists. Do you want to replace it ?");
    ReadBack back(Out("grid.nc"));
    EXPECT_EQ(back.Side("x_range", 0), 178);
    // The east side is -178 + 360 = 182, so the range still rises from west to east across the
    // date line.
    EXPECT_EQ(back.Side("x_range", 1), 182);
    EXPECT_EQ(back.Values(4, 1), (std::vector<int16_t>{-358, -359, -1000, -1001}));
}

TEST_F(GridExport, ReplaceAnsweredNoWritesNothing)
{
    Grid(false);
    std::ofstream(Out("grid.asc")) << "kept\n";
    // The question is answered no before the grid pass, so the file keeps its text and the menu
    // item stays unset.
    test::MessageRecorder no(mbNo);
    settings.GridFormat = GridFormatCommaRows;
    self->ExportAscii();
    EXPECT_EQ(Lines(Out("grid.asc")), std::vector<std::string>{"kept"});
    EXPECT_EQ(no.Texts.size(), 1u);
    EXPECT_FALSE(items.Checked("GriddedMin1Res"));
}

TEST_F(GridExport, UnwritableFolderLeavesNoFile)
{
    Grid(false);
    settings.GridFileName = Out("no such folder/grid");
    {
        test::MessageRecorder rec;
        settings.GridFormat = GridFormatCommaRows;
        self->ExportAscii();
        settings.GridFormat = GridFormatNetCDF;
        self->ExportNetCDF();
        // Both exports report the failure in a message and return without throwing. strerror
        // supplies the system's own text, so the check does not depend on its wording.
        EXPECT_EQ(rec.Texts, (std::vector<std::string>{
                                 "Cannot create " + Out("no such folder/grid.asc") + ": " + std::string(std::strerror(ENOENT)),
                                 "Cannot create " + Out("no such folder/grid.nc") + ": " + std::string(std::strerror(ENOENT))}));
    }
    EXPECT_FALSE(items.Checked("GriddedMin1Res")) << "stopped before the grid pass";
    EXPECT_FALSE(QDir(QString::fromStdString(Out("no such folder"))).exists());
}

TEST_F(GridExport, NoDataPointsAreLeftOutOfTheExtremes)
{
    // Two no-data points in the area: the netCDF range, and the view of the file
    // read back, hold only the real values.
    HoledGrid();
    self->ExportNetCDF();
    ReadBack back(Out("grid.nc"));
    EXPECT_EQ(back.Values(3, 3), (std::vector<int16_t>{-5, -10, GridNoData, -1234, GridNoData, 77, -4000, 12, -1}));
    // Taken as a number, the no-data value -32768 would be the minimum; the real one is -4000.
    EXPECT_EQ(back.Side("z_range", 0), -4000);
    EXPECT_EQ(back.Side("z_range", 1), 77);
    EXPECT_EQ(back.grid.MaxDepthFile, 4000);

    // The view's extremes over rows 80 and 81 of the window, and the colour of a
    // point without data: none (what lies beneath shows).
    auto source = tGridExportSource::Open(*self);
    ASSERT_TRUE(source);
    // Only the rows set up count. They hold -5, -10, -1234 and 77 besides the holes, so the
    // deepest is 1234; -4000 stands in row 82, which is not set up.
    source->SetUpRow(80);
    source->SetUpRow(81);
    EXPECT_EQ(source->Grid().GetMaxDepth(true), 1234);
    EXPECT_EQ(source->Grid().GetMaxHeight(true), 77);
    const tGridColours colours(*chart, 4000);
    EXPECT_EQ(colours(GridNoData), tGridColours::LeaveAsIs);
    EXPECT_NE(colours(GridNoData + 1), tGridColours::LeaveAsIs);

    // A range whose minimum is the no-data value tells nothing of the depths.
    test::GridSpec spec;
    spec.Gridline = false;
    spec.Value = HoledValue;
    spec.ZMin = GridNoData;
    test::WriteGrid(Out("filled.nc"), spec);
    // With the stated minimum at the no-data value the reader gives 0 and does not take 32768 as
    // the greatest depth.
    EXPECT_EQ(tNetCDFObj(Out("filled.nc")).MaxDepthFile, 0);
}

TEST_F(GridExport, FailureHalfWayLeavesThePreviousFile)
{
    // The grid's values end after row 80: reading row 81 fails.
    Grid(false, 360 * 81);
    // 360 * 81 values cover rows 0 to 80, so reading fails after the first of the window's three
    // rows. An old file exists in each format and the answer is yes, so this is the case where it
    // could be lost.
    for (const char* ext : {"asc", "nc"}) {
        std::ofstream(Out(std::string("grid.") + ext)) << "previous\n";
        test::MessageRecorder yes(mbYes);
        settings.GridFormat = std::string(ext) == "nc" ? GridFormatNetCDF : GridFormatCommaRows;
        if (settings.GridFormat == GridFormatNetCDF)
            EXPECT_THROW(self->ExportNetCDF(), EnetCDFError);
        else
            EXPECT_THROW(self->ExportAscii(), EnetCDFError);
        EXPECT_EQ(Lines(Out(std::string("grid.") + ext)), std::vector<std::string>{"previous"}) << ext;
    }
    // The two old files and nothing else: no half-written file may stay under another name.
    EXPECT_EQ(Files(), (std::vector<std::string>{"grid.asc", "grid.nc"}));
}

TEST_F(GridExport, MissingGridFileShowsTheGridMessage)
{
    Grid(false);
    // Removed after self was made from it, so the export itself has to notice that the file is
    // gone.
    QFile::remove(QString::fromStdString(self->FileName));
    test::MessageRecorder rec;
    settings.GridFormat = GridFormatCommaRows;
    self->ExportAscii();
    EXPECT_EQ(rec.Texts, std::vector<std::string>{"The Gridded data file (pixel.nc) does not exist"});
    self->ExportNetCDF();
    EXPECT_EQ(rec.Texts.size(), 2u);
    EXPECT_TRUE(Files().empty());
}

} // namespace
} // namespace torva
