// The grid export as text: a longitude, latitude and depth list, or the depths
// by rows in one of five layouts. Numbers use "." as the decimal separator
// whatever the locale.
#include <QCoreApplication>
#include <QSaveFile>

#include <cmath>
#include <string>

#include "core/uExportSettings.h"
#include "data/uGridExport.h"
#include "data/uVirtualGrid.h"
#include "platform/FileWrites.h"
#include "platform/MenuItems.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

namespace {

std::string Number(double value)
{
    return FloatToStr(value);
}

std::string Fixed(double value, int width, int decimals)
{
    return FormatFixed(value, width, decimals);
}

std::string Padded(int64_t value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width - static_cast<int>(text.size())), ' ');
    return text;
}

// Width of a fixed field with Decimals places: the point takes one more.
int PointWidth(int decimals)
{
    return decimals > 0 ? 1 : 0;
}

// Whether a fixed text of a minute or second field shows 60 after rounding.
bool RoundsToSixty(double value, int decimals)
{
    return StrToFloat(FormatFixed(value, 0, decimals)) >= 60;
}

// The value written for a point without data.
std::string NoDataText()
{
    return std::to_string(GridNoData);
}

// Lines of the text file, written a block at a time.
class tTextOut {
public:
    explicit tTextOut(QSaveFile& file) : file_(file) {}
    void Line(const std::string& text)
    {
        buffer_ += text;
        buffer_ += '\n';
        if (buffer_.size() >= 1 << 16)
            Flush();
    }
    void Flush()
    {
        WriteOrRaise(file_, FromQString(file_.fileName()), buffer_.data(), static_cast<qint64>(buffer_.size()));
        buffer_.clear();
    }

private:
    QSaveFile& file_;
    std::string buffer_;
};

// The grid's own spacing: whole minutes ("1 minute", "5 minutes"), or seconds
// below a minute ("30 seconds").
std::string SpacingText(double minutes)
{
    if (minutes >= 1) {
        const auto whole = std::llround(minutes);
        return std::to_string(whole) + (whole == 1 ? " minute" : " minutes");
    }
    return std::to_string(std::llround(minutes * 60)) + " seconds";
}

// The list leaves points without data out (its readers leave such nodes empty);
// the depth layouts keep every position, write the no-data value there and name it
// in the units line.
void WriteTextHeader(uint8_t Layout, const tNetCDFObj& Self, tGridExportSource& Source, tTextOut& Out)
{
    Out.Line("Gridded data provided through the " + FromQString(QCoreApplication::applicationName()) +
             " software interface");
    std::string title, source;
    ExportTitleAndSource(Self, *Source.Grid().CDF, title, source);
    Out.Line("Data source " + title + " version " + source);
    Out.Line("Minimum longitude : " + Number(Source.West()) + " degrees (+ve East)");
    Out.Line("Maximum longitude : " + Number(Source.East()) + " degrees (+ve East)");
    Out.Line("Minimum latitude : " + Number(Source.South()) + " degrees (+ve North)");
    Out.Line("Maximum latitude : " + Number(Source.North()) + " degrees (+ve North)");
    Out.Line("Data spacing : " + SpacingText(Self.GetSpacingMinutes()));
    Out.Line("Rows*Columns : " + std::to_string(Source.Rows()) + "x" + std::to_string(Source.Cols()));
    if (Layout == GridFormatXYZ)
        Out.Line("Units : Depths in Metres (terrestrial values are positive)");
    else
        Out.Line("Units : Depths in Metres (terrestrial values are positive; " + NoDataText() +
                 " where there is no data)");
    Out.Line("Points start at the North-West corner working eastwards across to the North-East before "
             "restarting in the West");
    if (Source.Gridline())
        Out.Line("The data set is grid line registered, i.e. the data points are centred on the grid line "
                 "intersections and represent the values in cells centred on the nodes.");
    else
        Out.Line("The data set is pixel registered, i.e. the data points are centred in the grid cells (the "
                 "areas between grid lines) and represent the values within each grid cell.");
}

void WriteESRIHeader(const tNetCDFObj& Self, tGridExportSource& Source, tTextOut& Out)
{
    Out.Line("ncols " + std::to_string(Source.Cols()));
    Out.Line("nrows " + std::to_string(Source.Rows()));
    // The lower-left point: the centre of its cell, or the cell's corner.
    const std::string kind = Source.Gridline() ? "center " : "corner ";
    Out.Line("xll" + kind + Number(Source.West()));
    Out.Line("yll" + kind + Number(Source.South()));
    Out.Line("cellsize " + Number(Self.GetSpacingMinutes() / 60));
    // Written whatever the area holds: without it, ESRI's readers take -9999 (a
    // depth in the trenches) as no data, and the grid's no-data value as a depth.
    Out.Line("NODATA_value " + NoDataText());
}

void WriteMatrix(uint8_t Layout, tGridExportSource& Source, tTextOut& Out)
{
    if (Layout != GridFormatESRI)
        Out.Line("Depth");
    const int32_t n = Source.Cols();
    std::string line;
    for (int32_t r = Source.FirstRow(); r <= Source.LastRow(); ++r) {
        Source.SetUpRow(r);
        if (Layout == GridFormatOnePerLine) {
            for (int32_t k = 0; k < n; ++k)
                Out.Line(std::to_string(Source.Value(k)));
            continue;
        }
        line.clear();
        const char* separator = Layout == GridFormatCommaRows ? "," : " ";
        for (int32_t k = 0; k < n; ++k) {
            if (Layout == GridFormatFixedRows) {
                line += Padded(Source.Value(k), 6);
            } else {
                if (k > 0)
                    line += separator;
                line += std::to_string(Source.Value(k));
            }
        }
        Out.Line(line);
    }
}

