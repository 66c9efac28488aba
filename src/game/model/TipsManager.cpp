/*
 * Loads the numbered tips into one shared list and picks from it at random. init must run before
 * getTip, which returns an empty text while the list is empty.
 */
#include "game/model/TipsManager.h"

#include <array>

#include "engine/core/Random.h"
#include "hearth/locale/Strings.h"

namespace game {

namespace {

const std::array<const char*, 3> SURVIVAL_TIPS = {
    "Survival Mode is all about skill, your Shop Upgrades don't count. Lets see what you got!",
    "Survival Mode is a great way to earn extra Loot for the main Campaign.",
    "Challenge your friends to see if they can beat your time!",
};

}  // namespace

void TipsManager::init() {
    // Lets a second init replace the tips instead of appending to them.
    randomTips.clear();
    for (int i = 0; i < TIP_COUNT; ++i) {
        randomTips.push_back(hearth::getString("TIP_" + std::to_string(i)));
    }
}

std::string TipsManager::getTip() {
    if (randomTips.empty()) {
        return {};
    }
    // A draw of 0.5 gives index 7 of 14.
    const auto index = static_cast<std::size_t>(engine::random().next() * TIP_COUNT);
    return index < randomTips.size() ? randomTips[index] : randomTips.back();
}

std::string TipsManager::getSurvivalTip() {
    // The survival tips are English literals without text keys.
    if (!hearth::Strings::isEnglish) {
        return getTip();
    }
    return SURVIVAL_TIPS[static_cast<std::size_t>(engine::random().next() * SURVIVAL_TIPS.size())];
}

}  // namespace game
