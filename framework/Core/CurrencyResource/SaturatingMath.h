#pragma once

#include <cstdint>
#include <limits>

namespace Tallowmere::Core {

// Amounts are 32-bit, and a sum that does not fit would be undefined: sums are taken in 64 bits and
// pinned to the nearest 32-bit value instead.
inline int32_t SaturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturateToInt32(static_cast<int64_t>(a) + b);
}

inline int32_t SaturatingSubtract(int32_t a, int32_t b) {
    return SaturateToInt32(static_cast<int64_t>(a) - b);
}

} // namespace Tallowmere::Core
