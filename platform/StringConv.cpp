/*
 * Tells UTF-8 from other text by checking each byte sequence, and converts only text that fails.
 * The verdict covers the whole string, so one malformed sequence has all of it read as Latin-1.
 */
#include "platform/StringConv.h"

#include <cstdint>

namespace torva {

bool IsUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int follow = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms, so two-byte codes need no range test below.
        if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            code = c & 0x07u;
        } else {
            return false;
        }
        // The last byte needed is at i + follow: a lone C3 gives 0 + 1 >= 1 and fails.
        if (i + static_cast<size_t>(follow) >= s.size())
            return false;
        for (int k = 1; k <= follow; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((t & 0xC0u) != 0x80u) return false;
            // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233.
            code = (code << 6) | (t & 0x3Fu);
        }
        // Overlong forms, surrogates and values beyond the code space.
        if ((follow == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (follow == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

std::string Latin1OrUtf8(const std::string& s)
{
    if (IsUtf8(s)) return s;
    return FromQString(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
}

} // namespace torva
