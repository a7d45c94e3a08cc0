#pragma once
// The layers that the map redraw draws, one entry each, in the order it calls them.
// The map layers start filled (each draws nothing while its layer object does not
// exist); the profile, key and printed-line entries stay empty until their modules
// fill them (an empty entry draws nothing). Tests replace entries to watch the order.
#include <QPointF>

#include <functional>
#include <vector>

namespace torva {

class TMapFrm;

struct tMapLayers {
    // Base map: the vector tiles (contours, coastline, tracklines, soundings) on the
    // map window's drawing target. Filled: a fresh tPlotVectorClass runs PlotArea.
    std::function<void(TMapFrm&)> PlotVectorTiles;

    // Overlays, each called only when the chart shows the layer:
    // undersea features, symbols or names shown (filled: FeatureObj's
    // DrawAllFeatures while it exists);
    std::function<void(TMapFrm&)> DrawFeatures;
    // place names (PlaceNamesData) and islands (IslandsData) (filled);
    std::function<void(TMapFrm&)> PlotPlaceNames;
    std::function<void(TMapFrm&)> PlotIslands;
    // the polar outline and the graticule with its labels (filled: the frame's);
    std::function<void(TMapFrm&)> DrawPolarOutline;
    std::function<void(TMapFrm&)> DrawGraticuleFrame;
    // user data file Slot (1..10) (filled: UserDataFiles[Slot]).
    std::function<void(TMapFrm&, int Slot)> PlotUserData;

    // After the map on screen: the profile line and its window, while Profile1 is
    // checked and a profile line exists (redraw it in not-XOR, lay out the profile
    // window, draw its depth axis, update it to the line's last point);
    std::function<void(TMapFrm&)> RedrawProfile;
    // the key window (TMainFrm.ShowKeyWindow) when the chart shows the key.
    std::function<void()> ShowKeyWindow;
    // Printing: the vertices (longitude x, latitude y) of the distance line and of
    // the profile line, none while the line does not exist. The page shows each as
    // a black polyline while its tool (Distance1, Profile1) is checked.
    std::function<std::vector<QPointF>()> DistanceLinePoints;
    std::function<std::vector<QPointF>()> ProfileLinePoints;
};

// The installed entries.
tMapLayers& MapLayers();
// Puts the filled entries back and empties the others.
void ResetMapLayers();

} // namespace torva
