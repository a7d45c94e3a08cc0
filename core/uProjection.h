#pragma once
// The map projection behind one interface: a position (longitude first, degrees) to
// plane coordinates and to a pixel of the drawing target, a pixel back to a position,
// and the scale that makes the current area fill the map.
//
// Projection calls run for every vertex and pixel, so they read nothing global: the
// current area, the drawing target's size and the longitude range are taken once by
// UpdateView, which FitToArea runs and which the map window runs whenever it points
// its drawing target elsewhere or starts a draw.
#include <cstdint>
#include <numbers>

namespace torva {

// What a projection reads of the chart and the map window, as of the last UpdateView.
struct tProjectionView {
    double West = 0;
    double South = 0;
    double North = 0;
    double East = 0; // + 360 across the 180th meridian
    double LatSpan = 0;
    double LonSpan = 0;
    int TargetWidth = 0;  // the map window's drawing target; 0 without a map window
    int TargetHeight = 0;
    bool GraticuleEast = false; // longitudes shown 0..360
};

// Degrees to radians and back, as a * pi / 180 and r * 180 / pi.
constexpr double Rad(double a) { return a * std::numbers::pi / 180; }
constexpr double Deg(double r) { return r * 180 / std::numbers::pi; }

class tProjectionObj {
public:
    virtual ~tProjectionObj();
    tProjectionObj(const tProjectionObj&) = delete;
    tProjectionObj& operator=(const tProjectionObj&) = delete;

    virtual void LatLonToXY(double Lon, double Lat, double& X, double& Y) = 0;
    virtual void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) = 0;
    // The exact inverse of LatLonToScreen, taken at the middle of the plane points
    // that LatLonToScreen sends to the pixel, so a pixel's position maps back to it.
    virtual void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) = 0;
    // Computes the scale for the current area: to the work area (FitToScreen) or to
    // the map window's drawing target. An area without extent, or no room to draw
    // in, raises the range error and leaves the scale unset.
    virtual void FitToArea(bool FitToScreen);

    // Pixels per projected unit; a projection without a scale fits itself to the
    // screen first.
    virtual double GetScale();
    void SetScale(double Value) { FScale = Value; }

    // Takes the current area, the drawing target's size and the longitude range.
    virtual void UpdateView();
    const tProjectionView& View() const { return FView; }

protected:
    // `Trace` is the subclass's creation text, shown before the base's own.
    explicit tProjectionObj(const char* Trace);

    double Scale()
    {
        if (FScale == 0)
            FitToArea(true);
        return FScale;
    }

    // Plane coordinates to a pixel: X = s x, Y = s (top - y), rounded (halves to
    // even) or truncated; both range-checked.
    void RoundToScreen(double x, double y, int32_t& X, int32_t& Y);
    void TruncToScreen(double x, double y, int32_t& X, int32_t& Y);
    // The middle, in pixels, of the offsets that truncate to pixel K on a map that
    // lies at offsets from 0 up: [K, K + 1), or (K - 1, K] west or north of it.
    static double TruncatedPixelCentre(int32_t K) { return K < 0 ? K - 0.5 : K + 0.5; }

    double FScale = 0;       // pixels per projected unit; 0 until computed
    double FTopY = 0;        // projected y of the area's north edge
    double FRadius = 0;      // sphere radius where a projection uses it
    double FStdParallel = 0; // degrees (Lambert 0, Behrmann 30)
    tProjectionView FView;
};

// The projection of the current map; created and freed by the main window.
extern tProjectionObj* CurrentProjection;

} // namespace torva
