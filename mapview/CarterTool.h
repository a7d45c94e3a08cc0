#pragma once
// The Carter tool on the map: a click asks for the depth to convert, a mouse move
// shows the conversion for the position under the cursor in the map's caption.
namespace torva {

class TMapFrm;

// A click on the map with the Carter tool: runs the Carter dialog modally over the
// map window; after OK the entered depth and its kind go into CarterObj. Cancel
// changes nothing.
void CarterMapClick(TMapFrm& Map);

// The readout for (Lon, Lat) in the map window's caption; nothing without CarterObj.
void ShowCarterCorrection(TMapFrm& Map, double Lon, double Lat);

} // namespace torva
