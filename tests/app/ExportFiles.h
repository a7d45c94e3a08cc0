#pragma once
// Readers of the export's files as another program reads them: the ASCII segment
// file ("." numbers only), a DXF's polylines and extent, a PolyLine shapefile's box
// and records, an ESRI ASCII raster's header and cells; and the vector export run
// through its menu item.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <bit>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/DialogControls.h"
#include "app/MainForm.h"
#include "app/frmExport.h"
#include "export/uSegmentFormat.h"
#include "platform/NumberText.h"

namespace torva::test {

using Points = std::vector<std::pair<double, double>>;  // (longitude, latitude)

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> TextLines(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The segments of an ASCII export; "." numbers only (StrToFloat refuses a comma).
inline std::vector<Points> ReadSegments(const std::string& path)
{
    std::vector<Points> lines;
    const std::vector<std::string> text = TextLines(path);
    for (size_t i = 0; i < text.size();) {
        int32_t code = 0, count = 0;
        ReadSegmentHeader(text[i++], code, count);
        Points line;
        for (int32_t p = 0; p < count; ++p, ++i) {
            std::istringstream words(text.at(i));
            std::string lat, lon;
            words >> lat >> lon;
            line.emplace_back(StrToFloat(lon), StrToFloat(lat));
        }
        lines.push_back(line);
    }
    return lines;
}

// A DXF as group code and value pairs: the polylines' vertices and the extent.
struct Drawing {
    std::vector<Points> Lines;
    double ExtMin[2] = {0, 0};
    double ExtMax[2] = {0, 0};
};

inline Drawing ReadDXF(const std::string& path)
{
    Drawing d;
    const std::vector<std::string> text = TextLines(path);
    std::string entity, variable;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int code = StrToInt(std::string(text[i].substr(text[i].find_first_not_of(' '))));
        const std::string& value = text[i + 1];
        if (code == 0) {
            entity = value;
            if (entity == "POLYLINE") d.Lines.emplace_back();
        } else if (code == 9) {
            variable = value;
        } else if ((code == 10 || code == 20) && entity == "SECTION") {
            double* target = variable == "$EXTMIN" ? d.ExtMin : d.ExtMax;
            target[code == 10 ? 0 : 1] = StrToFloat(value);
        } else if (code == 10 && entity == "VERTEX") {
            d.Lines.back().emplace_back(StrToFloat(value), 0);
        } else if (code == 20 && entity == "VERTEX") {
            d.Lines.back().back().second = StrToFloat(value);
        }
    }
    return d;
}

// A PolyLine shapefile: the header box and each record's points.
struct Shapes {
    double Box[4] = {0, 0, 0, 0};
    std::vector<Points> Lines;
};

inline double LeDouble(const std::string& b, size_t at)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return std::bit_cast<double>(v);
}

inline int32_t LeInt(const std::string& b, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return static_cast<int32_t>(v);
}

inline Shapes ReadShapes(const std::string& path)
{
    Shapes s;
    const std::string b = ReadText(path);
    if (b.size() < 100) return s;
    for (size_t i = 0; i < 4; ++i) s.Box[i] = LeDouble(b, 36 + 8 * i);
    for (size_t at = 100; at + 8 < b.size();) {
        const size_t content = at + 8;
        const int32_t parts = LeInt(b, content + 36);
        const int32_t count = LeInt(b, content + 40);
        const size_t points = content + 44 + 4 * static_cast<size_t>(parts);
        Points line;
        for (int32_t p = 0; p < count; ++p)
            line.emplace_back(LeDouble(b, points + 16 * static_cast<size_t>(p)),
                              LeDouble(b, points + 16 * static_cast<size_t>(p) + 8));
        s.Lines.push_back(line);
        at = points + 16 * static_cast<size_t>(count);
    }
    return s;
}

// An ESRI ASCII raster: the header's keywords (lower case: readers take them in any
// case) with their values, then the cells row by row.
struct AsciiRaster {
    std::map<std::string, std::string> Header;
    std::vector<std::vector<int>> Rows;
};

inline AsciiRaster ReadAsciiRaster(const std::string& path)
{
    AsciiRaster raster;
    for (const std::string& line : TextLines(path)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first))
            continue;
        if (std::isalpha(static_cast<unsigned char>(first[0]))) {
            for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            words >> raster.Header[first];
            continue;
        }
        std::vector<int>& row = raster.Rows.emplace_back();
        std::istringstream cells(line);
        for (int cell = 0; cells >> cell;) row.push_back(cell);
    }
    return raster;
}

// The vector command through its menu item, the dialog answered with a name, a
// format (0 ASCII, 1 DXF, 2 shapefile), ordered and contiguous.
inline void ExportVectorThroughMenu(TMainFrm& window, const std::string& name, int format, bool ordered,
                                    bool contiguous)
{
    const auto previous = TExportFrm::ShowModal;
    TExportFrm::ShowModal = [&](TExportFrm& f) {
        f.editVFile->setText(QString::fromStdString(name));
        f.rgVectorFormat->SetItemIndex(format);
        f.rgVectorFormatClick();
        f.cbOrdered->setChecked(ordered);
        f.cbOrderedClick();
        f.cbContiguous->setChecked(contiguous);
        f.btnOK->click();
        return f.result();
    };
    window.Export1Click(window.Item("Export1"));
    if (window.Item("ExportVector")->isEnabled()) window.Item("ExportVector")->trigger();
    TExportFrm::ShowModal = previous;
}

} // namespace torva::test
