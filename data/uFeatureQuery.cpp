// The feature query: the nearest shown feature to a map click, listed in the text
// window.
#include <QCoreApplication>
#include <cmath>

#include "core/uArea.h"
#include "core/uChart.h"
#include "core/uGreatCircle.h"
#include "core/uProjection.h"
#include "core/uTextWindow.h"
#include "data/uFeature.h"
#include "platform/NumberText.h"
#include "platform/StringConv.h"

namespace torva {
namespace {

constexpr uint8_t ValueColumn = 16; // values start in column 17

std::string Labelled(const std::string& Label, const std::string& Value)
{
    // Label must not exceed 16 characters, or the unsigned difference wraps; "Feature Name:" has
    // 13 and gets 3 blanks.
    return Label + PadLabel(uint8_t(ValueColumn - Label.size())) + Value;
}

void PositionTexts(double Lon, double Lat, std::string& LonText, std::string& LatText)
{
    if (FeatureLatLonText) {
        FeatureLatLonText(Lon, Lat, LonText, LatText);
        return;
    }
    LonText = FormatFixed(Lon, 9, 4);
    LatText = FormatFixed(Lat, 8, 4);
}

} // namespace

int32_t tFeatureObj::FindNearestFeature(int32_t X, int32_t Y) const
{
    if (CurrentChart == nullptr || CurrentChart->Area == nullptr || CurrentProjection == nullptr)
        return -1;
    const tAreaDefObj& area = *CurrentChart->Area;
    const bool polar = CurrentChart->Projection == 3;
    double lon = 0, lat = 0;
    CurrentProjection->ScreenToLatLon(X, Y, lon, lat);
    // Brings the clicked longitude into the signed range, so 190 becomes -170.
    if (polar && lon > 180)
        lon -= 360;

    // Starts above any real distance, so a value still this large after the loop means that no
    // position qualified.
    double best = 99999999.9;
    int32_t found = 0;
    for (uint16_t i = 1; i <= Count; ++i) {
        if (!Shown(i))
            continue;
        const FeatureRecord& f = Features[i];
        for (int j = 1; j <= f.NPoints; ++j) {
            const double fLat = f.Lat[size_t(j)];
            // Puts positions beyond the 180th meridian on the area's continuous scale: with a west
            // edge of 170, a stored -175 becomes 185.
            const double fLon = area.GetWest() > f.Lon[size_t(j)] ? f.Lon[size_t(j)] + 360 : f.Lon[size_t(j)];
            // Only stored positions are measured, not the lines between them, so a click halfway
            // along a long line competes by its distance to the line's points.
            if (!area.Contains(fLat, fLon))
                continue;
            // Nautical miles on a polar map; plain degrees on the others.
            const double d = polar ? GreatCircleDistance(fLat, fLon, lat, lon)
                                   : std::sqrt((fLat - lat) * (fLat - lat) + (fLon - lon) * (fLon - lon));
            // Strictly less, so of two equally near features the one with the lower index wins.
            if (d < best) {
                best = d;
                found = i;
            }
        }
    }
    // There is no distance limit: a click anywhere finds a feature as long as one shown position
    // lies inside the area.
    return best > 9999999.0 ? -1 : found;
}

std::vector<std::string> tFeatureObj::FeatureInfo(uint16_t Index) const
{
    std::vector<std::string> lines;
    if (Index == 0 || Index > Count)
        return lines;
    const FeatureRecord& f = Features[Index];
    lines.push_back(Labelled("Feature Name:", f.Name));
    lines.push_back(Labelled("Feature Type:", f.GenericTerm));
    // A feature without positions gets no location line. The longitudes are passed as stored,
    // without the 360 degree shift used in the search.
    for (int j = 1; j <= f.NPoints; ++j) {
        std::string lonText, latText;
        PositionTexts(f.Lon[size_t(j)], f.Lat[size_t(j)], lonText, latText);
        // Later positions are indented by the full column width, which lines them up under the
        // first.
        std::string line = (j == 1 ? Labelled("Location:", "") : PadLabel(ValueColumn)) + lonText + " " + latText;
        if (j < f.NPoints)
            line += " To";
        lines.push_back(line);
    }
    // Empty texts drop their whole line, whereas name, type and chart reference are listed even
    // when empty.
    const auto optional = [&](const char* Label, const std::string& Value) {
        if (!Value.empty())
            lines.push_back(Labelled(Label, Value));
    };
    optional("Proposer:", f.Proposer);
    optional("Discoverer:", f.Discoverer);
    lines.push_back(Labelled("Chart Ref.:", f.ChartRef));
    optional("Accredited:", f.Accredited);
    optional("History:", f.History);
    optional("Remarks:", f.Remarks);
    return lines;
}

void tFeatureObj::ShowFeatureInfo(uint16_t Index)
{
    ShowTextWindow(FromQString(QCoreApplication::applicationName()) + " : Undersea Feature", FeatureInfo(Index));
}

void tFeatureObj::QueryFeature(int32_t X, int32_t Y)
{
    const int32_t found = FindNearestFeature(X, Y);
    // A miss leaves the earlier result, its listing and LastQueried untouched.
    if (found == -1)
        return;
    // Must come before LastQueried is overwritten, since it still names the previous feature here.
    if (LastQueried > 0 && CurrentChart != nullptr)
        DrawFeature(LastQueried, CurrentChart->Feature1.Colour);
    ShowFeatureInfo(uint16_t(found));
    // The cast keeps the value, because a found index lies in 1..Count and Count is itself 16 bits
    // wide.
    LastQueried = uint16_t(found);
}

} // namespace torva
