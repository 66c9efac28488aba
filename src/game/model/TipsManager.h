#pragma once
/// The one-line tips that the loading curtain shows while a match loads, read once at start-up in the language of
/// that moment.

#include <string>
#include <vector>

namespace game {

class TipsManager {
public:
    static constexpr int TIP_COUNT = 14;

    static inline std::vector<std::string> randomTips;

    static void init();
    static std::string getTip();
    /// In English, one of the survival tips; in any other language an ordinary tip.
    static std::string getSurvivalTip();
};

}  // namespace game
