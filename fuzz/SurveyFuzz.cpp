// libFuzzer target: arbitrary bytes as the survey-area file, read by the survey
// query itself (every record and every point of it, projected, and the polygon
// test at a few pixels), and as the survey-reference file.
#include <QPoint>

#include <cmath>

#include "FuzzSupport.h"
#include "core/uProjection.h"
#include "data/uSurvey.h"
#include "platform/Checked.h"

namespace {

// Ten pixels a degree; a position off the 32-bit range raises the range error, as
// the map's projections do.
class TenthDegreeProjection : public torva::tProjectionObj {
public:
    TenthDegreeProjection() : tProjectionObj("TenthDegreeProjection.Create") {}
    void LatLonToXY(double Lon, double Lat, double& X, double& Y) override
    {
        X = Lon;
        Y = Lat;
    }
    void LatLonToScreen(double Lon, double Lat, int32_t& X, int32_t& Y) override
    {
        X = torva::Round(Lon * 10);
        Y = torva::Round(-Lat * 10);
    }
    void ScreenToLatLon(int32_t X, int32_t Y, double& Lon, double& Lat) override
    {
        Lon = X / 10.0;
        Lat = -Y / 10.0;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    static TenthDegreeProjection projection;
    torva::CurrentProjection = &projection;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace torva;
    const std::string text(reinterpret_cast<const char*>(data), size);
    tSurveyClass survey;
    survey.SurveyFile = "SrvArea.Dat";
    for (const QPoint click : {QPoint(5, 5), QPoint(-100, 300), QPoint(0, 0)}) {
        uint16_t number = 0;
        fuzz::Read([&] { (void)survey.FindSurveyAtClick(text, click, number); });
        (void)SurveyReferenceLines(text, number);
    }
    return 0;
}
