#pragma once
// A chart, a settings store and menu state for the chart-definition dialog's tests,
// and a dialog that is freed with the fixture.
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <memory>

#include "app/frmSelect.h"
#include "core/uChart.h"
#include "core/uRegistry.h"
#include "platform/MenuItems.h"
#include "tests/core/ChartTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempSettings.h"

namespace torva::test {

struct SelectFixture {
    TempSettings settings;
    ChartDepthFile depths;
    InMemoryMenuItems items;
    MessageRecorder messages;
    QPointer<TSelectFrm> dialog;

    SelectFixture()
    {
        InstallMenuItems(&items);
        // As the main window defines them: no user-data slot is loaded.
        for (int n = 1; n <= 10; ++n)
            items.SetVisible("DisplayUser" + std::to_string(n), false);
        RegObj = new tRegObj;
        RegObj->DepthFile = depths.path;
        CurrentChart = new tChartObj;
        CurrentChart->Area = std::make_unique<tAreaDefObj>(-20.0, -40.0, 30.0, 10.0);
        items.SetCaption("CentralMeridian1", "&Central Meridian [ 0 E ]");
        items.SetCaption("DiscreteGradation", "&Discrete Gradation [10m]");
    }
    ~SelectFixture()
    {
        delete dialog.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete CurrentChart;
        CurrentChart = nullptr;
        delete RegObj;
        RegObj = nullptr;
        InstallMenuItems(nullptr);
    }

    TSelectFrm& Open()
    {
        dialog = new TSelectFrm;
        SelectFrm = dialog;
        return *dialog;
    }
};

} // namespace torva::test
