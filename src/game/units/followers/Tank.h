#pragma once
/// The tank: a front-row follower that never strikes on its own. Its shield does the fighting: every enemy shot
/// that reaches it flies back at whoever fired it, its damage times one plus the tank's level, and each turn costs
/// the tank half a hit point.

#include "game/units/BaseUnit.h"

namespace game {

class TankView;

class Tank : public BaseUnit {
public:
    static constexpr double REFLECT_COST = 0.5;  // hits a turned shot costs
    static constexpr double REFLECT_SPEED = 2;   // of the game's move speed
    static constexpr double REFLECT_RANGE = 12;  // of the weapon's range, as a bullet range

    explicit Tank(int level = 1);
    void init() override;
    /// The base shot at the attack target, forced; the party's brain never asks a tank for one.
    void attack(bool forceShot = false, double angle = engine::NaN) override;
    /// Turns `bullet` back at `owner` (or its own shooter) as a shot of the tank's, and takes it out of play.
    bool checkShieldHit(Bullet& bullet, const std::shared_ptr<Entity>& owner) override;

    /// Its view, as a tank's.
    TankView* tankView = nullptr;
};

}  // namespace game
