#pragma once
/// The small sums the score services share: a percentage in 0..100 for the platforms, and whether a player's name
/// keeps to the first 256 code points.

#include <algorithm>
#include <cmath>
#include <string>

namespace game::scores {

/// -1 (earned) becomes 100; the rest is held to 0..100, and a value that is not a number is 0.
inline double percentOf(double percentage) {
    if (std::isnan(percentage)) {
        return 0;
    }
    if (percentage == -1) {
        return 100;
    }
    return std::clamp(percentage, 0.0, 100.0);
}

/// UTF-8 text with no code point above U+00FF: every lead byte is below 0xC4.
inline bool isLatin1(const std::string& text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0xC4) {
            return false;
        }
    }
    return true;
}

}  // namespace game::scores
