/*
 * Keeps one table of drawing callbacks for the map redraw, built on first use and overwritten in
 * place on reset, so a reference taken earlier stays valid and sees the restored entries.
 */
#include "mapview/MapLayers.h"

#include "core/uUserData.h"
#include "data/uFeature.h"
#include "data/uPointLists.h"
#include "data/uVector.h"
#include "mapview/frmMap.h"

namespace torva {

namespace {

tMapLayers DefaultLayers()
{
    tMapLayers layers;
    layers.PlotVectorTiles = [](TMapFrm&) {
        tPlotVectorClass plot;
        plot.PlotArea();
    };
    layers.DrawFeatures = [](TMapFrm&) { DrawFeatureLayer(); };
    // The layer pointer is read when the entry runs, so an object created after the table was
    // filled is still drawn.
    layers.PlotPlaceNames = [](TMapFrm&) { PlotPointLayer(PlaceNamesData); };
    layers.PlotIslands = [](TMapFrm&) { PlotPointLayer(IslandsData); };
    layers.DrawPolarOutline = [](TMapFrm& map) { map.DrawPolarOutline(); };
    layers.DrawGraticuleFrame = [](TMapFrm& map) { map.DrawGraticuleFrame(); };
    layers.PlotUserData = [](TMapFrm&, int Slot) { PlotPointLayer(UserDataFiles.at(static_cast<size_t>(Slot)).get()); };
    return layers;
}

} // namespace

tMapLayers& MapLayers()
{
    static tMapLayers layers = DefaultLayers();
    return layers;
}

void ResetMapLayers()
{
    MapLayers() = DefaultLayers();
}

} // namespace torva
