/*
 * Projects the globe about a pole onto a plane and keeps the pole's pixel and the scale in a chain
 * of zoom views, the last of which is in force. UpdateView takes the factors from map image to
 * drawing target, and the getters apply them to the stored values. Both screen conversions build
 * on those getters, so UpdateView has to run after a change of map or target size.
 */
#include "core/uPolar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/uMapWindow.h"
#include "core/uDebug.h"
#include "platform/Checked.h"
#include "platform/MainFrm.h"

namespace torva {

tPoleDef::tPoleDef() { Trace("tPoleDef.Create"); }

tPoleDef::~tPoleDef()
{
    Next.reset();
    Trace("tPoleDef.Destroy");
}

void tPoleDef::Push(int32_t CentreX, int32_t CentreY, double Scale)
{
    auto node = std::make_unique<tPoleDef>();
    node->CentreX = CentreX;
    node->CentreY = CentreY;
    node->Scale = Scale;
    node->Prev = tail_;
    tail_->Next = std::move(node);
    // The move above left node empty, so the new tail is read from Next.
    tail_ = tail_->Next.get();
}

void tPoleDef::Pop()
{
    if (tail_ == this)
        return;
    // Read before the reset, which destroys the node tail_ points to.
    tPoleDef* prev = tail_->Prev;
    prev->Next.reset();
    tail_ = prev;
}

tPolarObj::tPolarObj(bool North, double CentreLon) : tProjectionObj("tPolarObj.Create")
{
    PoleDefs = std::make_unique<tPoleDef>();
    SphereRadius = 1.0;
    K0 = 1.0;
    IsNorth = North ? 1 : 0;
    SetCentreLon(CentreLon);
    OriginLat = North ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    FSinOrigin = std::sin(OriginLat);
    FCosOrigin = std::cos(OriginLat);
    PoleDefs->CentreY = tPoleDef::Unset;
    PoleDefs->CentreX = tPoleDef::Unset;
    FitToArea(true);
}

tPolarObj::~tPolarObj()
{
    PoleDefs.reset();
    Trace("tPolarObj.Destroy");
}

void tPolarObj::SetCentreLon(double Lon)
{
    CentreLon = Lon;
    OriginLon = std::numbers::pi * Lon / 180;
}

void tPolarObj::UpdateView()
{
    tProjectionObj::UpdateView();
    FFactorX = FFactorY = 1;
    FHasMap = false;
    FImageHeight = 0;
    if (const IMapWindow* map = MapWindow()) {
        FHasMap = true;
        FImageHeight = map->MapImageHeight();
        // A 600-pixel image drawn on a 2400-pixel page gives 4, so a stored centre of 300 becomes
        // 1200; an image without size keeps 1.
        if (map->MapImageWidth() > 0)
            FFactorX = double(FView.TargetWidth) / map->MapImageWidth();
        if (map->MapImageHeight() > 0)
            FFactorY = double(FView.TargetHeight) / map->MapImageHeight();
    }
}

int32_t& tPolarObj::SetUnsetCentre(int32_t& Stored)
{
    // The stored value is tested, not the rescaled one, so a printout still finds
    // an unset centre; it becomes the middle of the (square) map image.
    if (Stored == tPoleDef::Unset && FHasMap)
        Stored = FImageHeight / 2;
    // Changed through the reference: the first read with a map fixes the centre, and a later
    // change of image size leaves it there.
    return Stored;
}

int32_t tPolarObj::GetCentreX()
{
    const int32_t stored = SetUnsetCentre(PoleDefs->Last().CentreX);
    return stored == tPoleDef::Unset ? 0 : Trunc(stored * FFactorX);
}

int32_t tPolarObj::GetCentreY()
{
    const int32_t stored = SetUnsetCentre(PoleDefs->Last().CentreY);
    return stored == tPoleDef::Unset ? 0 : Trunc(stored * FFactorY);
}

void tPolarObj::PushViewOfBox(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Width,
                              int32_t Height)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double boxWidth = double(Right) - Left, boxHeight = double(Bottom) - Top;
    // For a box of 100..300 by 200..300 on a 600 x 600 target the ratios are 3 and 6, so 3 is
    // used; a pole at 300, 300 then moves to 600, 450.
    double stretch = std::min(boxWidth > 0 ? Width / boxWidth : inf, boxHeight > 0 ? Height / boxHeight : inf);
    if (stretch == inf)
        stretch = 1;
    // The box's centre goes to the target's centre.
    const double centreX = Width / 2.0 + stretch * (GetCentreX() - (double(Left) + Right) / 2);
    const double centreY = Height / 2.0 + stretch * (GetCentreY() - (double(Top) + Bottom) / 2);
    PoleDefs->Push(Round(centreX), Round(centreY), PolarScale() * stretch);
}

