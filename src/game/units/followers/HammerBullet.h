#pragma once
/// The dwarf's thrown hammer: a returning throw that turns for home at its first hit instead of flying on. What it
/// hit on the way out it leaves alone on the way back; what it meets on the way back it hits.

#include "game/projectiles/BoomerangBullet.h"

namespace game {

class HammerBullet : public BoomerangBullet {
public:
    using BoomerangBullet::BoomerangBullet;
    /// The first hit turns it: from a near standstill it steers back at the thrower, faster every frame.
    void onUnitHit(const std::shared_ptr<Entity>& target) override;
};

}  // namespace game
