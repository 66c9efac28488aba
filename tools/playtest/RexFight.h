#pragma once
/// How the autoplay bot fights Rex, whom only his own bombs can throw. The hero stands level with the beast, just
/// too far off for an egg, so that Rex lobs bombs at him; the party, which trails him, shoots every bomb that lands
/// and shoves it away from itself, toward the beast, where it bursts. While the beast reels the hero leads the
/// party to the rider on the ground, and he keeps out of the lines of a bomb that is about to burst.

#include <cstdint>
#include <map>
#include <optional>

#include "BotSight.h"

namespace playtest {

class RexFight {
public:
    struct Step {
        double x = 0;
        double y = 0;
    };

    /// Where the hero stands to fight Rex, while it is in sight (none without it): by the beast, or short of the
    /// foe nearest the town (if any) while it is so near that the party must meet it first.
    std::optional<Step> goal(const BotSight& sight, const BotSight::Thing* nearestFoe);
    /// Out of the lines of the bombs that are about to burst, strongest where they burn hottest.
    Step clearBombs(const BotSight& sight);
    /// Forgets the bombs of an earlier fight.
    void reset();

private:
    /// The sight's time at which each bomb on the ground was first seen, to tell how far its fuse has burnt.
    std::map<std::uintptr_t, engine::Ms> _landed;
};

}  // namespace playtest
