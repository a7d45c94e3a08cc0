/*
 * Decides from its generic term whether an undersea feature appears on the chart. FeatureTermShown
 * passes the term to FeatureTypeOfTerm, which searches the table, and uses the number found to
 * read the chart's switch array. Singular, plural and some related terms share a number, so one
 * switch governs them together.
 */
#include "data/uFeatureTerms.h"


#include "core/uChart.h"

namespace torva {

// Switch numbers follow the chart's FeatureTypeNames ("AbyssalPlain" 1 .. "Zone" 48).
const std::array<GenericTerm, GenericTermCount> GenericTermTable = {{
    {"ABYSSAL PLAIN", 1},      {"APRON", 2},          {"BANK", 3},
    {"BANKS", 3},              {"BASIN", 4},          {"BORDERLAND", 5},
    {"CALDERA", 6},            {"CANYON", 7},         {"CANYONS", 7},
    {"CAP", 8},                {"CHANNEL", 9},        {"CONE", 10},
    {"FAN", 10},               {"CONTINENTAL SLOPE", 11}, {"DEEP", 12},
    {"DEEPS", 12},             {"ESCARPMENT", 13},    {"FRACTURE ZONE", 14},
    {"FRACTURE ZONE SYSTEM", 15}, {"GROUND", 16},     {"GUYOT", 17},
    {"GUYOTS", 17},            {"TABLEMOUNT", 17},    {"HILL", 18},
    {"HILLS", 18},             {"HOLE", 19},          {"KNOLL", 20},
    {"KNOLLS", 20},            {"LEVEE", 21},         {"MOUNTAINS", 22},
    {"PASS", 23},              {"PASSAGE", 24},       {"GAP", 24},
    {"PEAK", 25},              {"PLAIN", 26},         {"PLATEAU", 27},
    {"PROMONTORY", 28},        {"REEF", 29},          {"REEFS", 29},
    {"RIDGE", 30},             {"RIDGES", 30},        {"RISE", 31},
    {"SADDLE", 32},            {"SEABIGHT", 33},      {"SEACHANNEL", 34},
    {"SEAMOUNT CHAIN", 35},    {"SEAMOUNT GROUP", 36}, {"SEAMOUNT PROVINCE", 37},
    {"SEAMOUNT", 38},          {"SEAMOUNTS", 38},     {"SHELF", 39},
    {"SHOAL", 40},             {"SHOALS", 40},        {"SILL", 41},
    {"SOUND", 42},             {"SPUR", 43},          {"TERRACE", 44},
    {"TRENCH", 45},            {"TROUGH", 46},        {"VALLEY", 47},
    {"ZONE", 48},
}};

uint8_t FeatureTypeOfTerm(const std::string& Term)
{
    std::string upper = Term;
    // Only the ASCII letters a to z change, whatever the locale; other bytes must match the table
    // as they are.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    // Equality covers the whole text, so "SEAMOUNT CHAIN" gives 35 and is not caught by
    // "SEAMOUNT"; a stray blank makes a term unknown.
    for (const GenericTerm& entry : GenericTermTable)
        if (upper == entry.Term)
            return entry.Switch;
    return 0;
}

bool FeatureTermShown(const std::string& Term, const tChartObj& Chart)
{
    const uint8_t k = FeatureTypeOfTerm(Term);
    // Numbers start at 1 and the array at 0: "Guyots" gives 17 and reads element 16. The test for
    // 0 must come first, or an unknown term would index far outside the array.
    return k != 0 && Chart.FeatureType[size_t(k - 1)] != 0;
}

} // namespace torva
