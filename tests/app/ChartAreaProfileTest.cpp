// A profile belongs to the map it was drawn on: a new area typed in the chart dialog
// closes the profile window, an unchanged one keeps it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "MainWithMap.h"
#include "RedrawRecorder.h"
#include "app/MainFormChart.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "mapview/frmProfile.h"

namespace torva {
namespace {

class ChartAreaProfile : public test::MainWithMap {
protected:
    void TearDown() override
    {
        ExecuteChartDialog = [](TSelectFrm& dialog) { return dialog.exec(); };
        MainWithMap::TearDown();
        MainFrm = nullptr;
    }
    // Select > Chart Definition, typing `North` into the northern bound, then OK.
    void DefineChart(const QString& North)
    {
        ExecuteChartDialog = [North](TSelectFrm& dialog) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            QLineEdit* edit = dialog.AreaRows[0].Edit;
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, North);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
            return dialog.result();
        };
        window_->Item("ChartDef")->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    test::RedrawRecorder redraws_;
};

TEST_F(ChartAreaProfile, ANewAreaClosesTheProfileWindow)
{
    MainFrm = window_.get();
    CurrentChart->Area->SetSouth(-10);
    CurrentChart->Area->SetNorth(10);
    window_->Item("Profile1")->trigger();
    ASSERT_NE(ProfileFrm, nullptr);

    DefineChart("10");
    EXPECT_NE(ProfileFrm, nullptr);
    DefineChart("20");
    EXPECT_EQ(ProfileFrm, nullptr);
}

} // namespace
} // namespace torva
