/*
 * Turns a chart-sheet text into outlines, then draws, highlights and measures them. Read fills
 * Areas from index 1 in file order; BuildRegions projects them into Regions, which Frame draws
 * from and MouseOver tests against. The regions are built on the first draw or mouse call and then
 * kept, so RegionsBuilt must be cleared when the projection changes or the outlines stay where
 * they were. Current carries the highlight between calls, and DrawSheet picks its colour by it.
 */
#include "data/uSheet.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPolygon>

#include <cmath>
#include <sstream>
#include <functional>
#include <vector>

#include "core/uChart.h"
#include "core/uDebug.h"
#include "core/uProjection.h"
#include "data/uMapWidget.h"
#include "platform/Canvas.h"
#include "platform/Colour.h"
#include "platform/FileErrors.h"
#include "platform/InputFile.h"
#include "platform/Messages.h"
#include "platform/NumberText.h"
#include "platform/RunError.h"
#include "platform/StringConv.h"

namespace torva {

tSheetChart* SheetChart = nullptr;

namespace {

bool IsHeader(const std::string& Line)
{
    return !Line.empty() && Line[0] == '>';
}

std::string Where(const std::string& File, size_t Line)
{
    return FileLineText(File, Line);
}

// A position on the earth as a sheet gives it (a longitude may run on past 180
// for a sheet that crosses the meridian); anything else is a damaged number.
void CheckPosition(double Lon, double Lat, const std::string& Text, const std::string& File, size_t Line)
{
    // Written as a negated test so that NaN, which fails these comparisons, is refused too. A
    // longitude of 190 passes; a latitude of 91 does not.
    if (!(std::fabs(Lon) <= 360 && std::fabs(Lat) <= 90))
        throw ERangeError(Where(File, Line) + "\"" + CutMessage(Text) + "\" is not a position on the earth");
}

double Number(const std::string& Text, const std::string& File, size_t Line)
{
    try {
        return StrToFloat(Text);
    } catch (const EConvertError&) {
        throw EConvertError(Where(File, Line) + "'" + Text + "' is not a valid floating point value");
    }
}

size_t SkipBlanks(const std::string& Text, size_t From)
{
    const size_t n = Text.find_first_not_of(' ', From);
    // With nothing but blanks left this gives the text's length: substr yields an empty text
    // there, but would throw out_of_range at npos.
    return n == std::string::npos ? Text.size() : n;
}

QLabel* SheetLabel(int Sheet)
{
    QWidget* map = MapWindowWidget();
    return map != nullptr ? map->findChild<QLabel*>(QString("Label%1").arg(Sheet)) : nullptr;
}

} // namespace

std::string tSheetArea::GetName() const
{
    return IsContinuation() ? Name.substr(0, Name.size() - 1) : Name;
}

std::string tSheetArea::GetNameNoDots() const
{
    std::string name = GetName();
    std::erase(name, '.');
    return name;
}

tSheetChart::tSheetChart(const std::string& FileName)
{
    Trace("tSheetChart.Create");
    std::istringstream file;
    if (std::string reason; !OpenInputFile(file, FileName, reason))
        throw EInOutError(2, "Cannot open the chart-sheet file : " + FileName + ": " + reason);
    Read(file, FileName);
}

tSheetChart::tSheetChart(std::istream& Text, const std::string& Name)
{
    Trace("tSheetChart.Create");
    Read(Text, Name);
}

tSheetChart::~tSheetChart()
{
    Trace("tSheetChart.Destroy");
}

void tSheetChart::Read(std::istream& Text, const std::string& Name)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(Text, line);) {
        // getline removes the line feed alone; the carriage return of a CR LF file would otherwise
        // end up in names and numbers.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
    }
    // The loop ends alike at the end of the text and on a read error; bad() keeps a half-read file
    // from passing as a short one.
    if (Text.bad())
        throw EInOutError(100, "Cannot read the chart-sheet file : " + Name);
    // Empty lines may end the file; inside it they are refused.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    // A file without sheets is refused with its reason, not read as an empty set.
    if (lines.empty())
        throw ERangeError(Name + ": the chart-sheet file is empty");
    // Without this test a file starting with a vertex would skip the loop below and pass as an
    // empty set. Later lines need none, as the inner loop stops only at a header or the end.
    if (!IsHeader(lines[0]))
        throw ERangeError(Where(Name, 1) + "a sheet header \"> name\" expected, not \"" + CutMessage(lines[0]) + "\"");

    size_t i = 0;
    while (i < lines.size() && IsHeader(lines[i])) {
        if (Count == MaxSheets)
            throw ERangeError(Where(Name, i + 1) + "more than " + std::to_string(MaxSheets) + " sheets");
        auto sheet = std::make_unique<tSheetArea>();
        const std::string header = lines[i].size() > 2 ? lines[i].substr(2) : std::string();
        const size_t blank = header.find(' ');
        sheet->SetName(header.substr(0, blank));
        if (sheet->Name.empty())
            throw ERangeError(Where(Name, i + 1) + "the sheet has no name");
        if (blank != std::string::npos) {
            // For the header text "5.04 -10 60" blank is 4, lonStart 5, lonEnd 8 and latStart 9.
            // The min turns a missing second blank into the text's length, which substr accepts.
            const size_t lonStart = SkipBlanks(header, blank);
            const size_t lonEnd = std::min(header.find(' ', lonStart), header.size());
            const size_t latStart = SkipBlanks(header, lonEnd);
            sheet->LabelLon = Number(header.substr(lonStart, lonEnd - lonStart), Name, i + 1);
            sheet->LabelLat = Number(header.substr(latStart), Name, i + 1);
            // A longitude of 999 in the file means the same as no position; the latitude beside it
            // is not range-checked because PlaceLabel then computes both.
            if (sheet->LabelLon != NoLabelPosition)
                CheckPosition(sheet->LabelLon, sheet->LabelLat, header.substr(lonStart), Name, i + 1);
        }
        if (sheet->IsContinuation())
            ++StarCount;
        ++i;
        while (i < lines.size() && !IsHeader(lines[i])) {
            const std::string& line = lines[i];
            if (line.empty())
                throw ERangeError(Where(Name, i + 1) + "empty line");
            if (sheet->Count == MaxSheetVertices)
                throw ERangeError(Where(Name, i + 1) + "more than " + std::to_string(MaxSheetVertices) +
                                  " vertices in sheet " + sheet->Name);
            const size_t lonEnd = std::min(line.find(' '), line.size());
            const double lon = Number(line.substr(0, lonEnd), Name, i + 1);
            const double lat = Number(line.substr(SkipBlanks(line, lonEnd)), Name, i + 1);
            CheckPosition(lon, lat, line, Name, i + 1);
            sheet->Lon[sheet->Count] = lon;
            sheet->Lat[sheet->Count] = lat;
            ++sheet->Count;
            ++i;
        }
        // Count rises first, so the first sheet lands at index 1. A sheet is counted once its
        // vertices are read, so 1..Count has no empty slot, which IndexOf relies on.
        Areas[++Count] = std::move(sheet);
    }
}

