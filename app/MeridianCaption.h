#pragma once
// The polar projection's central meridian as the caption of the Projection menu's
// item CentralMeridian1 holds it: "&Central Meridian [ " + degrees + " " + letter + " ]".
#include <cstdint>
#include <string>

namespace torva {

struct tMeridianCaption {
    int16_t Degrees = 0; // as written, without sign
    std::string Letter;  // the hemisphere letter after the blank ("W" or "E")
};

// Reads the 8 characters from the 21st: the number up to the first blank, then the
// letter. A number that does not convert raises EConvertError, one beyond 16 bits
// ERangeError.
tMeridianCaption ParseMeridianCaption(const std::string& Caption);

// The caption for a number of degrees and a hemisphere letter.
std::string MeridianCaption(int Degrees, const std::string& Letter);

} // namespace torva
