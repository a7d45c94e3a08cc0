// The vector export on the demo tree as a user makes it: a map of an area with
// contours shown, then File > Export Data > Vector Data in every format, each file
// read back. Both chart series have contour tiles in the demo, so neither export
// comes out empty.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DemoTree.h"
#include "ExportFiles.h"
#include "app/MainForm.h"
#include "core/uChart.h"
#include "core/uProjection.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"

namespace torva {
namespace {

struct DemoArea {
    const char* Name;
    const char* Series;  // the stored chart series
    double West, South, East, North;
};

void PrintTo(const DemoArea& a, std::ostream* os)
{
    *os << a.Name;
}

class DemoExport : public ::testing::TestWithParam<DemoArea> {
protected:
    void SetUp() override
    {
        tree_ = test::DemoTree();
        ASSERT_FALSE(tree_.empty()) << "the demo tree could not be made";
        SetProgramDirectory(tree_);
        Settings().Write("Map", "Bathymetry Display", "TRUE");
        Settings().Write("Map", "Use Charts", GetParam().Series);
        window_ = std::make_unique<TMainFrm>();
        MainFrm = window_.get();
        window_->FormCreate(window_.get(), {});
        if (CurrentProjection == nullptr) window_->CreateProjection(false);
        const DemoArea& a = GetParam();
        window_->OpenMapArea("", a.West, a.South, a.East, a.North);
        ASSERT_NE(MapFrm, nullptr);
    }
    void TearDown() override
    {
        if (window_ != nullptr) {
            window_->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            window_.reset();
        }
        test::RestoreProgramDirectory();
    }

    // Every point inside the area; the number of points.
    size_t ExpectInside(const std::vector<test::Points>& lines) const
    {
        const DemoArea& a = GetParam();
        size_t points = 0;
        for (const test::Points& line : lines)
            for (const auto& [lon, lat] : line) {
                EXPECT_GE(lon, a.West);
                EXPECT_LE(lon, a.East);
                EXPECT_GE(lat, a.South);
                EXPECT_LE(lat, a.North);
                ++points;
            }
        return points;
    }

    test::TempSettings settings_;
    test::MessageRecorder messages_;
    QTemporaryDir out_;
    std::string tree_;
    std::unique_ptr<TMainFrm> window_;
};

TEST_P(DemoExport, TheContoursOnTheMapAreInEveryFormat)
{
    EXPECT_EQ(MenuItems().Checked("IBCMMap"), std::string(GetParam().Series) == "IBCM");
    // The map drew contours: depth codes beyond the coastline are in use.
    const tVectorDepthObj& depths = *CurrentChart->Depths;
    int shown = 0;
    for (int k = 1; k <= depths.DepthCount; ++k) shown += depths.Items[static_cast<size_t>(k)].IsDisplayed() ? 1 : 0;
    EXPECT_GE(shown, 3);

    const std::string base = out_.path().toStdString() + "/contours";
    for (const bool ordered : {false, true}) {
        SCOPED_TRACE(ordered ? "ordered, contiguous" : "as the tiles give them");
        test::ExportVectorThroughMenu(*window_, base + ".asc", 0, ordered, ordered);
        test::ExportVectorThroughMenu(*window_, base + ".dxf", 1, ordered, ordered);
        test::ExportVectorThroughMenu(*window_, base + ".shp", 2, ordered, ordered);
        messages_.Answer = mbYes;  // the second round replaces the first round's files
        const std::vector<test::Points> ascii = test::ReadSegments(base + ".asc");
        const std::vector<test::Points> dxf = test::ReadDXF(base + ".dxf").Lines;
        const std::vector<test::Points> shp = test::ReadShapes(base + ".shp").Lines;
        EXPECT_GT(ascii.size(), 20u);
        const size_t points = ExpectInside(ascii);
        EXPECT_EQ(dxf.size(), ascii.size());
        EXPECT_EQ(shp.size(), ascii.size());
        EXPECT_EQ(ExpectInside(dxf), points);
        EXPECT_EQ(ExpectInside(shp), points);
    }
    for (const std::string& text : messages_.Texts) EXPECT_NE(text.find("already exists"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Series, DemoExport,
                         ::testing::Values(DemoArea{"NorthAtlantic", "TORVA", -40, 40, -20, 50},
                                           DemoArea{"Mediterranean", "IBCM", 10, 35, 20, 42}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace torva
