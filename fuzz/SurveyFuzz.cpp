// libFuzzer target: arbitrary bytes as the survey-area file (every record and every
// point of it, the polygon test) and as the survey-reference file.
#include <QPoint>

#include <sstream>
#include <vector>

#include "FuzzSupport.h"
#include "data/uSurvey.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(text);
    std::vector<QPoint> polygon;
    uint16_t last = 0;
    for (std::string line; std::getline(lines, line);) {
        fuzz::Read([&] {
            const tSurveyRecord record = ParseSurveyRecord(line);
            last = record.Number;
            if (record.Flag == 1)
                polygon.clear();
            for (int k = 0; k < record.Count; ++k) {
                double lat = 0, lon = 0;
                SurveyRecordPoint(record, k, lat, lon);
                polygon.emplace_back(int(lon * 10), int(lat * 10));
            }
        });
    }
    (void)PointInSurveyPolygon(polygon, QPoint(5, 5));
    (void)SurveyReferenceLines(text, last);
    return 0;
}
