#include "mapview/MapLayers.h"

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
    layers.DrawPolarOutline = [](TMapFrm& map) { map.DrawPolarOutline(); };
    layers.DrawGraticuleFrame = [](TMapFrm& map) { map.DrawGraticuleFrame(); };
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
