/*
 * Answers membership questions about follower ids by exact, case-sensitive comparison.
 */
#include "game/model/FollowerTypes.h"

#include <algorithm>

namespace game {

const std::array<std::string, 15>& FollowerTypes::all() {
    // Built on the first call. The list must fill the array: a missing entry would leave an empty
    // string, and isFollower would then accept an empty id.
    static const std::array<std::string, 15> ALL = {BLACK_MAGE, ARCHER,       BRAWLER,     HEALER,     NINJA,
                                                    WIZARD,     TANK,         NECROMANCER, VOODOO,     ENGINEER,
                                                    DWARF,      STORM_KNIGHT, VUZE_DARIV,  DREAD_BACK, SQUIDSWORTH};
    return ALL;
}

bool FollowerTypes::isFollower(const std::string& type) {
    return std::find(all().begin(), all().end(), type) != all().end();
}

bool FollowerTypes::isGuest(const std::string& type) {
    return type == VUZE_DARIV || type == DREAD_BACK || type == SQUIDSWORTH;
}

}  // namespace game
