#pragma once
// Survey boxes: the outlines of the surveys ("SrvArea.Dat") and their reference lines
// ("Surveys.Dat"). While the survey tool is active a click on the map lists the
// references of the first survey whose outline holds the clicked pixel in the text
// window.
#include <QPoint>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torva {

// At most this many points make one survey polygon.
constexpr int MaxSurveyPoints = 450;

// One record of "SrvArea.Dat": "number flag count" and, directly after the count,
// `Count` points of two 8-character fields (latitude * 10000, longitude * 10000).
struct tSurveyRecord {
    uint16_t Number = 0;
    uint8_t Flag = 0;  // 1 begins a new polygon
    uint8_t Count = 0;
    std::string Fields; // the rest of the line after the count
};

// Reads the three numbers of a record line. A number that is not an integer raises
// EInOutError 106; one that does not fit its field raises ERangeError.
tSurveyRecord ParseSurveyRecord(std::string_view Line);
// Point `Index` (0-based) of a record, in degrees. A field that is missing or not a
// number raises EConvertError.
void SurveyRecordPoint(const tSurveyRecord& Record, int Index, double& Lat, double& Lon);

// The even-odd inside test of a polygon of screen points, pixel for pixel as its
// region would answer, at any size; no polygon (fewer than three points) holds
// nothing.
bool PointInSurveyPolygon(const std::vector<QPoint>& Points, QPoint Click);

// The lines the text window lists for survey `Number` from the text of
// "Surveys.Dat": each reference line's text and an empty line; none when the file
// holds no line for the number.
std::vector<std::string> SurveyReferenceLines(const std::string& FileText, uint16_t Number);

class tSurveyClass {
public:
    // Takes the survey-area file's path from the settings store.
    tSurveyClass();
    ~tSurveyClass();
    tSurveyClass(const tSurveyClass&) = delete;
    tSurveyClass& operator=(const tSurveyClass&) = delete;

    // Answers a click at map pixel (X, Y): lists the references of the first survey
    // whose outline holds it, or closes the text window when none does. Reads the
    // files anew on every query. A file that cannot be read shows its message; a
    // damaged record raises its error (FindSurveyAtClick).
    void QuerySurvey(int32_t X, int32_t Y);

    // Reads the polygons of `FileText` in order, projecting them to the screen where
    // they are drawn (PlotLongitude on the current area), until one holds `Click`;
    // its survey number goes into `Number`. A damaged record (a number that does not
    // read or fit, a point off the map's range, more than MaxSurveyPoints points)
    // raises its error with SurveyFile and the line.
    bool FindSurveyAtClick(const std::string& FileText, QPoint Click, uint16_t& Number);
    // Lists the references of survey `Number` in the text window.
    void ShowSurveyDetails(uint16_t Number);

    std::string SurveyFile;
    // The polygon being tested (scratch space of one query).
    std::vector<QPoint> Points;
};

// The survey tool's object, or nullptr while the tool is not active. Freeing it
// clears the variable.
extern tSurveyClass* SurveyObj;

} // namespace torva
