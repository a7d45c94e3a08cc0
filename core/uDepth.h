#pragma once
// The depth-code table read from "Depcodes.Dat", the colour ramps of the six colour
// schemes and the land-height ramp, and the depth limits of the current area.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Colour.h"

namespace torva {

// One entry of the depth-code table.
struct tDepthObj {
    uint16_t Code = 0;     // 0 coastline; below 22000 a depth in metres; from 22000 ice codes
    uint8_t InUse = 0;     // the code occurs in the vector data of the current map
    uint8_t Enabled = 0;   // selected for drawing
    uint8_t FileFlag = 0;  // the enabled state read from the file
    uint32_t Colour = 0;   // 00BBGGRR
    uint8_t PenStyle = 0;  // 0 solid, 1 dash, 2 dot

    bool IsDisplayed() const { return InUse != 0 && Enabled != 0; }
};

// Discrete gradation of the ramps: with Discrete set, a depth is first taken down to
// a multiple of Band metres (a band of 0 means no banding).
struct tGradation {
    bool Discrete = false;
    uint16_t Band = 0;
};

// The colour the coastline code (entry 0) is drawn in: the coastline colour, unless it
// is the background's: then white on a black background and black on any other.
uint32_t CoastlineCodeColour(uint32_t Coastline, uint32_t Background);

// What SetColours reads besides the table: the coastline code's colour, the unselected
// colour, the unselected-contours menu mark, the largest depth of the open grid and
// the chart's gradation.
struct tColourContext {
    uint32_t Coastline = 0;
    uint16_t MaxDepth = 0;
    bool ShowUnselected = false;
    uint32_t UnselectedColour = 0;
    tGradation Gradation;
};

// The largest depth of the open global grid (InView: of the current view, else of
// the whole file). Installed by the grid layer; unset reads 0.
extern std::function<uint16_t(bool InView)> GridMaxDepth;

inline constexpr int MaxDepthEntries = 184;
inline constexpr uint16_t FirstIceCode = 22000;

class tVectorDepthObj {
public:
    // Reads the depth-code file kept by the settings store (RegObj->DepthFile).
    tVectorDepthObj();
    // Reads the named depth-code file. A file that cannot be opened, is empty or has
    // no valid line shows "<path> cannot be opened" and ends the program.
    explicit tVectorDepthObj(const std::string& Path);
    virtual ~tVectorDepthObj();

    uint16_t DepthCount = 0;
    uint16_t IceCount = 0;
    std::array<tDepthObj, MaxDepthEntries> Items{};

    // DepthCount + IceCount: the index of the last valid entry.
    uint16_t Count() const;

    // Colours entries 1..DepthCount for scheme 0..5 (0 red, 1 green, 2 blue,
    // 3 rainbow, 4 light rainbow, 5 black and white), entry 0 with the coastline code's
    // colour.
    void SetColours(uint8_t Scheme, bool Reverse); // from CurrentChart, the menus, the grid
    void SetColours(uint8_t Scheme, bool Reverse, const tColourContext& Context);
    // Pen styles of entries 1..DepthCount: 0 cyclic (dot, dash, solid, ...), 1..3 Mode-1.
    void SetStyles(uint8_t Mode);

    // Single-hue ramp from 0 to Max (Hue 1 red, 2 green, 3 blue, 6 grey; any other
    // hue leaves R, G, B unchanged). The overloads without a gradation read
    // CurrentChart's DiscreteGradation and DiscreteBand.
    static void HueColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Hue, uint8_t& R,
                          uint8_t& G, uint8_t& B);
    static void HueColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Hue, uint8_t& R,
                          uint8_t& G, uint8_t& B, const tGradation& Gradation);
    // Rainbow ramps: Bands 1 the light rainbow (five bands), otherwise the rainbow (four).
    static void RainbowColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Bands,
                              uint8_t& R, uint8_t& G, uint8_t& B);
    static void RainbowColour(uint16_t Depth, uint16_t Max, bool Reverse, uint8_t Bands,
                              uint8_t& R, uint8_t& G, uint8_t& B, const tGradation& Gradation);
    // Land-height ramp, heights in metres.
    static void LandColour(uint16_t Height, uint8_t& R, uint8_t& G, uint8_t& B);

private:
    void ReadFile(const std::string& Path);
};

// The largest depth and height of the current area.
class tBaseMapDepthObj {
public:
    tBaseMapDepthObj();
    virtual ~tBaseMapDepthObj();

    int16_t MaxDepth = 32767;
    int16_t MaxHeight = -32767;

    void SetMaxDepth(int16_t Value) { MaxDepth = Value; }
    int16_t GetMaxDepth() const { return MaxDepth; }
    void SetMaxHeight(int16_t Value) { MaxHeight = Value; }
    int16_t GetMaxHeight() const { return MaxHeight; }
};

} // namespace torva
