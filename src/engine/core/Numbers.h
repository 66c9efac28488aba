#pragma once
/// Reals are doubles and NaN means "unset"; this is the one way to turn a real into an integer.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

/// Toward zero; 0 for NaN and for infinities; saturated at the 64-bit range.
constexpr std::int64_t toInt(double value) {
    if (!(value == value) || value == std::numeric_limits<double>::infinity() ||
        value == -std::numeric_limits<double>::infinity()) {
        return 0;
    }
    if (value >= 9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

/// The same, for values stored in 32 bits: wraps as a 32-bit store would.
constexpr std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(toInt(value))));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline bool isSet(double value) {
    return !std::isnan(value);
}

inline double clamp(double value, double low, double high) {
    return value < low ? low : value > high ? high : value;
}

}  // namespace engine
