#pragma once
// Charts for map-window tests: a whole chart area under a fresh current projection,
// with the Polar1 mark that the map window's sizing reads.
#include <memory>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uPolar.h"
#include "core/uRectProj.h"
#include "platform/MenuItems.h"

namespace torva::test {

// An equidistant cylindrical chart of the given bounds.
inline void UseCylindricalChart(tChartObj& Chart, IMenuItems& Menu, std::unique_ptr<tProjectionObj>& Projection,
                                double West, double South, double East, double North)
{
    Chart.Projection = 1;
    Chart.Area = std::make_unique<tAreaDefObj>(West, South, East, North);
    Menu.SetChecked("Polar1", false);
    Projection = std::make_unique<tRectProjObj>();
    CurrentProjection = Projection.get();
}

// A polar chart about the north pole down to Limit, or the south pole up to it.
inline void UsePolarChart(tChartObj& Chart, IMenuItems& Menu, std::unique_ptr<tProjectionObj>& Projection,
                          bool North, double Limit)
{
    Chart.Projection = 3;
    Chart.Area = North ? std::make_unique<tAreaDefObj>(-180, Limit, 180, 90)
                       : std::make_unique<tAreaDefObj>(-180, -90, 180, Limit);
    Menu.SetChecked("Polar1", true);
    Projection = std::make_unique<tPolarObj>(North, 0);
    CurrentProjection = Projection.get();
}

} // namespace torva::test
