/*
 * Rewrites the shared ids in place, so it must run before they are read; an unlisted device name
 * leaves them unchanged.
 */
#include "game/services/Achievements.h"

namespace game {

namespace {

// The order is binding: the first nineteen entries pair by index with GooglePlayIds.
std::array<std::string*, 22> table() {
    using A = Achievements;
    return {&A::EARLY_BIRD,  &A::HIGH_NOON,   &A::GOOD_EVENING, &A::NIGHTMARE,  &A::NOSCOPE,    &A::VANQUISHER,
            &A::LOOT,        &A::DEVILED_EGG, &A::FAVORITE,     &A::SIDEKICK,   &A::NEED4SPEED, &A::SURVIVAL,
            &A::LEADERBOARD, &A::GRIMWARDEN,  &A::MOVE,         &A::FOUR_HEADZ, &A::INSANE,     &A::THREE_MILE,
            &A::LEGEND,      &A::DREAD_BACK,  &A::VUZE_DARIV,   &A::SQUIDSWORTH};
}

}  // namespace

void Achievements::init(const std::string& deviceName, const GooglePlayIds& googlePlay) {
    auto ids = table();
    if (deviceName == "Amazon" || deviceName == "Steam") {
        // FOUR_HEADZ becomes "4headz"; an id without a dot stays whole, since npos + 1 is 0.
        for (std::string* id : ids) {
            *id = id->substr(id->rfind('.') + 1);
        }
    } else if (deviceName == "Android") {
        for (std::size_t i = 0; i < googlePlay.size(); ++i) {
            if (!googlePlay[i].empty()) {
                *ids[i] = googlePlay[i];
            }
        }
    }
}

}  // namespace game
