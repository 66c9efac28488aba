/*
 * Splits whole seconds into hours, minutes and seconds, then writes the parts that the detail
 * level asks for.
 */
#include "hearth/TimeFormat.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Numbers.h"

namespace hearth {

std::string TimeFormat::format(double time, unsigned detailLevel) {
    const auto whole = static_cast<std::uint32_t>(engine::toInt(std::floor(time)));
    const std::uint32_t hours = whole / 3600;
    // 3725 leaves 125 after one hour, so 2 minutes and then 5 seconds.
    const std::uint32_t minutes = (whole - hours * 3600) / 60;
    const std::uint32_t seconds = whole - hours * 3600 - minutes * 60;

    std::string text;
    if (detailLevel == HOURS) {
        text += std::to_string(hours) + ":";
    }
    if (detailLevel >= MINUTES) {
        // Minutes are padded only behind hours: 3725 gives "1:02:05" with HOURS and "2:05" with
        // MINUTES.
        text += (detailLevel == HOURS && minutes < 10 ? "0" : "") + std::to_string(minutes) + ":";
    }
    text += (detailLevel >= MINUTES && seconds < 10 ? "0" : "") + std::to_string(seconds);
    return text;
}

}  // namespace hearth
