/*
 * Lays out text for printing in separate steps: page margins become a text area in printer pixels,
 * lines are cut into pieces that fit a width, and lines of equal height are divided among pages by
 * index. The functions share no state; the geometry's Width, Top and Bottom are the kind of values
 * the other two take as parameters.
 */
#include "mapview/TextPrintLayout.h"

#include <algorithm>
#include <string_view>

#include "platform/Checked.h"
#include "platform/CommonDialogs.h"

namespace torva {

tTextPageGeometry TextPageGeometry(const TPageSetupDialog& Page, double OffsetLeft, double OffsetTop,
                                   uint16_t DpiX, uint16_t DpiY)
{
    tTextPageGeometry g;
    // Thousandths of an inch become pixels: margin 1000, offset 250 and 600 dpi give 750 * 600 /
    // 1000 = 450.
    g.X = Round((Page.MarginLeft - OffsetLeft) * DpiX / 1000);
    g.Top = Round((Page.MarginTop - OffsetTop) * DpiY / 1000);
    g.Bottom = Round((Page.PageHeight - Page.MarginBottom - OffsetTop) * DpiY / 1000);
    g.Width = Round(static_cast<double>(Page.PageWidth - Page.MarginLeft - Page.MarginRight) * DpiX / 1000);
    return g;
}

std::vector<std::string> WrapLine(const std::string& Line, int32_t Width,
                                  const std::function<int32_t(const std::string&)>& Measure)
{
    std::vector<std::string> pieces;
    const auto fits = [&](size_t start, size_t length) { return Measure(Line.substr(start, length)) <= Width; };
    size_t start = 0;
    while (start < Line.size()) {
        // The longest head that fits, at least one character: found by doubling and
        // halving, so a long line is measured in pieces about as long as a printed one.
        const size_t rest = Line.size() - start;
        // One character is accepted unmeasured, so the loop advances even when Width is too small
        // for it.
        size_t fit = 1;
        size_t over = rest + 1; // a length known not to fit, or past the end
        while (fit < rest) {
            const size_t next = std::min(2 * fit, rest);
            if (!fits(start, next)) {
                over = next;
                break;
            }
            fit = next;
        }
        while (over - fit > 1) {
            const size_t middle = fit + (over - fit) / 2;
            (fits(start, middle) ? fit : over) = middle;
        }
        if (over > rest) { // the rest fits
            pieces.push_back(Line.substr(start));
            break;
        }
        size_t cut = fit;
        // One character past the head is searched too: if three characters of "abc def" fit, the
        // blank at index 3 still ends the piece "abc". A blank at index 0 is ignored because it
        // would give an empty piece.
        const size_t blank = std::string_view(Line).substr(start, fit + 1).rfind(' ');
        if (blank != std::string_view::npos && blank > 0)
            cut = blank;
        while (cut > 1 && Line[start + cut - 1] == ' ')
            --cut;
        pieces.push_back(Line.substr(start, cut));
        size_t next = start + cut;
        while (next < Line.size() && Line[next] == ' ')
            ++next;
        start = next;
    }
    if (pieces.empty())
        pieces.push_back(std::string());
    return pieces;
}

std::vector<size_t> PageStarts(size_t LineCount, int32_t H, int32_t Top, int32_t Bottom)
{
    std::vector<size_t> starts;
    int64_t y = Top;
    for (size_t i = 0; i < LineCount; ++i) {
        if (i == 0)
            starts.push_back(0);
        if (i + 1 == LineCount)
            break;
        // With H 10, Top 0 and Bottom 29, lines go at 0, 10 and 20; after the third, 20 + 20 - 1 =
        // 39 is too low, so index 3 starts a page.
        if (y + 2 * int64_t{H} - 1 <= Bottom) {
            y += H;
        } else {
            y = Top;
            starts.push_back(i + 1);
        }
    }
    return starts;
}

} // namespace torva
