/*
 * Hands SwitchFeatureObj to the chart dialog's hook before testing visibility, so a chart that
 * starts without feature symbols or names can still get its layer later.
 */
#include "app/MainFormFeatures.h"

#include "app/frmSelectLayers.h"
#include "core/uChart.h"
#include "data/uFeature.h"

namespace torva {

void StartFeatureLayer(const tChartObj& Chart)
{
    SelectLayerHooks().SwitchFeatures = &SwitchFeatureObj;
    if (Chart.Feature1.Visible != 0 || Chart.FeatureName.Visible != 0)
        SwitchFeatureObj(true);
}

void EndFeatureLayer()
{
    SwitchFeatureObj(false);
}

void EndFeatureBlink()
{
    if (FeatureObj != nullptr && CurrentChart != nullptr)
        FeatureObj->DrawFeature(FeatureObj->LastQueried, CurrentChart->Feature1.Colour);
}

} // namespace torva
