#pragma once
// Polar stereographic projection (projection code 3) about the North or South Pole
// with a chosen central meridian. The pole's pixel and the scale live in a chain of
// zoom nodes: zooming a polar map changes its centre and scale, not its area.
#include <cstdint>
#include <memory>

#include "core/uProjection.h"

namespace torva {

// One zoom node: the pole's pixel on the map image and the scale. The first node is
// the head and always stays; the current geometry is the last node. Push, Pop and
// the setters and getters are called on the head and act on the last node.
class tPoleDef {
public:
    static constexpr int32_t Unset = -999;

    tPoleDef();
    virtual ~tPoleDef(); // frees the later nodes first
    tPoleDef(const tPoleDef&) = delete;
    tPoleDef& operator=(const tPoleDef&) = delete;

    tPoleDef* Prev = nullptr;
    std::unique_ptr<tPoleDef> Next;
    int32_t CentreX = 0; // pixel column of the pole; Unset until the map is sized
    int32_t CentreY = 0;
    double Scale = 0;    // pixels per projected unit

    void Push(int32_t CentreX, int32_t CentreY, double Scale);
    // Frees the last node unless it is the head.
    void Pop();
    tPoleDef& Last() { return *tail_; }
    const tPoleDef& Last() const { return *tail_; }
    void SetCentreX(int32_t Value) { tail_->CentreX = Value; }
    void SetCentreY(int32_t Value) { tail_->CentreY = Value; }
    void SetScale(double Value) { tail_->Scale = Value; }

private:
    tPoleDef* tail_ = this; // meaningful on the head
};

class tPolarObj : public tProjectionObj {
public:
    tPolarObj(bool North, double CentreLon);
    ~tPolarObj() override;

    std::unique_ptr<tPoleDef> PoleDefs; // head of the zoom chain
    uint8_t IsNorth = 0;
    double CentreLon = 0;    // central meridian, degrees
    double PointScale = 0;   // k of the last point projected
    double K0 = 1.0;         // scale factor at the pole
    double OriginLat = 0;    // +pi/2 north, -pi/2 south
    double OriginLon = 0;    // central meridian, radians
    double SphereRadius = 1.0;

    void LatLonToXY(double Lon, double Lat, double& X, double& Y) override;
    void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) override;
    // Never NaN: a pixel off the sphere gives the nearest latitude; without a scale
    // every pixel is the pole.
    void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) override;
    // Scales the map so that the limiting latitude fits the drawing target's height
    // less a margin of two "X" widths; the argument is not used. Without a map
    // window the scale is 0.
    void FitToArea(bool FitToScreen) override;
    // The last node's scale, rescaled to the drawing target.
    double GetScale() override { return PolarScale(); }
    // Also takes the factors from the map image to the drawing target.
    void UpdateView() override;

    void SetCentreLon(double Lon);
    double GetCentreLon() const { return CentreLon; }
    // The pole's pixel on the map image (unscaled).
    void SetCentreX(int32_t X) { PoleDefs->SetCentreX(X); }
    void SetCentreY(int32_t Y) { PoleDefs->SetCentreY(Y); }
    // The pole's pixel on the drawing target; an unset centre becomes the middle of
    // the map image first.
    int32_t GetCentreX();
    int32_t GetCentreY();
    // Zoom: pushes the view that shows the box Left..Right, Top..Bottom (pixels of
    // the current view) whole and centred on a drawing target of Width x Height, at
    // one scale in both directions (the map is conformal): the side of the box that
    // is longer for the target fills it. A box without width is fitted by its height
    // and one without height by its width; a point is centred at the current scale.
    void PushViewOfBox(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Width, int32_t Height);

private:
    double PolarScale() const { return PoleDefs->Last().Scale * FFactorX; }
    int32_t& SetUnsetCentre(int32_t& Stored);

    double FSinOrigin = 1;
    double FCosOrigin = 0;
    // Drawing target / map image, taken by UpdateView; 1 without a map window.
    double FFactorX = 1;
    double FFactorY = 1;
    bool FHasMap = false;
    int FImageHeight = 0;
};

} // namespace torva
