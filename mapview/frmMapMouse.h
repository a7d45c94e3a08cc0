#pragma once
// The map window's mouse tools: press, click, double click, release and move on the
// map image and its labels, and the blink timer. There is no tool object: the tool
// is the main window's check marks with the window's ZoomState and SheetMode.
// InstallMapMouse (frmMapTools.h) puts these handlers into TMapFrm::Links.
#include <Qt>
#include <string>

class QLabel;

namespace torva {

class TMapFrm;

void MapImageMouseDown(TMapFrm& Map, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
void MapImageClick(TMapFrm& Map);
void MapImageDblClick(TMapFrm& Map);
void MapImageMouseUp(TMapFrm& Map, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
void MapImageMouseMove(TMapFrm& Map, Qt::KeyboardModifiers Shift, int X, int Y);
// A press on a sheet label acts at the label's centre.
void lblMouseDown(TMapFrm& Map, QLabel& Label, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                  int Y);
void Timer1Timer(TMapFrm& Map);

// On a polar map only positions on the map's side of the limiting latitude are
// admitted; every position elsewhere.
bool PolarAdmits(double Lat);
// The map window's position (Lon, Lat) of pixel (X, Y) under CurrentProjection.
void PixelToLatLon(int X, int Y, double& Lon, double& Lat);

// The cursor read-out texts for a position and the grid value D (metres, negative
// below sea level; GridNoData shows no depth): on the map label, and in the window caption.
std::string PositionLabelText(const std::string& LonText, const std::string& LatText, int D);
std::string PositionCaptionText(const std::string& LonText, const std::string& LatText, int D);

// The cursor read-out on the map label after the map changed: the position and depth
// under the pointer on the map now drawn, or nothing while the pointer is not over it
// (or over another window that lies over the map).
void ReadPositionUnderPointer(TMapFrm& Map);

// Ends the distance tool: erases the rubber segment of an unfinished line, frees the
// line and puts the sheet caption back.
void EndDistanceLine(TMapFrm& Map);
// Ends a profile line in progress with a last vertex at MousePoint (the line stays).
void FinishProfileLine(TMapFrm& Map);
// The sheet caption (GetSheetCaption) as the window's title.
void RestoreSheetCaption(TMapFrm& Map);
// The map image's cursor of the map window MapFrm: a tool's screen cursor slot, or 0
// for the default arrow. Nothing without a map window.
void SetMapCursor(int Slot);

} // namespace torva
