#include "mapview/TextPrintLayout.h"

#include "platform/Checked.h"
#include "platform/CommonDialogs.h"

namespace torva {

tTextPageGeometry TextPageGeometry(const TPageSetupDialog& Page, double OffsetLeft, double OffsetTop,
                                   uint16_t DpiX, uint16_t DpiY)
{
    tTextPageGeometry g;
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
    std::string rest = Line;
    while (!rest.empty() && Measure(rest) > Width) {
        // The longest head that fits, at least one character.
        size_t fit = 1;
        while (fit < rest.size() && Measure(rest.substr(0, fit + 1)) <= Width)
            ++fit;
        size_t cut = fit;
        const size_t blank = rest.rfind(' ', fit);
        if (blank != std::string::npos && blank > 0)
            cut = blank;
        while (cut > 1 && rest[cut - 1] == ' ')
            --cut;
        pieces.push_back(rest.substr(0, cut));
        size_t next = cut;
        while (next < rest.size() && rest[next] == ' ')
            ++next;
        rest.erase(0, next);
    }
    if (!rest.empty() || pieces.empty())
        pieces.push_back(rest);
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