// Moves a coordinate off an exact rounding tie, away from zero.
double Nudged(double value)
{
    return value >= 0 ? value + 1e-13 : value - 1e-13;
}

void WriteXYZ(const tExport& Settings, tGridExportSource& Source, tTextOut& Out)
{
    Out.Line("Longitude Latitude Depth");
    const int latWidth = Settings.LatitudeRange == 0 ? 3 : 2;
    const int lonWidth = Settings.LongitudeRange == 1 ? 4 : 3;
    const double p = Source.PointsPerDegree();
    const double half = Source.Gridline() ? 0 : 1 / (2 * p);

    const double lat0 = 90 - Source.FirstRow() / p - half;
    double lon0 = Source.FirstCol() / p - 180;
    if (Settings.LongitudeRange == 0) {
        lon0 = Source.FirstCol() / p + 180;
        if (lon0 >= 360)
            lon0 -= 360;
    }
    lon0 += half;

    const int32_t n = Source.Cols();
    for (int32_t r = Source.FirstRow(); r <= Source.LastRow(); ++r) {
        Source.SetUpRow(r);
        double lat = lat0 - (r - Source.FirstRow()) / p;
        const char* latSuffix = "";
        if (Settings.LatitudeRange == 1) {
            latSuffix = lat >= 0 ? " N" : " S";
            lat = std::fabs(lat);
        }
        const std::string latText = FormatXYZCoordinate(Nudged(lat), latWidth, Settings) + latSuffix;

        for (int32_t k = 0; k < n; ++k) {
            const int16_t depth = Source.Value(k);
            if (depth == GridNoData)
                continue;
            double lon = lon0 + k / p;
            const char* lonSuffix = "";
            if (Settings.LongitudeRange == 0) {
                if (lon >= 360)
                    lon -= 360;
            } else {
                // A window across the 180th meridian continues in the west.
                if (lon > 180)
                    lon -= 360;
                if (Settings.LongitudeRange == 2) {
                    lonSuffix = lon >= 0 ? " E" : " W";
                    lon = std::fabs(lon);
                }
            }
            Out.Line(FormatXYZCoordinate(Nudged(lon), lonWidth, Settings) + lonSuffix + " " + latText + " " +
                     std::to_string(depth));
        }
    }
}

} // namespace

std::string FormatXYZCoordinate(double Value, int Width, const tExport& Settings)
{
    std::string text;
    int64_t degrees = static_cast<int64_t>(std::trunc(Value));
    const double fraction = std::fabs(Value) - std::trunc(std::fabs(Value));
    // A carry adds one whole degree, away from zero.
    const auto carryDegree = [&] { degrees += Value < 0 ? -1 : 1; };
    switch (Settings.DMSFormat) {
    case 0: {
        const int d = Settings.DegreeDecimals;
        text = Fixed(Value, Width + d + PointWidth(d), d);
        break;
    }
    case 1: {
        const int dm = Settings.MinuteDecimals;
        double minutes = fraction * 60;
        if (RoundsToSixty(minutes, dm)) {
            minutes = 0;
            carryDegree();
        }
        text = Padded(degrees, Width) + " " + Fixed(minutes, dm + 2 + PointWidth(dm), dm);
        break;
    }
    default: {
        const int ds = Settings.SecondDecimals;
        double minutes = fraction * 60;
        int64_t wholeMinutes = static_cast<int64_t>(std::trunc(minutes));
        double seconds = (minutes - std::trunc(minutes)) * 60;
        if (RoundsToSixty(seconds, ds)) {
            seconds = 0;
            if (++wholeMinutes == 60) {
                wholeMinutes = 0;
                carryDegree();
            }
        }
        text = Padded(degrees, Width) + " " + Padded(wholeMinutes, 2) + " " +
               Fixed(seconds, ds + 2 + PointWidth(ds), ds);
        break;
    }
    }
    // Truncation drops the sign of a value between -1 and 0: it goes before the 0.
    if (Value < 0 && Value > -1 && text.find('-') == std::string::npos) {
        const size_t zero = text.find('0');
        if (zero == 0)
            text.insert(0, 1, '-');
        else if (zero != std::string::npos)
            text[zero - 1] = '-';
    }
    return text;
}

void tNetCDFObj::ExportAscii()
{
    const tExport& settings = ExportSettings();
    if (settings.GridFormat > GridFormatESRI)
        throw ERangeError();
    const std::optional<std::string> name = GridExportTarget("asc");
    if (!name)
        return;
    if (name->empty()) {
        ShowMessage(*name + " is an invalid filename");
        return;
    }
    // Written under a name of its own; the target is replaced only when complete.
    QSaveFile file(ToQString(*name));
    if (!CheckCanCreate(*name))
        return;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        ShowMessage("Cannot create " + *name + ": " + FromQString(file.errorString()));
        return;
    }
    MenuItems().SetChecked("GriddedMin1Res", true);
    std::unique_ptr<tGridExportSource> source = tGridExportSource::Open(*this);
    if (!source)
        return;

    tTextOut out(file);
    if (settings.GridFormat == GridFormatESRI)
        WriteESRIHeader(*this, *source, out);
    else
        WriteTextHeader(settings.GridFormat, *this, *source, out);
    if (settings.GridFormat == GridFormatXYZ)
        WriteXYZ(settings, *source, out);
    else
        WriteMatrix(settings.GridFormat, *source, out);
    out.Flush();
    source.reset();
    CommitOrRaise(file, *name);
}

} // namespace torva
