#pragma once
/// The brawler: a front-row follower that throws three fire fists at once at the nearest enemy. The fists grow
/// with its level, lose force as they fly and now and then knock the victim back.

#include "game/units/BaseUnit.h"

namespace game {

class Brawler : public BaseUnit {
public:
    static constexpr double SIDE_SHOT_ANGLE = 0.15;  // rad
    static constexpr double KNOCKBACK = 20;

    explicit Brawler(int level = 1);
    void init() override;
    /// The fists sized by level, aimed at the target whatever `angle` says.
    void attack(bool forceShot = false, double angle = engine::NaN) override;
};

}  // namespace game
