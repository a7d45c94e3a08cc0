#pragma once
// The undersea-feature layer object as the main window keeps it: created at
// start-up while the chart shows the feature symbols or names, switched by the
// chart-definition dialog, freed at shut-down.
namespace torva {

class tChartObj;

// Installs the chart dialog's feature hook and creates FeatureObj (reading the
// gazetteer; a missing file ends the program) when Chart shows the feature
// symbols or names.
void StartFeatureLayer(const tChartObj& Chart);
// Frees FeatureObj.
void EndFeatureLayer();
// Ends the blink of the queried feature: draws it once more in the symbol colour
// (nothing without a gazetteer or a queried feature).
void EndFeatureBlink();

} // namespace torva
