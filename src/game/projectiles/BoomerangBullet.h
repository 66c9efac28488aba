#pragma once
/// A thrown thing that comes back: the skeleton's bone, the engineer's wrench, the dwarf's hammer. It flies out
/// half its range, slows to a halt, then homes back on its thrower, faster every frame, until the thrower catches
/// it. It passes through what it hits and hits each target once on the way out and once more on the way back. A
/// thrower that has fallen leaves its body where the throw ends.

#include <memory>

#include "game/projectiles/Bullet.h"

namespace game {

class BoomerangBullet : public Bullet {
public:
    /// Piercing, and hidden for its first moments in the thrower's hand.
    BoomerangBullet(std::shared_ptr<Entity> owner, ViewClass viewClass, double physicalDamage = 1);

    void init() override;
    void reset() override;
    /// Its own flight in place of the base's: no range decay, no damage decay, no explosion point.
    void update() override;

    /// On its way back to the thrower.
    bool isReturning = false;
    /// Past half its range, braking before the turn.
    bool isSlowing = false;
    /// The speed of the way back this frame.
    double returnPower = 0;
    /// What the way back gains per frame; a kind may start the return early by setting `isReturning` and
    /// `returnPower` = `returnSpeed`.
    double returnSpeed = 0;

protected:
    /// Pixels flown on the way out.
    double flown = 0;
};

}  // namespace game
