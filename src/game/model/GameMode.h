#pragma once
/// The modes of a match: the campaign, survival and the escape run.

#include <string>

namespace game {

struct GameMode {
    static inline const std::string NORMAL = "normal";
    static inline const std::string SURVIVAL = "survival";
    static inline const std::string ENDLESS = "endless";
};

}  // namespace game
