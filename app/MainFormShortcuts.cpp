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
namespace {

// Creates the chart-definition dialog, opens it on `Page` (and `SubPage` of the
// supplementary-data pages when given), runs it and clears SelectFrm.
void RunChartDialogOn(TMainFrm& Window, QObject* Sender, QWidget* TSelectFrm::*Page, const char* SubPage = nullptr)
{
    SelectFrm = new TSelectFrm(&Window);
    try {
        SelectFrm->DPanel1Click(Sender);
        SelectFrm->PageControl1->setCurrentWidget(SelectFrm->*Page);
        if (SubPage != nullptr)
            if (auto* page = SelectFrm->PageControl2->findChild<QWidget*>(SubPage))
                SelectFrm->PageControl2->setCurrentWidget(page);
        Window.RunChartDialog();
    } catch (...) {
        SelectFrm = nullptr;
        throw;
    }
    SelectFrm = nullptr;
}

} // namespace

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
    RunChartDialogOn(*this, Sender, &TSelectFrm::tsIce);
}

void TMainFrm::Depths1Click(QObject* Sender)
{
    RunChartDialogOn(*this, Sender, &TSelectFrm::tsBathy);
}

void TMainFrm::DisplayUFNTypesClick(QObject* Sender)
{
    RunChartDialogOn(*this, Sender, &TSelectFrm::tsSupplementaryData, "tsSupUFNTypes");
}

void TMainFrm::SelectCoastlineClick(QObject*)
{
    MenuItems().SetCaption("NotWVSRes1", CurrentChart->IsIBCM() ? "&IBCM 1:1 000 000" : "&TORVA Coastline");
}

} // namespace torva