void tPolarObj::LatLonToXY(double Lon, double Lat, double& X, double& Y)
{
    const double phi = Rad(Lat);
    const double dLon = Rad(Lon) - OriginLon;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double cosDLon = std::cos(dLon);
    const double k = 2 * SphereRadius / (1 + FSinOrigin * sinPhi + FCosOrigin * cosPhi * cosDLon);
    PointScale = k;
    X = K0 * k * cosPhi * std::sin(dLon);
    Y = K0 * k * (FCosOrigin * sinPhi - FSinOrigin * cosPhi * cosDLon);
}

void tPolarObj::LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y)
{
    double x, y;
    LatLonToXY(Lon, Lat, x, y);
    const double s = PolarScale();
    // FitToArea's scale is negative in the north and positive in the south, so places east of the
    // central meridian fall right of a north pole and left of a south pole.
    X = Narrow<int32_t>(int64_t{GetCentreX()} - Trunc(s * x));
    Y = Narrow<int32_t>(int64_t{GetCentreY()} + Trunc(s * y));
}

void tPolarObj::ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat)
{
    // Pixels truncate their offsets from the pole toward zero: the pole's row and
    // column reach a pixel either side of it, every other one from its offset half a
    // pixel further out.
    const auto middle = [](int64_t d) { return d == 0 ? 0.0 : d < 0 ? d - 0.5 : d + 0.5; };
    const double s = PolarScale();
    const int32_t xc = GetCentreX();
    const int32_t yc = GetCentreY();
    const double dx = middle(int64_t{X} - xc) / s;
    const double dy = middle(int64_t{Y} - yc) / s;
    const double rho = std::sqrt(dx * dx + dy * dy);
    // A zero scale makes the offsets infinite or, on the pole's own row or column, NaN; both end
    // here, as does the pole itself, which would divide by zero below.
    if (rho == 0 || !std::isfinite(rho)) {
        Lat = IsNorth ? 90 : -90;
        Lon = CentreLon;
        return;
    }
    // The angular distance from the pole: a rho of 2 gives 90 degrees, the equator.
    const double gamma = 2 * std::atan(rho / (2 * K0 * SphereRadius));
    const double sinLat =
        std::cos(gamma) * FSinOrigin + dy * std::sin(gamma) * FCosOrigin / rho;
    Lat = Deg(std::asin(std::clamp(sinLat, -1.0, 1.0)));

    if (dy == 0) {
        const bool plus = IsNorth ? xc < X : X < xc;
        Lon = CentreLon + (plus ? 90 : -90);
    } else {
        // The arctangent covers only the half below the pole; rows above it need half a turn more.
        // In the north with central meridian 0, a pixel equally far right and above gives -45 +
        // 180 = 135.
        const double atanTerm = IsNorth ? std::atan(dx / dy) : std::atan(dx / -dy);
        Lon = Deg(atanTerm + OriginLon);
        if (Y < yc) {
            const double turn = (X >= xc) == (IsNorth != 0) ? 180 : -180;
            Lon += turn;
        }
    }

    // Lon is at most 180 degrees from the central meridian, so one turn is enough when that
    // meridian is itself in range: 170 + 135 = 305 becomes -55.
    if (!FView.GraticuleEast) {
        if (Lon > 180)
            Lon -= 360;
        else if (Lon < -180)
            Lon += 360;
    } else {
        if (Lon < 0)
            Lon += 360;
        else if (Lon >= 360)
            Lon -= 360;
    }
}

void tPolarObj::FitToArea(bool /*FitToScreen*/)
{
    UpdateView();
    const double limit = IsNorth ? FView.South : FView.North;
    double x, y1, y2;
    // For a northern map down to the equator y1 is -2 and y2 is 2. With a height of 640, a margin
    // of 20 and a factor of 1 the scale is 620 / -4 = -155, which puts the central meridian below
    // the pole.
    LatLonToXY(CentreLon, limit, x, y1);
    LatLonToXY(CentreLon + 180, limit, x, y2);
    const IMapWindow* map = MapWindow();
    if (!map) {
        PoleDefs->Scale = 0;
        return;
    }
    const TCanvas* printer = map->Printing() ? map->DrawTarget().GetCanvas() : nullptr;
    const int margin =
        2 * (printer ? printer->TextWidth("X") : MainFrmGeometry().TextWidth("X"));
    // Stored in map-image pixels, like the centre: the getters rescale it.
    const double scale = (FView.TargetHeight - margin) / (y1 - y2) / FFactorX;
    PoleDefs->SetScale(std::isfinite(scale) ? scale : 0);
}

} // namespace torva
