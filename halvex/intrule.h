// Conversion of a real to the 32-bit integers StyleItem works with: truncated
// toward zero, wrapped modulo 2^32 into the signed range; NaN and the
// infinities give 0.
#pragma once

#include <cmath>
#include <cstdint>

namespace halvex {

inline int toInt32(double v)
{
    if (!std::isfinite(v))
        return 0;
    double t = std::trunc(v);
    if (t >= -2147483648.0 && t <= 2147483647.0)
        return int(t);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return int(int64_t(m) - (m >= 2147483648.0 ? int64_t(4294967296) : int64_t(0)));
}

} // namespace halvex
