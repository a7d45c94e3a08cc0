#pragma once
// Reading, plotting and querying a point file (island list, place-name list, the
// user's own files) through its tUserData record. One line of the file is one point:
//   latitude [N|S] longitude [E|W] [placement digit] label
// The island and place-name lists use "." as the decimal separator; the user's own
// files that of the system's locale.
#include <QPoint>
#include <QSize>
#include <string>
#include <string_view>

#include "core/uUserData.h"
#include "platform/FileErrors.h"

class QFont;
class QWidget;

namespace torva {

// The island and place-name lists: point files read with "." as the decimal
// separator whatever the locale. The user-data slots stay plain tUserData.
class tPointListData : public tUserData {};

// One parsed line.
struct tUserDataRecord {
    double Lat = 0;
    double Lon = 0;
    uint8_t LabelPosition = 0; // 0: no label drawn; 1..9 placement
    std::string Label;
};

enum class tLineParse { Blank, Good, Bad };

// Parses one line with `Decimal` as the decimal separator. A blank line gives Blank
// and leaves `Record` alone; a line that does not parse gives Bad.
tLineParse ParseUserDataLine(std::string_view Line, char Decimal, tUserDataRecord& Record);

// "Cannot open the file : <path>: <reason>": a point file that cannot be read.
std::string CannotOpenUserDataText(const std::string& Path, const std::string& Reason);

class tUserDataLayer {
public:
    explicit tUserDataLayer(tUserData& Data) : data_(Data) {}

    // Reads the file (ReadInputFile) to go through it; a file that cannot be read, or
    // is no regular file, raises EInOutError with CannotOpenUserDataText.
    void Open();
    void Close();
    // The open file has no more lines.
    bool Eof();
    // Reads lines up to the next point and makes it the current record; false at the
    // end of the file (the record stays as it was). A bad line is skipped; at the end
    // of the file (or at Close) one message "There is/are errors in the file : "
    // names the count and the first bad line, once per object. Nothing while closed.
    bool ReadRecord();
    // Reads records up to the next point inside the chart's current area (which must
    // exist); `Lon` is its longitude as drawn. False at the end of the file.
    bool ReadPointInArea(double& Lon);
    // The same, giving the point's map pixel under the current projection.
    bool ReadPixelInArea(QPoint& Pixel);
    double GetLat() const { return data_.Lat; }
    double GetLon() const { return data_.Lon; }
    void GetLabel(std::string& Text) const { Text = data_.Label; }

    // Draws every point inside the current area with its symbol and label on the map
    // window's drawing target. Nothing without a map window, area or projection.
    void Plot();
    // Answers a press at `MousePoint` (map pixels) with the label of the nearest point
    // of the area in a panel beside it. The panel lives on the map window.
    void QueryAtCursor(QPoint MousePoint);
    // Frees the answer panel.
    void HideQueryPanel();
    // The point of the area nearest `MousePoint` in map pixels (earlier lines win
    // ties): its pixel and label; false when no point lies in the area. For the map
    // window's query of the user's own files, which shows the answer itself.
    bool NearestOnMap(QPoint MousePoint, QPoint& At, std::string& Label);

    // The decimal separator this file is read with.
    char DecimalSeparator() const;

private:
    void ReportBadLines();

    tUserData& data_;
    int lineNo_ = 0;
    BadLines bad_;
};

// Opens the layer's file for one pass and closes it however the pass ends.
class tUserDataPass {
public:
    explicit tUserDataPass(tUserDataLayer& Layer) : layer_(Layer) { layer_.Open(); }
    ~tUserDataPass() { layer_.Close(); }
    tUserDataPass(const tUserDataPass&) = delete;
    tUserDataPass& operator=(const tUserDataPass&) = delete;

private:
    tUserDataLayer& layer_;
};

// Top-left corner of a query answer panel of `Panel` size for the point `At` of a map
// image of `Image` size; `TextHeight` is the height of the panel's text. Beside the
// point, left of it near the right edge, above it near the bottom edge.
QPoint QueryPanelPosition(QPoint At, QSize Panel, int TextHeight, QSize Image);

// Shows `Text` in the answer panel `Panel` (created on `Owner` when null, sized for
// the text in `Font`, black on the button face) placed for the point `At` of the map
// image of `Image` size. Returns the panel.
QWidget* ShowQueryPanel(QWidget* Panel, QWidget& Owner, const QFont& Font, const std::string& Text,
                        QPoint At, QSize Image);

} // namespace torva
