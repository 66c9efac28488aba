/*
 * Builds padded number texts; the time format splits seconds into parts and sends each through
 * `doubleDigitFormat`, which cuts the fraction.
 */
#include "hearth/StringUtils.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Numbers.h"

namespace hearth {

std::string StringUtils::padZeros(long long value, int numDigits) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < numDigits) {
        text.insert(text.begin(), '0');
    }
    return text;
}

std::string StringUtils::doubleDigitFormat(double num) {
    const auto whole = static_cast<std::uint32_t>(engine::toInt(num));
    return (whole < 10 ? "0" : "") + std::to_string(whole);
}

std::string StringUtils::convertToHHMMSS(double seconds) {
    const double s = std::fmod(seconds, 60);
    // For 3725 seconds the remainder within the hour is 125, and 125 / 60 floors to 2.
    const double m = std::floor(std::fmod(seconds, 3600) / 60);
    const double h = std::floor(seconds / 3600);
    // Hours are left out only when 0, and may exceed two digits: 360000 seconds gives "100:00:00".
    return (h != 0 ? doubleDigitFormat(h) + ":" : "") + doubleDigitFormat(m) + ":" + doubleDigitFormat(s);
}

}  // namespace hearth
