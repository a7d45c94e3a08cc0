/*
 * Turns rows of grid values into pixels through a table with one entry for each 16-bit value. The
 * constructor computes the colours once from the chart and ColourRow only looks them up, so a
 * change to the chart's colours needs a new object. Entries marked LeaveAsIs give way to the
 * background at lookup.
 */
#include "data/uGridColours.h"

#include <algorithm>

#include "core/uChart.h"
#include "data/uVirtualGrid.h"

namespace torva {

namespace {

uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

// A chart colour (00BBGGRR) as 0x00RRGGBB.
uint32_t FromBgr(uint32_t Colour)
{
    // Each cast keeps the low byte of its shift: 0x00112233 becomes 0x00332211.
    return Rgb(uint8_t(Colour), uint8_t(Colour >> 8), uint8_t(Colour >> 16));
}

} // namespace

tGridColours::tGridColours(const tChartObj& Chart, uint16_t Max)
    : table_(std::make_unique<std::array<uint32_t, 65536>>()), beneath_(FromBgr(Chart.Background))
{
    const bool reverse = Chart.Reverse != 0;
    const tGradation gradation = Chart.Gradation();
    auto& t = *table_;
    // A point without data keeps what lies under the grid.
    t[static_cast<size_t>(GridNoData + 32768)] = LeaveAsIs;
    for (int32_t v = GridNoData + 1; v < 0; ++v) {
        // Depths beyond the scale share its last colour: with Max 6000, a value of -7500 is
        // coloured as 6000.
        const uint16_t d = static_cast<uint16_t>(std::min<int32_t>(-v, Max));
        uint8_t r = 0, g = 0, b = 0;
        switch (Chart.ColourScheme) {
        case 0: case 1: case 2:
            tVectorDepthObj::HueColour(d, Max, reverse, uint8_t(Chart.ColourScheme + 1), r, g, b, gradation);
            break;
        case 3: tVectorDepthObj::RainbowColour(d, Max, reverse, 2, r, g, b, gradation); break;
        case 4: tVectorDepthObj::RainbowColour(d, Max, reverse, 1, r, g, b, gradation); break;
        case 5: tVectorDepthObj::HueColour(d, Max, reverse, 6, r, g, b, gradation); break;
        // The continue skips the store below, which would overwrite the marker with black.
        default: t[static_cast<size_t>(v + 32768)] = LeaveAsIs; continue;
        }
        t[static_cast<size_t>(v + 32768)] = Rgb(r, g, b);
    }
    const uint32_t landColour = FromBgr(Chart.Land.Colour);
    // Zero counts as land, since the sea loop ends at -1.
    for (int32_t v = 0; v < 32768; ++v) {
        if (Chart.Land.Visible) {
            t[static_cast<size_t>(v + 32768)] = landColour;
            continue;
        }
        uint8_t r = 0, g = 0, b = 0;
        tVectorDepthObj::LandColour(static_cast<uint16_t>(v), r, g, b);
        t[static_cast<size_t>(v + 32768)] = Rgb(r, g, b);
    }
}

void tGridColours::ColourRow(const int16_t* Values, int32_t Count, unsigned char* Rgb) const
{
    for (int32_t x = 0; x < Count; ++x, Rgb += 3) {
        // Shown replaces the marker, whose low three bytes alone would give black. Pixels are
        // packed without padding, so Rgb needs room for 3 * Count bytes.
        const uint32_t c = Shown(Values[x]);
        Rgb[0] = static_cast<unsigned char>(c >> 16);
        Rgb[1] = static_cast<unsigned char>(c >> 8);
        Rgb[2] = static_cast<unsigned char>(c);
    }
}

} // namespace torva
