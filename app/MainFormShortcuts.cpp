// Colour > Continuous Gradation, the menu items that open the chart-definition dialog
// on one of its pages, and the caption of the coastline menu that follows the sheet
// series.
#include <QObject>
#include <QTabWidget>

#include "app/MainForm.h"
#include "app/frmSelect.h"
#include "core/uChart.h"
#include "mapview/frmMap.h"
#include "mapview/frmMapRedraw.h"
#include "platform/MenuItems.h"

namespace torva {

void TMainFrm::ContinousGradationClick(QObject*)
{
    IMenuItems& items = MenuItems();
    if (items.Checked("ContinousGradation"))
        return;
    tChartObj& chart = *CurrentChart;
    chart.DiscreteGradation = 0;
    items.SetChecked("DiscreteGradation", false);
    items.SetChecked("ContinousGradation", true);
    if (MapFrm && (chart.GridDataDisplay || chart.BathymetryDisplay)) {
        MapFrm->NeedsFullRedraw = 1;
        NewMap(*MapFrm, false);
    }
}

void TMainFrm::Ice1Click(QObject* Sender)
{
    ShowChartDialogOn(Sender, &TSelectFrm::tsIce);
}

void TMainFrm::Depths1Click(QObject* Sender)
{
    ShowChartDialogOn(Sender, &TSelectFrm::tsBathy);
}

void TMainFrm::DisplayUFNTypesClick(QObject* Sender)
{
    ShowChartDialogOn(Sender, &TSelectFrm::tsSupplementaryData, "tsSupUFNTypes");
}

void TMainFrm::SelectCoastlineClick(QObject*)
{
    MenuItems().SetCaption("NotWVSRes1", CurrentChart->IsIBCM() ? "&IBCM 1:1 000 000" : "&TORVA Coastline");
}

} // namespace torva