tSheetArea& tSheetChart::Area(int Sheet) const
{
    if (Sheet < 1 || Sheet > Count || !Areas[size_t(Sheet)])
        throw ERangeError();
    return *Areas[size_t(Sheet)];
}

uint8_t tSheetChart::IndexOf(const std::string& Name) const
{
    uint8_t found = 0;
    for (int i = 1; i <= Count; ++i)
        if (Areas[size_t(i)]->Name == Name)
            found = uint8_t(i);
    return found;
}

uint8_t tSheetChart::ContinuationOf(int Sheet) const
{
    // A continuation has none: looked up by its own name + "*" it would find itself.
    const tSheetArea& a = Area(Sheet);
    return a.IsContinuation() ? 0 : IndexOf(a.GetName() + "*");
}

template <class Pick>
double tSheetChart::Bound(int Sheet, double Start, Pick Better, bool Longitude, bool Joined) const
{
    // Start is the far end of the scale, for vertices to improve on; a sheet without vertices
    // returns it unchanged, such as 90 for MinLat.
    double value = Start;
    const auto over = [&](const tSheetArea& a, double shift) {
        for (int k = 0; k < a.Count; ++k) {
            const double v = Longitude ? a.Lon[size_t(k)] + shift : a.Lat[size_t(k)];
            if (Better(v, value))
                value = v;
        }
    };
    over(Area(Sheet), 0);
    // A main part from 170 to 180 with a continuation from -180 to -170 gives bounds of 170 to
    // 190, since the continuation counts as 180 to 190. Latitudes ignore the shift.
    if (const uint8_t k = Joined ? ContinuationOf(Sheet) : 0; k > 0)
        over(Area(k), 360);
    return value;
}

