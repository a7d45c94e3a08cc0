#include "data/uFeature.h"

#include <cmath>
#include <sstream>

#include "core/uChart.h"
#include "core/uDebug.h"
#include "core/uRegistry.h"
#include "data/uFeatureTerms.h"
#include "platform/InputFile.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

tFeatureObj* FeatureObj = nullptr;

std::function<void(double, double, std::string&, std::string&)> FeatureLatLonText;

namespace {

// One line without its line end (LF or CR LF); empty at the end of the file.
std::string ReadLine(std::istream& in)
{
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool AtEnd(std::istream& in)
{
    return in.peek() == std::char_traits<char>::eof();
}

// The text before the first "~" of Rest, removed with its "~"; empty (and Rest
// kept) when Rest holds none.
std::string TakeField(std::string& Rest)
{
    const size_t tilde = Rest.find('~');
    if (tilde == std::string::npos)
        return {};
    std::string field = Rest.substr(0, tilde);
    Rest.erase(0, tilde + 1);
    return field;
}

void SplitTextLine(std::string Line, FeatureRecord& f)
{
    for (std::string* field : {&f.Name, &f.GenericTerm, &f.Proposer, &f.Discoverer, &f.ChartRef,
                               &f.Accredited, &f.History})
        *field = TakeField(Line);
    f.Remarks = std::move(Line);
}

double Coordinate(const std::string& Text, double Limit, const char* What)
{
    const double value = StrToFloat(Text);
    if (std::fabs(value) > Limit)
        throw EConvertError(std::string(What) + " " + Text + " is outside -" +
                            FloatToStr(Limit) + ".." + FloatToStr(Limit));
    return value;
}

// Latitude, longitude pairs separated by commas, a comma after the last allowed.
// A value that is not a number, a pair without its longitude, a position off the
// globe or more than 20 pairs raise EConvertError.
void ParseCoordinates(std::string Rest, FeatureRecord& f)
{
    uint8_t n = 0;
    while (!Rest.empty()) {
        if (n == MaxFeaturePoints)
            throw EConvertError("more than " + std::to_string(MaxFeaturePoints) + " positions");
        ++n;
        const size_t comma = Rest.find(',');
        if (comma == std::string::npos)
            throw EConvertError("'" + Rest + "' has no longitude");
        f.Lat[n] = Coordinate(Rest.substr(0, comma), 90, "latitude");
        Rest.erase(0, comma + 1);
        const size_t next = Rest.find(',');
        if (next != std::string::npos) {
            f.Lon[n] = Coordinate(Rest.substr(0, next), 360, "longitude");
            Rest.erase(0, next + 1);
        } else {
            f.Lon[n] = Coordinate(Rest, 360, "longitude");
            Rest.clear();
        }
    }
    f.NPoints = n;
}

} // namespace

tFeatureObj::tFeatureObj() : tFeatureObj(RegObj != nullptr ? RegObj->FeaturesFile : std::string()) {}

tFeatureObj::tFeatureObj(const std::string& FileName)
{
    Trace("tFeatureObj.Create");
    Read(FileName);
}

tFeatureObj::~tFeatureObj()
{
    Trace("tFeatureObj.Destroy");
}

void tFeatureObj::Read(const std::string& FileName)
{
    std::istringstream in;
    if (std::string reason; !OpenInputFile(in, FileName, reason))
        throw EInOutError(2, "Feature file missing : " + FileName + ": " + reason);
    LastQueried = 0;
    Count = 0;
    Features.assign(1, FeatureRecord{});

    // A damaged feature is left out; one message names the first.
    int damaged = 0;
    std::string firstDamage;
    int lineNo = 0;
    do {
        if (Count == MaxFeatures) {
            ShowMessage("Too many features, only the first " + std::to_string(MaxFeatures) +
                        " will be used");
            break;
        }
        FeatureRecord f;
        const std::string coordinates = ReadLine(in);
        const int coordinateLine = ++lineNo;
        if (!coordinates.empty()) {
            bool ok = true;
            try {
                ParseCoordinates(coordinates, f);
            } catch (const EConvertError& error) {
                ok = false;
                if (damaged++ == 0)
                    firstDamage = "line " + std::to_string(coordinateLine) + ": " + error.what();
            }
            // A text line standing where the coordinates belong is skipped alone, so
            // the pairs after it stay in step.
            if (!ok && coordinates.find('~') != std::string::npos)
                continue;
            const std::string text = ReadLine(in);
            ++lineNo;
            if (!ok)
                continue;
            SplitTextLine(Latin1OrUtf8(text), f);  // older files are Latin-1
        }
        Features.push_back(std::move(f));
        ++Count;
    } while (!AtEnd(in));

    if (damaged > 0)
        ShowMessage("Feature file " + FileName + ": " + std::to_string(damaged) +
                    (damaged == 1 ? " damaged feature" : " damaged features") + " left out (first at " +
                    firstDamage + ")");
}

bool tFeatureObj::Shown(uint16_t Index) const
{
    if (Index == 0 || Index > Count || CurrentChart == nullptr)
        return false;
    const FeatureRecord& f = Features[Index];
    return f.NPoints > 0 && FeatureTermShown(f.GenericTerm, *CurrentChart);
}

void SwitchFeatureObj(bool Shown)
{
    if (Shown) {
        if (FeatureObj != nullptr)
            return;
        try {
            FeatureObj = new tFeatureObj; // owned by the global until freed
        } catch (const EInOutError& missing) {
            // Without its gazetteer the layer is off; the program goes on.
            if (CurrentChart != nullptr) {
                CurrentChart->Feature1.Visible = 0;
                CurrentChart->FeatureName.Visible = 0;
            }
            ShowMessage(missing.what());
        }
        return;
    }
    delete FeatureObj;
    FeatureObj = nullptr;
}

std::string PadLabel(uint8_t N)
{
    return std::string(N, ' ');
}

} // namespace torva
