#pragma once
// The globals a map window needs, set up for one test and cleared after it: a settings
// store in a temporary file, the standard screen, the named menu state in memory, the
// chart with a small depth table, the child-window list and an empty set of map links.
// UseArea opens the chart on an area under a projection of the test's choice.
#include <memory>

#include "core/ChartTestSupport.h"
#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "mapview/frmMap.h"
#include "platform/MenuItems.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"

namespace torva::test {

class MapWorld {
public:
    MapWorld()
    {
        InstallMenuItems(&menu);
        store = std::make_unique<tRegObj>();
        RegObj = store.get();
        chart = std::make_unique<tChartObj>(depths.path);
        CurrentChart = chart.get();
        forms = std::make_unique<tFormListClass>();
        FormListObj = forms.get();
        TMapFrm::Links = {};
    }
    ~MapWorld()
    {
        TMapFrm::Links = {};
        CurrentProjection = nullptr;
        projection.reset();
        FormListObj = nullptr;
        forms.reset();
        CurrentChart = nullptr;
        chart.reset();
        RegObj = nullptr;
        store.reset();
        InstallMenuItems(nullptr);
    }
    MapWorld(const MapWorld&) = delete;
    MapWorld& operator=(const MapWorld&) = delete;

    // The chart's area and projection (code `Code`), made current.
    void UseArea(uint8_t Code, std::unique_ptr<tProjectionObj> Projection, double West, double South, double East,
                 double North)
    {
        chart->Projection = Code;
        chart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        projection = std::move(Projection);
        CurrentProjection = projection.get();
    }

    TempSettings settings;
    ChartDepthFile depths;
    StandardScreen screen;
    InMemoryMenuItems menu;
    std::unique_ptr<tRegObj> store;
    std::unique_ptr<tChartObj> chart;
    std::unique_ptr<tProjectionObj> projection;
    std::unique_ptr<tFormListClass> forms;
};

} // namespace torva::test
