#pragma once
/// Number texts of the save-slot profiles: zero-padded counts and times played.

#include <string>

namespace hearth {

class StringUtils {
public:
    /// "0" in front until the text has `numDigits` characters; a longer text is left as it is.
    static std::string padZeros(long long value, int numDigits = 1);
    /// "07" for 7, "12" for 12; a fraction is cut off first.
    static std::string doubleDigitFormat(double num);
    /// "01:02:05", or "01:15" under an hour.
    static std::string convertToHHMMSS(double seconds);
};

}  // namespace hearth
