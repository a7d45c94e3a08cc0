#pragma once
// Chart-sheet sets: the printed sheets of one series, each an outline in degrees with a
// name and an optional label position, read from "TORVA.Dat" or "IBCM.Dat". The set
// draws the outlines and names on the map, finds the sheet under a click and gives a
// sheet's bounds. A sheet crossing the 180th meridian is stored as its main sheet and
// a continuation sheet named like it with "*" appended, after all other sheets.
//
// File: blocks of a header line ">" + one character + name [blanks label-lon blanks
// label-lat], then vertex lines "lon blanks lat"; "." is the decimal separator.
#include <QRegion>
#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>

namespace torva {

class TCanvas;

inline constexpr int MaxSheets = 27;
inline constexpr int MaxSheetVertices = 40;
inline constexpr double NoLabelPosition = 999;

class tSheetArea {
public:
    uint8_t Count = 0;                          // vertices 0..40
    std::array<double, MaxSheetVertices> Lat{}; // vertex k (1-based) is [k - 1]
    std::array<double, MaxSheetVertices> Lon{}; // as written, not normalised
    double LabelLat = NoLabelPosition;
    double LabelLon = NoLabelPosition; // 999: the label goes to the centre of the bounds
    std::string Name;                  // as written, with a trailing "*"

    // The name without a trailing "*".
    std::string GetName() const;
    void GetName(std::string& Value) const { Value = GetName(); }
    void SetName(const std::string& Value) { Name = Value; }
    // GetName with every "." removed.
    std::string GetNameNoDots() const;
    void GetNameNoDots(std::string& Value) const { Value = GetNameNoDots(); }
    bool IsContinuation() const { return !Name.empty() && Name.back() == '*'; }
};

class tSheetChart {
public:
    // Reads the set from `FileName`. A file that cannot be opened raises EInOutError;
    // a number that does not convert EConvertError; a 28th sheet, a 41st vertex, an
    // empty name, an empty line inside the file or a vertex or label position off the
    // earth (latitude beyond 90, longitude beyond 360) ERangeError. The messages name
    // the file and the line.
    explicit tSheetChart(const std::string& FileName);
    // The same from a stream; `Name` is used in the messages.
    tSheetChart(std::istream& Text, const std::string& Name);
    virtual ~tSheetChart();
    tSheetChart(const tSheetChart&) = delete;
    tSheetChart& operator=(const tSheetChart&) = delete;

    std::array<std::unique_ptr<tSheetArea>, MaxSheets + 1> Areas; // [1..Count], 0 unused
    uint8_t Current = 0;   // the highlighted sheet, 0 none
    uint8_t Count = 0;     // sheets read
    uint8_t StarCount = 0; // continuation sheets
    std::array<QRegion, MaxSheets + 1> Regions; // screen outline of each sheet, [1..Count]
    uint32_t LabelColour = 255;                 // outlines and names (00BBGGRR)
    uint8_t RegionsBuilt = 0;                   // cleared to build the regions again

    // Sheet `Sheet` (1..Count); another number raises ERangeError.
    tSheetArea& Area(int Sheet) const;

    // Bounds of a sheet together with its continuation, whose longitudes count + 360.
    double MinLat(int Sheet) const;
    double MaxLat(int Sheet) const;
    double MinLon(int Sheet) const;
    double MaxLon(int Sheet) const;

    // The last sheet named exactly `Name` ("*" included), 0 when none.
    uint8_t IndexOf(const std::string& Name) const;
    // The continuation of sheet `Sheet`, 0 when none (always for a continuation).
    uint8_t ContinuationOf(int Sheet) const;
    // The sheets a user chooses from: Count less the continuations.
    int MainSheetCount() const { return Count - StarCount; }

    // Clears Current and draws every sheet.
    void DrawAll(TCanvas& Canvas);
    // Places the name of sheet `Sheet` and frames its outline and its continuation's;
    // the outlines and the names of both parts are black when it is Current.
    void DrawSheet(TCanvas& Canvas, int Sheet);
    // Highlights the sheet whose outline holds (X, Y) and makes it Current (the main
    // sheet when its continuation was hit, none for a continuation without one); the
    // previous one is drawn normally again.
    void MouseOver(TCanvas& Canvas, uint16_t X, uint16_t Y);
    // Projects every outline into Regions (even-odd fill).
    void BuildRegions();
    // Shows the map window's label "Label" + Sheet with the sheet's name at its
    // label position (when it has none, the centre of its own outline's bounds, its
    // continuation left out).
    void PlaceLabel(int Sheet);
    // Hides the map window's labels of all sheets.
    void HideLabels() const;

private:
    void Read(std::istream& Text, const std::string& Name);
    void Frame(TCanvas& Canvas, int Sheet, uint32_t Colour) const;
    void SetLabelColour(int Sheet, uint32_t Colour) const;
    template <class Pick>
    double Bound(int Sheet, double Start, Pick Better, bool Longitude, bool Joined = true) const;
};

// The active sheet set, or nullptr (none read, or its file failed).
extern tSheetChart* SheetChart;

// The map window's caption for the current area: the application title, followed by
// " : [TORVA " or " : [IBCM " + the name of the sheet whose bounds are the area + "]"
// (a continuation alone names no sheet).
void GetSheetCaption(std::string& Caption);

} // namespace torva
