#pragma once
/// Clock text for survival times: "1:02:05", "2:05" or "5".

#include <string>

namespace hearth {

class TimeFormat {
public:
    static constexpr unsigned HOURS = 2;
    static constexpr unsigned MINUTES = 1;
    static constexpr unsigned SECONDS = 0;

    /// `time` in seconds; the fraction is dropped. Lower detail drops the larger parts, it does not fold them in.
    static std::string format(double time, unsigned detailLevel = HOURS);
};

}  // namespace hearth
