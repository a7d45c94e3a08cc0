#pragma once
// The started program with a map, shown, on a machine without an installed printer:
// Qt's print dialog offers its PDF file output, chosen already. The system's printer
// forgets the file a test chose there.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QString>
#include <QTest>

#include "ChartRoad.h"
#include "core/uPrinter.h"

namespace torva::test {

class MapWithoutPrinter : public ChartRoad {
protected:
    void SetUp() override
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "this machine has an installed printer";
        ChartRoad::SetUp();
        OpenMap(60, -60, -90, 90);
        window_->show(); // its menu bar takes the clicks
        // The windows' own activations are over before a test brings one to the front.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override
    {
        Printer().setOutputFileName(QString());
        if (window_)
            ChartRoad::TearDown();
    }
};

} // namespace torva::test
