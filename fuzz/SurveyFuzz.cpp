// libFuzzer target: arbitrary bytes as the survey-area file, read by the survey
// query itself (every record and every point of it, projected, and the polygon
// test at a few pixels), and as the survey-reference file.
#include <QPoint>

#include "FuzzSupport.h"
#include "data/uSurvey.h"
#include "tests/support/DegreeProjection.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    torva::fuzz::QuietMessages();
    // A pixel a degree; a point off the 32-bit range raises the range error.
    static torva::test::DegreeProjection projection;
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
