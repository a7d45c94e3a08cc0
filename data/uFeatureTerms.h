#pragma once
// The generic terms of the undersea-feature gazetteer ("SEAMOUNT", "TRENCH", ...) and
// the chart's 48 feature-type switches they belong to.
#include <array>
#include <cstdint>
#include <string>

namespace torva {

class tChartObj;

struct GenericTerm {
    const char* Term; // upper case
    uint8_t Switch;   // 1..48: FeatureType[Switch - 1] of the chart
};

inline constexpr int GenericTermCount = 61;

// The 61 terms in the order they are tested.
extern const std::array<GenericTerm, GenericTermCount> GenericTermTable;

// The switch 1..48 of a generic term (compared upper-cased, whole text), or 0 for a
// term not in the table.
uint8_t FeatureTypeOfTerm(const std::string& Term);

// A feature with this generic term is shown on the chart: its term is in the table
// and the chart's switch of that term is on.
bool FeatureTermShown(const std::string& Term, const tChartObj& Chart);

} // namespace torva
