// Atlas/SrvArea.Dat and Atlas/Surveys.Dat: a few survey boxes of our own with their
// reference lines (made up for the demo; no real surveys).
#include "DemoTree.h"
#include "SmallFile.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace torva::demo {

namespace {

struct Point {
    double lat, lon;
};

// One survey, whose number links its lines in both files. The corners of all its records together
// form one outline, and the first corner is not repeated at the end.
struct Survey {
    int number;
    std::vector<std::vector<Point>> records;  // the first begins the polygon (flag 1)
    std::vector<const char*> references;
};

// "number flag count" and, directly after the count, 8-character fields of latitude and
// longitude times 10000.
std::string Record(int number, int flag, const std::vector<Point>& points)
{
    std::string line = std::to_string(number) + " " + std::to_string(flag) + " " + std::to_string(points.size());
    for (const Point& p : points) {
        char fields[24];
        // Fields are cut by width, not by spaces: -165 degrees becomes "-1650000", which fills all
        // 8 characters. Survey 9001 starts "9001 1 4  400000 -400000". Two fields and the
        // terminating null need 17 bytes as long as the degrees stay within -180 to 180.
        std::snprintf(fields, sizeof fields, "%8ld%8ld", std::lround(p.lat * 10000), std::lround(p.lon * 10000));
        line += fields;
    }
    return line + "\n";
}

// Built on the first call and shared afterwards. The order matters, since survey 9005 overlaps
// 9004 and is meant to come after it.
const std::vector<Survey>& Surveys()
{
    static const std::vector<Survey> surveys = {
        {9001,
         {{{40, -40}, {50, -40}, {50, -20}, {40, -20}}},
         {"TORVA demo survey 9001: North Atlantic box 40N-50N, 40W-20W",
          "Single-beam soundings, demo data made up for the atlas's own tests"}},
        {9002,
         {{{43.5, -9.5}, {47.5, -9.5}, {47.5, -5.0}}, {{45.0, -2.0}, {43.5, -2.0}}},
         {"TORVA demo survey 9002: Bay of Biscay, outline in two records"}},
        {9003,
         {{{15, -165}, {25, -165}, {25, -150}, {15, -150}}},
         {"TORVA demo survey 9003: around Hawaii 15N-25N, 165W-150W", "Multibeam swaths, demo data",
          "Second cruise, demo data"}},
        {9004,
         {{{-45, 60}, {-35, 60}, {-35, 80}, {-45, 80}}},
         {"TORVA demo survey 9004: southern Indian Ocean 45S-35S, 60E-80E"}},
        {9005,
         {{{-40, 70}, {-30, 70}, {-30, 90}, {-40, 90}}},
         {"TORVA demo survey 9005: overlaps 9004 (the first in the file is reported)"}},
    };
    return surveys;
}

}  // namespace

void MakeSurveyBoxes(DemoTree& tree)
{
    std::string areas;
    std::string references;
    for (const Survey& survey : Surveys()) {
        // Later records carry flag 0 and continue the polygon: survey 9002 is written as "9002 1
        // 3" and "9002 0 2" plus their fields, five corners in all.
        for (size_t r = 0; r < survey.records.size(); ++r)
            areas += Record(survey.number, r == 0 ? 1 : 0, survey.records[r]);
        for (const char* line : survey.references)
            references += std::to_string(survey.number) + " " + line + "\n";
    }
    const auto folder = tree.Folder("Atlas");
    const std::string count = std::to_string(Surveys().size()) + " surveys";
    WriteSmallFile(tree, folder / "SrvArea.Dat", areas, count);
    WriteSmallFile(tree, folder / "Surveys.Dat", references, count);
}

}  // namespace torva::demo
