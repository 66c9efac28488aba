#pragma once
/// The engineer: a back-row follower that flings a wrench which flies out, brakes and comes back to its hand,
/// striking on both legs. While the hero stands still an idle engineer kneels and builds a turret on the spot.

#include "game/units/BaseUnit.h"

namespace game {

class Engineer : public BaseUnit {
public:
    /// Game ms of building for one turret, at a skill of 1 and no speed boost.
    static constexpr int BUILD_TIME = 4500;

    explicit Engineer(int level = 1);
    void init() override;
    /// The unit's frame, then, once its rest after a build is over, it may start building.
    void update() override;
    /// Counts, builds and places a turret and hands it to the match.
    void addTurret();
    /// The town counts one turret fewer, whether or not its builder still stands.
    static void onTurretDead(BaseUnit& turret);

    /// The share of the current turret that is built; kept when a build is interrupted.
    double buildProgress = 0;
    /// Game ms before the next build may start.
    int buildCooldown = -1;
    int buildTime = BUILD_TIME;
};

}  // namespace game