double tSheetChart::MinLat(int Sheet) const { return Bound(Sheet, 90, std::less<double>(), false); }
double tSheetChart::MaxLat(int Sheet) const { return Bound(Sheet, -90, std::greater<double>(), false); }
double tSheetChart::MinLon(int Sheet) const { return Bound(Sheet, 180, std::less<double>(), true); }
double tSheetChart::MaxLon(int Sheet) const { return Bound(Sheet, -180, std::greater<double>(), true); }

void tSheetChart::BuildRegions()
{
    // RegionsBuilt is not set on this way out, so the next draw or mouse call tries again once
    // there is a projection.
    if (CurrentProjection == nullptr)
        return;
    for (int i = 1; i <= Count; ++i) {
        const tSheetArea& a = Area(i);
        QPolygon outline;
        for (int k = 0; k < a.Count; ++k) {
            int32_t x = 0;
            int32_t y = 0;
            CurrentProjection->LatLonToScreen(a.Lon[size_t(k)], a.Lat[size_t(k)], x, y);
            outline << QPoint(x, y);
        }
        Regions[size_t(i)] = QRegion(outline, Qt::OddEvenFill);
    }
    RegionsBuilt = 1;
}

void tSheetChart::SetLabelColour(int Sheet, uint32_t Colour) const
{
    QLabel* label = SheetLabel(Sheet);
    if (label == nullptr)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(Colour));
    label->setPalette(palette);
}

void tSheetChart::PlaceLabel(int Sheet)
{
    const tSheetArea& a = Area(Sheet);
    QLabel* label = SheetLabel(Sheet);
    if (label == nullptr || CurrentProjection == nullptr)
        return;
    // Puts back the normal colour. DrawSheet sets the highlight after this call, so the order
    // there matters.
    SetLabelColour(Sheet, LabelColour);
    double lon = a.LabelLon;
    double lat = a.LabelLat;
    // Joined is false for the longitude: with parts from 170 to 180 and -180 to -170 the main
    // part's centre is 175, while the joined bounds would put the name at 180, on the seam.
    if (a.LabelLon == NoLabelPosition) {
        // The centre of the sheet's own outline: each part of a sheet continued past
        // the 180th meridian carries its name inside itself.
        lon = (Bound(Sheet, -180, std::greater<double>(), true, false) +
               Bound(Sheet, 180, std::less<double>(), true, false)) / 2;
        lat = (MaxLat(Sheet) + MinLat(Sheet)) / 2;
    }
    int32_t x = 0;
    int32_t y = 0;
    CurrentProjection->LatLonToScreen(lon, lat, x, y);
    const QString name = ToQString(a.GetName());
    const QFontMetrics metrics(label->font());
    label->setText(name);
    label->adjustSize();
    label->move(x - metrics.horizontalAdvance(name) / 2, y - metrics.height() / 2);
    label->show();
}

void tSheetChart::HideLabels() const
{
    for (int i = 1; i <= Count; ++i)
        if (QLabel* label = SheetLabel(i))
            label->hide();
}

