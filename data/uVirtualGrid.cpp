/*
 * Sizes the view cache for a chart area and looks positions up in it. SizeCache sets the window
 * first and derives the cache size from it; a load must then write the values before NearestValue
 * can give meaningful answers. The colour ramps reach the open grid through GlobalGrid.
 */
#include "data/uVirtualGrid.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/uArea.h"
#include "core/uDebug.h"
#include "core/uDepth.h"
#include "platform/Checked.h"

namespace torva {

tVGridObj* GlobalGrid = nullptr;

void tGridCache::SetSize(int32_t Width, int32_t Height)
{
    if (Width < 0 || Height < 0)
        throw ERangeError();
    const size_t count = static_cast<size_t>(Width) * static_cast<size_t>(Height);
    // With capacity 1000, counts 250..1000 keep the memory; 249 or 1001 replaces it. The size
    // fields change only after the allocation succeeded.
    if (count > capacity_ || count < capacity_ / 4 || !values_) {
        auto* values = static_cast<int16_t*>(std::calloc(std::max<size_t>(count, 1), sizeof(int16_t)));
        if (!values)
            throw std::bad_alloc();
        values_.reset(values);
        capacity_ = count;
    }
    width_ = Width;
    height_ = Height;
}

void tGridCache::Fill(int16_t Value)
{
    std::fill_n(values_.get(), static_cast<size_t>(width_) * static_cast<size_t>(height_), Value);
}

tVGridObj::tVGridObj()
{
    Trace("tVGridObj.Create");
    // The colour ramps of the depth codes read the open grid's largest depth.
    GridMaxDepth = [](bool InView) -> uint16_t {
        // Looks up GlobalGrid at each call, so the hook outlives this object and gives 0 while no
        // grid is open.
        return GlobalGrid ? GlobalGrid->GetMaxDepth(InView) : 0;
    };
}

tVGridObj::~tVGridObj()
{
    if (GlobalGrid == this)
        GlobalGrid = nullptr;
    Trace("tVGridObj.Destroy");
}

uint16_t tVGridObj::GetColourHeight() const
{
    return Narrow<uint16_t>(ColourBitMap.height());
}

int32_t tVGridObj::ColCount() const
{
    int32_t count = LastCol - FirstCol;
    // A window from column 21000 to 600 at 60 points per degree gives -20400 + 21600 = 1200.
    if (LastCol < FirstCol)
        count += 360 * PointsPerDegree;
    return count;
}

void tVGridObj::SizeCache(const tAreaDefObj& Area)
{
    // Must come first, as the rows and columns below are computed from the window it sets.
    SetArea(Area);
    MaxDepthView = 0;
    if (Step < 1)
        throw ERangeError();
    const int32_t rows = (static_cast<int32_t>(LastRow) - static_cast<int32_t>(FirstRow)) / Step + 1;
    const int32_t cols = ColCount() / Step + 1;
    fDataBitMap.SetSize(cols, rows);
}

int16_t tVGridObj::NearestValue(double Lon, double Lat)
{
    if (Step < 1)
        return 0;
    const double row = std::floor(((90 - Lat) * PointsPerDegree - FirstRow) / Step + 0.5);
    double col = ((180 + Lon) * PointsPerDegree - FirstCol) / Step + 0.5;
    const double turn = 360.0 * PointsPerDegree / Step;
    // One full turn in cached columns, used to bring a longitude 360 degrees off into the window.
    if (col >= fDataBitMap.Width())
        col -= turn;
    else if (col < 0)
        col += turn;
    col = std::floor(col);
    // Written as a negation so that a NaN position also fails and gives 0.
    if (!(row >= 0 && col >= 0 && row < fDataBitMap.Height() && col < fDataBitMap.Width()))
        return 0;
    return fDataBitMap.Row(static_cast<int32_t>(row))[static_cast<int32_t>(col)];
}

} // namespace torva
