#pragma once
// Where the text window's lines go on printed pages: the text's left edge, top and
// bottom on the page, the lines wrapped at the printable width, and the first line
// of every page.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torva {

struct TPageSetupDialog;

struct tTextPageGeometry {
    int32_t X = 0;      // left edge of the text, printer pixels from the printable corner
    int32_t Top = 0;    // first line's top
    int32_t Bottom = 0; // lowest pixel a line may reach
    int32_t Width = 0;  // printable width between the margins
};

// From the page set-up (thousandths of an inch), the printing offsets (thousandths)
// and the printer's resolution.
tTextPageGeometry TextPageGeometry(const TPageSetupDialog& Page, double OffsetLeft, double OffsetTop,
                                   uint16_t DpiX, uint16_t DpiY);

// Splits `Line` into pieces no wider than `Width` by `Measure`, at blanks where it
// can and inside a word that alone is too wide. An empty line stays one line.
std::vector<std::string> WrapLine(const std::string& Line, int32_t Width,
                                  const std::function<int32_t(const std::string&)>& Measure);

// The index of the first line of each page for `LineCount` lines of height `H`:
// after a line at y, the next goes at y + H while y + 2H - 1 <= Bottom, otherwise
// on a new page at Top. No lines, no pages.
std::vector<size_t> PageStarts(size_t LineCount, int32_t H, int32_t Top, int32_t Bottom);

} // namespace torva
