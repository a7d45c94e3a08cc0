#pragma once
// Checked narrowing and the rounding rules of the program's arithmetic.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/RunError.h"

namespace torva {

// Narrows an integer or floating value to T; a value that does not fit (or NaN)
// raises ERangeError.
template <typename T, typename V>
constexpr T Narrow(V value)
{
    static_assert(std::is_integral_v<T>);
    if constexpr (std::is_floating_point_v<V>) {
        if (!(value >= static_cast<V>(std::numeric_limits<T>::min()) &&
              value <= static_cast<V>(std::numeric_limits<T>::max())))
            throw ERangeError();
        return static_cast<T>(value);
    } else {
        if (!std::in_range<T>(value))
            throw ERangeError();
        return static_cast<T>(value);
    }
}

// Round: halves to the even neighbour, result checked into 32 bits.
inline int32_t Round(double value)
{
    return Narrow<int32_t>(std::nearbyint(value));
}

inline int64_t Round64(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= -9.2e18 && r <= 9.2e18))
        throw ERangeError();
    return static_cast<int64_t>(r);
}

// Trunc: toward zero, result checked into 32 bits.
inline int32_t Trunc(double value)
{
    return Narrow<int32_t>(std::trunc(value));
}

// Checked 32-bit arithmetic: overflow raises EIntOverflow.
inline int32_t CheckedAdd(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

inline int32_t CheckedMul(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

} // namespace torva
