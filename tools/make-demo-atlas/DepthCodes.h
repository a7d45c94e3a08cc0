// The demo's depth-code table: the coastline, the depth contours (metres) and the ice codes,
// in the order of the depth-code file. The contour writers use the same codes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace torva::demo {

struct DemoDepthCode {
    uint16_t code;        // 0 coastline, below 22000 a depth in metres, from 22000 ice
    bool enabled;         // drawn when the atlas starts
    const char* caption;  // not read by the atlas; for people reading the file
};

std::span<const DemoDepthCode> DemoDepthCodes();

// The text of "Depcodes.Dat": one line per code, "NNN CCCCC caption ... F", where the first
// four characters are a line number, CCCCC the code and F (the last character) the flag.
std::string DepthCodeFileText();

}  // namespace torva::demo
