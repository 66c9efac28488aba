#pragma once
/// The necromancer: a back-row follower whose bolts hurt nobody by themselves. Each bolt curses the enemy it hits,
/// or deepens the curse already on it, and an enemy that dies cursed rises again as a zombomb on the hero's side.

#include "game/units/BaseUnit.h"

namespace game {

class Necromancer : public BaseUnit {
public:
    /// Game ms that one bolt's curse lasts.
    static constexpr int CURSE_DURATION = 3050;

    explicit Necromancer(int level = 1);
    void init() override;
    /// The bolt leaves from the staff's end, at half the body's height, aimed at the target whatever `angle` says.
    void attack(bool forceShot = false, double angle = engine::NaN) override;

    int curseDuration = CURSE_DURATION;

private:
    /// Before the bolt's (empty) blow lands: a curse on a unit, or one more stack of the curse it carries.
    void onEnemyHit(Entity* target, Bullet* bullet);
};

}  // namespace game