void tSheetChart::Frame(TCanvas& Canvas, int Sheet, uint32_t Colour) const
{
    // A pixel is in region.translated(1, 0) when its left neighbour is in the region, so inner
    // keeps the pixels with all four neighbours inside. Of a 10 x 10 square 8 x 8 remain, and the
    // other 36 pixels are the frame.
    const QRegion& region = Regions[size_t(Sheet)];
    // The region's own pixels that touch a pixel outside it.
    const QRegion inner = region.intersected(region.translated(1, 0))
                              .intersected(region.translated(-1, 0))
                              .intersected(region.translated(0, 1))
                              .intersected(region.translated(0, -1));
    const TColor brush = Canvas.BrushColor();
    const TBrushStyle style = Canvas.BrushStyle();
    Canvas.SetBrushStyle(TBrushStyle::bsSolid);
    Canvas.SetBrushColor(Colour);
    // QRect::right() and bottom() are the last pixels inside, hence the + 1 for the edges just
    // past them.
    for (const QRect& r : region.subtracted(inner))
        Canvas.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    Canvas.SetBrushColor(brush);
    Canvas.SetBrushStyle(style);
}

void tSheetChart::DrawSheet(TCanvas& Canvas, int Sheet)
{
    // Comes first: its Area call raises for a number outside 1..Count before Frame indexes Regions
    // without a check, and it resets the name's colour, which the loop below then sets for good.
    PlaceLabel(Sheet);
    if (!RegionsBuilt)
        BuildRegions();
    const uint32_t colour = Sheet == Current ? 0 : LabelColour;
    // Both parts of a sheet across the 180th meridian: outlines and names together.
    for (const int part : {Sheet, int(ContinuationOf(Sheet))}) {
        // 0 means there is no continuation. A continuation's name is coloured here but not placed;
        // that happens on its own turn in DrawAll.
        if (part == 0)
            continue;
        Frame(Canvas, part, colour);
        SetLabelColour(part, colour);
    }
}

void tSheetChart::DrawAll(TCanvas& Canvas)
{
    // Cleared before the loop, as DrawSheet would draw the current sheet black.
    Current = 0;
    for (int i = 1; i <= Count; ++i)
        DrawSheet(Canvas, i);
}

void tSheetChart::MouseOver(TCanvas& Canvas, uint16_t X, uint16_t Y)
{
    if (Current > 0) {
        // DrawSheet compares with Current, so Current is cleared before the old sheet is drawn;
        // otherwise it would come out black again.
        const int previous = Current;
        Current = 0;
        DrawSheet(Canvas, previous);
    }
    if (!RegionsBuilt)
        BuildRegions();
    for (int i = 1; i <= Count; ++i) {
        if (Regions[size_t(i)].contains(QPoint(X, Y))) {
            // A continuation stands for its main sheet (none without one).
            Current = Area(i).IsContinuation() ? IndexOf(Area(i).GetName()) : uint8_t(i);
            if (Current > 0)
                DrawSheet(Canvas, Current);
            break;
        }
    }
}

void GetSheetCaption(std::string& Caption)
{
    std::string name;
    bool found = false;
    if (SheetChart != nullptr && CurrentChart != nullptr && CurrentChart->Area) {
        for (int i = 1; i <= SheetChart->Count; ++i) {
            // A continuation is only part of its sheet.
            if (SheetChart->Area(i).IsContinuation())
                continue;
            // The bounds take in the continuation, so a sheet from 170 to 190 is compared as one
            // piece. There is no break: of several matching sheets the last gives the name.
            if (CurrentChart->Area->SameArea(SheetChart->MaxLat(i), SheetChart->MinLat(i),
                                             SheetChart->MinLon(i), SheetChart->MaxLon(i))) {
                name = SheetChart->Area(i).GetName();
                found = true;
            }
        }
    }
    Caption = FromQString(QCoreApplication::applicationName());
    if (!found)
        return;
    if (CurrentChart->IsTORVA())
        Caption += " : [TORVA " + name + "]";
    else if (CurrentChart->IsIBCM())
        Caption += " : [IBCM " + name + "]";
    else
        Caption += name;
}

} // namespace torva
