#pragma once
/// The four times of day of the campaign, five waves each. Each id is also the string key of its name.

#include <string>

namespace game {

struct DayTimes {
    static inline const std::string MORNING = "LEVEL_MORNING";
    static inline const std::string NOON = "LEVEL_NOON";
    static inline const std::string EVENING = "LEVEL_EVENING";
    static inline const std::string NIGHT = "LEVEL_NIGHT";
};

}  // namespace game
