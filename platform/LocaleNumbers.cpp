/*
 * Turns a double into fixed notation by rounding a string of its decimal digits, carrying by hand,
 * then placing the point, sign and padding.
 */
#include "platform/LocaleNumbers.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "platform/NumberText.h"

namespace torva {

std::string FormatFixedHalfAway(double Value, int Width, int Decimals)
{
    // 18 significant digits as "d.ddddddddddddddddde±x".
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), Value,
                                         std::chars_format::scientific, 17);
    if (ec != std::errc()) return FormatFixed(Value, Width, Decimals);
    const std::string text(buffer.data(), end);
    const bool negative = text[0] == '-';
    const size_t mantissaAt = negative ? 1 : 0;
    const size_t e = text.find('e');
    std::string digits = text.substr(mantissaAt, 1) + text.substr(mantissaAt + 2, e - mantissaAt - 2);
    const int exponent = std::atoi(text.c_str() + e + 1);

    // Digits kept: those down to 10^-Decimals; the value is digits × 10^(exponent - 17).
    const int kept = exponent + 1 + Decimals;
    // For 50.03125 with 4 decimals the exponent is 1, so 6 digits are kept: 500312, followed by a
    // 5, becomes 500313.
    std::string whole;  // the kept digits as an integer count of 10^-Decimals
    // At 0 the first digit decides: 0.07 to one decimal gives 1, printed "0.1". Below 0 the value
    // is under a tenth of the last place and cannot round up.
    if (kept <= 0) {
        const bool up = kept == 0 && digits[0] >= '5';
        whole = up ? "1" : "0";
    } else if (kept >= static_cast<int>(digits.size())) {
        whole = digits + std::string(static_cast<size_t>(kept) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<size_t>(kept));
        if (digits[static_cast<size_t>(kept)] >= '5') {
            // Nines turn to zeros as the carry moves left; when it runs off the front, 99 becomes
            // 100, so 9.96 to one decimal gives "10.0".
            int i = static_cast<int>(whole.size()) - 1;
            while (i >= 0 && whole[static_cast<size_t>(i)] == '9') whole[static_cast<size_t>(i--)] = '0';
            if (i < 0) whole.insert(0, "1");
            else ++whole[static_cast<size_t>(i)];
        }
    }
    // Keeps a digit before the point: 7 with two decimals becomes 007, then "0.07".
    if (static_cast<int>(whole.size()) <= Decimals)
        whole.insert(0, static_cast<size_t>(Decimals + 1) - whole.size(), '0');
    std::string out = whole.substr(0, whole.size() - static_cast<size_t>(Decimals));
    if (Decimals > 0) out += "." + whole.substr(whole.size() - static_cast<size_t>(Decimals));
    // Tested after rounding, so -0.04 to one decimal gives "0.0" without a minus.
    if (negative && out.find_first_not_of("0.") != std::string::npos) out.insert(0, "-");
    if (static_cast<int>(out.size()) < Width) out.insert(0, static_cast<size_t>(Width) - out.size(), ' ');
    return out;
}

} // namespace torva
