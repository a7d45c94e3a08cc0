/*
 * Turns an area's bounds into tile indexes and its spans into a coastline scale slot, for the tile
 * loops of the plotting.
 */
#include "data/uVectorScale.h"

#include "platform/Checked.h"
#include "platform/MenuItems.h"

namespace torva {

tTileRange VectorTileRange(double South, double West, double North, double East)
{
    // Keeps an edge out of the neighbour: North 50 gives 13 - 9 = 4, South 50 gives 14 - 9 = 5.
    constexpr double eps = 0.000001;
    tTileRange r;
    r.LatLo = Trunc((South + eps + 90) / 10) - 9;
    r.LatHi = Trunc((North - eps + 90) / 10) - 9;
    r.LonLo = Trunc((West + eps + 360) / 10) - 36;
    r.LonHi = Trunc((East - eps + 360) / 10) - 36;
    // West 170 and East -170 give 17 and -18; adding 36 makes the range 17..18.
    if (r.LonHi < r.LonLo) r.LonHi += 36;
    return r;
}

int32_t CoastlineScale(double LatSpan, double LonSpan)
{
    static constexpr double Threshold[6] = {0, 5, 15, 60, 150, 500};
    static constexpr const char* FixedScale[6] = {"", "WVSRes1", "WVSRes2", "WVSRes3", "WVSRes4", "WVSRes5"};
    IMenuItems& menu = MenuItems();
    int32_t slot = 0;
    // Both spans must pass: 20 by 70 degrees gives slot 2.
    if (menu.Checked("WVSAutoRes1"))
        for (int32_t k = 1; k <= 5; ++k)
            if (LatSpan > Threshold[k] && LonSpan > Threshold[k]) slot = k;
    for (int32_t k = 1; k <= 5; ++k)
        if (menu.Checked(FixedScale[k])) slot = k;
    return slot;
}

}  // namespace torva
