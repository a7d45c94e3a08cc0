// Atlas/Depcodes.Dat: the depth-code table.
#include "DepthCodes.h"

#include "DemoTree.h"
#include "TextFile.h"

#include <array>
#include <cstdio>

namespace torva::demo {

namespace {

// Depth contours first (the chart dialog lists them in file order), then the thirteen ice
// codes in the order of the atlas's ice layers.
constexpr std::array kCodes = {
    DemoDepthCode{0, true, "coastline"},
    DemoDepthCode{100, false, "depth contour"},
    DemoDepthCode{200, true, "depth contour"},
    DemoDepthCode{500, true, "depth contour"},
    DemoDepthCode{1000, true, "depth contour"},
    DemoDepthCode{1500, false, "depth contour"},
    DemoDepthCode{2000, true, "depth contour"},
    DemoDepthCode{2500, false, "depth contour"},
    DemoDepthCode{3000, true, "depth contour"},
    DemoDepthCode{3500, false, "depth contour"},
    DemoDepthCode{4000, true, "depth contour"},
    DemoDepthCode{4500, false, "depth contour"},
    DemoDepthCode{5000, true, "depth contour"},
    DemoDepthCode{5500, false, "depth contour"},
    DemoDepthCode{6000, true, "depth contour"},
    DemoDepthCode{7000, true, "depth contour"},
    DemoDepthCode{8000, true, "depth contour"},
    DemoDepthCode{9000, true, "depth contour"},
    DemoDepthCode{10000, true, "depth contour"},
    DemoDepthCode{22010, true, "ice coastline (definite)"},
    DemoDepthCode{22011, true, "rock coastline (definite)"},
    DemoDepthCode{22012, true, "grounding line (definite)"},
    DemoDepthCode{22013, true, "rock against ice shelf (definite)"},
    DemoDepthCode{22020, true, "ice coastline (approximate)"},
    DemoDepthCode{22021, true, "rock coastline (approximate)"},
    DemoDepthCode{22022, true, "grounding line (approximate)"},
    DemoDepthCode{22023, true, "rock against ice shelf (approximate)"},
    DemoDepthCode{22030, true, "iceberg tongue"},
    DemoDepthCode{22040, true, "floating glacier tongue"},
    DemoDepthCode{22050, true, "ice shelf front"},
    DemoDepthCode{22090, true, "ice rumples (distinct)"},
    DemoDepthCode{22100, true, "ice rumples (indistinct)"},
};
// Stops the build when added codes pass the limit, rather than leaving it to show up at run time.
// The table now has 32 entries: 19 for the coastline and depths, 13 for ice.
static_assert(kCodes.size() <= 184, "the atlas holds at most 184 depth codes");

}  // namespace

// The span views a constant with static lifetime, so callers may keep it for the whole run.
std::span<const DemoDepthCode> DemoDepthCodes()
{
    return kCodes;
}

// Formats the table in its own order, numbering lines from 0, so the position of an entry in
// kCodes is also its line number in the file.
std::string DepthCodeFileText()
{
    std::string text;
    int line = 0;
    for (const DemoDepthCode& entry : kCodes) {
        std::array<char, 96> buffer{};
        // Only real depths get their value added to the caption: 200 becomes "depth contour 200
        // m", while 0 and the ice codes keep the bare caption. The joined string is a temporary
        // that lives until snprintf returns, so its c_str() must not be stored for later. Captions
        // are padded to 40 columns, which puts the flag in a fixed last column; a line then takes
        // 53 characters with its newline and fits the buffer. A longer caption would push the flag
        // to the right.
        std::snprintf(buffer.data(), buffer.size(), "%3d %5u %-40s %d\n", line++, static_cast<unsigned>(entry.code),
                      entry.code == 0 || entry.code >= 22000 ? entry.caption
                                                             : (std::string(entry.caption) + " " +
                                                                std::to_string(entry.code) + " m").c_str(),
                      entry.enabled ? 1 : 0);
        text += buffer.data();
    }
    return text;
}

void MakeDepthCodes(DemoTree& tree)
{
    WriteTextFile(tree, tree.Folder("Atlas") / "Depcodes.Dat", DepthCodeFileText(),
                  std::to_string(kCodes.size()) + " codes");
}

}  // namespace torva::demo
