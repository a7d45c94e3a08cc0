#pragma once
// A current chart with a given area, installed while the fixture lives.
#include <memory>

#include "ChartTestSupport.h"
#include "core/uChart.h"

namespace torva::test {

class ChartArea {
public:
    ChartArea(double West, double South, double East, double North)
        : chart_(std::make_unique<tChartObj>(depths_.path)), saved_(CurrentChart)
    {
        chart_->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        CurrentChart = chart_.get();
    }
    ~ChartArea() { CurrentChart = saved_; }
    tChartObj& Chart() { return *chart_; }

private:
    ChartDepthFile depths_;
    std::unique_ptr<tChartObj> chart_;
    tChartObj* saved_;
};

} // namespace torva::test
