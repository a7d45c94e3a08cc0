#pragma once
// The chart road's main window shown as its first chart dialog, cancelled, leaves it,
// with a menu driver that reaches its commands as a user does.
#include <QDialog>

#include <memory>

#include "ChartRoad.h"
#include "MenuDriver.h"

namespace torva {

class ShownChartRoad : public ChartRoad {
protected:
    void SetUp() override
    {
        ChartRoad::SetUp();
        ExecuteChartDialog = [](TSelectFrm&) { return int(QDialog::Rejected); };
        window_->FormActivate(window_.get());
        window_->setEnabled(true);
        window_->show();
        menu_ = std::make_unique<test::MenuDriver>(*window_);
    }
    void TearDown() override
    {
        menu_.reset();
        ChartRoad::TearDown();
    }

    std::unique_ptr<test::MenuDriver> menu_;
};

} // namespace torva
