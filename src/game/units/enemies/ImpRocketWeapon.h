#pragma once
/// The big imp's rocket launcher: its shot bursts into a blast on the ground where it strikes, hurting everyone
/// standing there and shaking the screen. A rocket that strikes the fountain only hits it. In an insane campaign
/// it fires three at once.

#include "game/units/enemies/TripleShotWeapon.h"

namespace game {

class ImpRocketWeapon : public TripleShotWeapon {
public:
    ImpRocketWeapon(Entity* entity, int cooldownTime = 50, double speed = 1);

    /// A blast `size` unit sizes across under the target, or a plain hit on the town centre.
    void bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) override;

    /// Of the blast, in unit sizes.
    double size = 1;
};

}  // namespace game
