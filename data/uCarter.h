#pragma once
// Carter's tables: the correction areas of the world's seas and, for each area, the
// corrected depth at every 100 m of uncorrected echo-sounding depth. The Carter map
// tool converts the entered depth for the area under the cursor.
#include <array>
#include <cstdint>
#include <string>

namespace torva {

// Sizes of the two table files, in little-endian signed 16-bit values.
constexpr int CarterIdxCount = 6128; // "Carter.Idx": 12256 bytes
constexpr int CarterCorCount = 5813; // "Carter.Cor": 11626 bytes
// Number of correction areas; 99999 marks "no depth entered"; -999 "no value".
constexpr int32_t CarterAreaCount = 85;
constexpr int32_t NoEnteredDepth = 99999;
constexpr int32_t NoCarterValue = -999;

class tCarterObj {
public:
    tCarterObj();
    ~tCarterObj();
    tCarterObj(const tCarterObj&) = delete;
    tCarterObj& operator=(const tCarterObj&) = delete;

    // Reads both table files whole (paths from the settings store) and clears the
    // entered depth. A file that is missing, short or damaged shows a message and
    // leaves that table all zero; the other one is still read.
    void LoadTables();

    // The area of the position and the readout for the entered depth; returns the
    // map window's caption text, which the map window shows.
    std::string ShowCorrection(double& Lon, double& Lat);

    // The correction area of a position given as whole degrees (truncated toward
    // zero) and the sign of the remaining fraction (-1, 0, 1); -999 when none.
    int32_t GetArea(int32_t LatDeg, int32_t LatFrac, int32_t LonDeg, int32_t LonFrac) const;
    // Uncorrected depth to corrected, and back, in whole metres; -999 outside the
    // area's table.
    int32_t CorrectDepth(int32_t Depth, int32_t Area) const;
    int32_t UncorrectDepth(int32_t Depth, int32_t Area) const;

    // Idx[0..180] are positions in Idx (band b's pairs lie from Idx[b] to
    // Idx[b+1] - 1); from 181 on, pairs (start longitude, area).
    std::array<int16_t, CarterIdxCount> Idx{};
    // Cor[1..5813] (element 0 unused): Cor[1..86] are positions in Cor (area A's
    // nodes from Cor[A] to Cor[A+1] - 1); node Cor[A] + j is the corrected depth of
    // the uncorrected depth (j + 1) * 100 m.
    std::array<int16_t, CarterCorCount + 1> Cor{};
    int32_t EnteredDepth = NoEnteredDepth;
    uint8_t EnteredIsCorrected = 0;
    // The last readout, at most five characters each.
    std::string CorrectedText;
    std::string UncorrectedText;

private:
    // First and one-past-last node position of an area; false when the area number
    // or its positions do not lie inside the table.
    bool AreaNodes(int32_t Area, int32_t& First, int32_t& End) const;
};

// Splits degrees into whole degrees (toward zero) and the sign of the fraction.
void SplitDegrees(double Value, int32_t& Degrees, int32_t& FractionSign);

// Checks the position entries of loaded tables; false when one points outside its
// table or the runs overlap.
bool CarterIndexIsSound(const std::array<int16_t, CarterIdxCount>& Idx);
bool CarterCorrectionsAreSound(const std::array<int16_t, CarterCorCount + 1>& Cor);

// The Carter tool's tables, or nullptr while the tool is not active. Freeing it
// clears the variable.
extern tCarterObj* CarterObj;

} // namespace torva
