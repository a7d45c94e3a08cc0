#pragma once
// A started main window on a program directory with a one-degree global grid (sea of
// 4000 m south of the equator, land of 500 m north of it) and a depth-code table,
// whose chart dialog answers as the test says.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

#include "app/MainForm.h"
#include "tests/app/MainWindowStart.h"
#include "tests/app/ProgramTree.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uProjection.h"
#include "data/GridFixture.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/Paths.h"
#include "support/MessageRecorder.h"
#include "support/TempSettings.h"
#include "support/TestProgramDirectory.h"

namespace torva {

class ChartRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree_.WriteThreeDepthCodes();
        // The start-up reads the sheet set of the chosen series.
        std::ofstream(program_ + "Atlas/TORVA.Dat", std::ios::binary) << "> 1\n0 0\n10 0\n10 10\n";
        test::GridSpec spec;
        spec.Gridline = !PixelRegisteredGrid;
        // Sea below the equator, land above it.
        spec.Value = [](int32_t r, int32_t) { return static_cast<int16_t>(r > 90 ? -4000 : 500); };
        test::WriteGrid(program_ + "Grid/TORVA_08.nc", spec);
        window_ = test::StartMainWindow();
        // The directory has no chart-sheet files: start-up has said so.
        messages_.Texts.clear();
    }
    void TearDown() override
    {
        test::CloseMainWindow(window_);
        test::RestoreProgramDirectory();
    }

    // The dialog's answer: the area typed, then OK.
    void AnswerOk(double North, double South, double West, double East, int Projection = 1, int Centre = 0)
    {
        ExecuteChartDialog = [=, this](TSelectFrm& dialog) {
            ++dialogs_;
            dialog.ProjectionButtons[size_t(Projection - 1)]->click();
            dialog.seCentre->setValue(Centre);
            dialog.SetArea(North, South, West, East);
            dialog.OKBtnClick(&dialog);
            return dialog.result();
        };
    }
    // The map of that answer opens and comes to the front; what it said is forgotten.
    void OpenMap(double North, double South, double West, double East, int Projection = 1, int Centre = 0)
    {
        AnswerOk(North, South, West, East, Projection, Centre);
        window_->FormActivate(window_.get());
        ASSERT_NE(MapFrm, nullptr);
        MapFrm->FormActivate();
        messages_.Texts.clear();
    }
    QRgb MapPixel(double Lon, double Lat)
    {
        int32_t x = 0, y = 0;
        CurrentProjection->LatLonToScreen(Lon, Lat, x, y);
        MapFrm->MapImageCanvas()->Release();
        return MapFrm->MapImage->Picture().pixel(x, y);
    }

    // The grid's values are cell centres (pixel registration) rather than nodes.
    bool PixelRegisteredGrid = false;
    test::ProgramTree tree_;
    const std::string program_ = tree_.Path();
    test::TempSettings settings_;
    test::MessageRecorder messages_;
    std::unique_ptr<TMainFrm> window_;
    int dialogs_ = 0;
};

} // namespace torva
