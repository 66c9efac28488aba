#pragma once
/// How the autoplay bot fights the evening's floater, which takes full blows only while it rolls. Between rolls the
/// floater sweeps walls of fire across the town and fires fans of shots: the hero runs for the gap of the nearest
/// wall that comes at him, and before a fan he stands between its
/// straight shots and its slanting ones. Otherwise he walks into the floater, and once it rolls he plays the attack
/// solo, so that the party's blows land at their hardest.

#include <cstdint>
#include <map>
#include <optional>

#include "BotSight.h"

namespace playtest {

class FloaterFight {
public:
    struct Step {
        double x = 0;
        double y = 0;
    };

    /// The push out of the fire and the shots in sight, or none while nothing threatens. It outweighs every other
    /// push but a dodge from another foe's shot.
    std::optional<Step> avoid(const BotSight& sight);
    /// The floater rolls: the moment for the attack solo.
    static bool strikeNow(const BotSight& sight) { return sight.floater && sight.floaterRolls; }
    /// Forgets the walls and the fan of an earlier fight.
    void reset();

private:
    std::optional<Step> outOfWalls(const BotSight& sight);
    std::optional<Step> outOfFan(const BotSight& sight);

    /// Where each block of fire was seen last, to tell which way its wall sweeps.
    std::map<std::uintptr_t, double> _blockX;
    /// The side of the fan's middle chosen for this fan: +1 below, -1 above, 0 while none comes.
    double _fanSide = 0;
};

}  // namespace playtest
