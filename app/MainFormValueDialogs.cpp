// Adjacent > "&Overlap" and Colour > "&Discrete Gradation": the commands whose
// value is asked in a small dialog and shown in their own menu caption.
#include "app/MainForm.h"
#include "app/MapRebuild.h"
#include "app/frmAdjacent.h"
#include "app/frmDiscrete.h"
#include "core/uChart.h"
#include "platform/MenuItems.h"

namespace torva {

void TMainFrm::Overlap1Click(QObject*)
{
    AskOverlap(this);
}

// Runs even while discrete gradation is on: it also changes the band width.
void TMainFrm::DiscreteGradationClick(QObject*)
{
    IMenuItems& items = MenuItems();
    const std::optional<uint16_t> band =
        AskDiscreteBand(this, DiscreteBandFromCaption(items.Caption("DiscreteGradation")));
    if (!band)
        return;
    tChartObj& chart = *CurrentChart;
    chart.DiscreteGradation = 1;
    chart.DiscreteBand = *band;
    items.SetChecked("DiscreteGradation", true);
    items.SetChecked("ContinousGradation", false);
    items.SetCaption("DiscreteGradation", DiscreteGradationCaption(*band));
    if (chart.GridDataDisplay != 0 || chart.BathymetryDisplay != 0)
        RebuildMap();
}

} // namespace torva
