#pragma once
// A map window on the examples' screen: the settings store, a chart with its depth
// table, the child-window list and the menu state installed, and a map of a chosen
// area and projection whose image is filled with one colour.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "core/ChartTestSupport.h"
#include "core/FormList.h"
#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uProjection.h"
#include "core/uRegistry.h"
#include "mapview/frmMap.h"
#include "platform/Image.h"
#include "platform/MenuItems.h"
#include "support/StandardScreen.h"
#include "support/TempSettings.h"

namespace torva::test {

struct MapOnScreen : ::testing::Test {
    TempSettings settings;
    ChartDepthFile depths;
    StandardScreen screen;
    InMemoryMenuItems menu;
    std::unique_ptr<tRegObj> store;
    std::unique_ptr<tChartObj> chart;
    std::unique_ptr<tProjectionObj> projection;
    std::unique_ptr<tFormListClass> forms;
    std::unique_ptr<TMapFrm> map;

    void SetUp() override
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
    void TearDown() override
    {
        map.reset();
        MapFrm = nullptr;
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
    // The map of the area under the projection of `Code`.
    void OpenMap(uint8_t Code, std::unique_ptr<tProjectionObj> Projection, double West, double South, double East,
                 double North)
    {
        chart->Projection = Code;
        chart->Area = std::make_unique<tAreaDefObj>(West, South, East, North);
        projection = std::move(Projection);
        CurrentProjection = projection.get();
        map = std::make_unique<TMapFrm>();
        MapFrm = map.get();
        map->SetMapSize();
        map->MapImageCanvas()->Release();
        map->MapImage->Picture().fill(qRgb(40, 120, 200));
    }
    QImage Snapshot()
    {
        map->MapImageCanvas()->Release();
        return map->MapImage->Picture().copy();
    }
};

} // namespace torva::test
