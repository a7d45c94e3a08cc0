#pragma once
// The colour of every grid value under the chart's colour scheme: sea (negative
// values) by the scheme's ramp up to the largest depth of the scale, land by the
// height ramp or, when the chart's Land layer is visible, in its one colour. A value
// the table leaves as it is (no data, or sea under an unknown scheme) shows what the
// map has beneath the grid: the chart's background.
#include <QRgb>

#include <array>
#include <cstdint>
#include <memory>

namespace torva {

class tChartObj;

class tGridColours {
public:
    // A scheme outside 0..5 leaves sea pixels as they were.
    static constexpr uint32_t LeaveAsIs = 0xFF000000u;

    // Max: the largest depth of the colour scale; deeper values get its colour.
    tGridColours(const tChartObj& Chart, uint16_t Max);

    // 0x00RRGGBB, or LeaveAsIs.
    uint32_t operator()(int16_t Value) const { return (*table_)[static_cast<size_t>(Value + 32768)]; }

    // 0x00RRGGBB as the map shows it: a value left as it is takes the background.
    uint32_t Shown(int16_t Value) const
    {
        const uint32_t c = (*this)(Value);
        return c == LeaveAsIs ? beneath_ : c;
    }

    // The chart's background, 0x00RRGGBB.
    uint32_t Background() const { return beneath_; }

    // Colours Count values into 24-bit pixels (red, green, blue bytes), every pixel
    // written.
    void ColourRow(const int16_t* Values, int32_t Count, unsigned char* Rgb) const;

private:
    std::unique_ptr<std::array<uint32_t, 65536>> table_;
    uint32_t beneath_ = 0;  // the chart's background, 0x00RRGGBB
};

} // namespace torva
