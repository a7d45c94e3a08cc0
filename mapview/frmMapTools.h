#pragma once
// What the map window's mouse tools call beyond the map window itself: the answer of
// each tool to a click (filled with the data layers' queries and the line tools), and
// the main window's and companion windows' operations, which the upper layers
// install. Tests replace entries with fakes; ResetMapTools puts the defaults back.
#include <functional>

namespace torva {

class TMapFrm;

struct tMapToolActions {
    // The click's answer of each tool, in dispatch order. Positions are degrees;
    // the contour query gets the longitude before the 360-degree adjustment.
    std::function<void(TMapFrm&, double Lon, double Lat)> QueryContours;
    std::function<void(TMapFrm&)> QueryFeatures;
    std::function<void(TMapFrm&)> QueryPlaces;
    std::function<void(TMapFrm&)> QueryIslands;
    std::function<void(TMapFrm&)> QuerySurvey;
    std::function<void(TMapFrm&)> CarterClick;
    std::function<void(TMapFrm&, double Lon, double Lat)> DistanceClick;
    std::function<void(TMapFrm&, double Lon, double Lat)> ProfileClick;
    // The user data file of slot 1..10 answers a click at MousePoint.
    std::function<void(TMapFrm&, int Slot)> QueryUserData;

    // Sheet overview: a click highlights the sheet under MousePoint; a double click
    // opens it (SheetMode set) or hands it to the open chart dialog. Unset: nothing.
    std::function<void(TMapFrm&)> SheetClick;
    std::function<void(TMapFrm&)> SelectSheet;
    std::function<void(TMapFrm&)> ChartDialogSheetPick;

    // The profile window: prepare it for a new profile; redraw the profile up to
    // (Lon, Lat) from the line's last vertex. Unset: nothing (no profile window).
    std::function<void()> PrepareProfileWindow;
    std::function<void(double Lon, double Lat)> UpdateProfile;
    // The profile tool switched on: creates the profile window (owner the main
    // window). A profile option changed: repaints an open profile window.
    std::function<void()> OpenProfileWindow;
    std::function<void()> RepaintProfileWindow;

    // The main window.
    std::function<void()> CancelTools;
    std::function<void()> SearchFeaturesClick;
    std::function<void()> CheckChartMenu;
    // An area picked on an overview map: the chart's projection for drawing it.
    std::function<void()> OverviewAreaPicked;
    // The open chart-definition dialog takes a picked area (North, South, West, East).
    std::function<void(double North, double South, double West, double East)> SetChartDialogArea;
};

tMapToolActions& MapTools();
// Puts the default answers back; the main window's entries stay as installed.
void ResetMapTools();

// Sets the mouse entries of TMapFrm::Links, the contour query's window and the
// feature listing's position texts; the map tools' defaults when unset.
void InstallMapMouse();

} // namespace torva
