#pragma once
/// The black mage: a back-row follower that throws a spinning fireball at a random enemy in reach. The fireball
/// bursts into a crater just above the target's feet, or at the first enemy it touches, and the blast hurts every
/// enemy standing in it; the crater widens with the mage's level. A maxed college posts one on the mages guild's
/// roof.

#include "game/core/Weapon.h"
#include "game/units/BaseUnit.h"

namespace game {

class BlackMage : public BaseUnit {
public:
    explicit BlackMage(int level = 1);
    void init() override;
    /// A fireball at the attack target's lower quarter, where it bursts; both arguments are ignored.
    void attack(bool forceShot = false, double angle = engine::NaN) override;
};

/// The mage's fire: what it kills bursts apart, and every blow is a blast on the ground.
class BlackMageWeapon : public Weapon {
public:
    BlackMageWeapon(Entity* entity, int cooldownTime = 50, double speed = 1);
    /// A crater at the touched enemy's feet, or where the fireball came down when there is none; the blast, not
    /// the fireball, hits whoever stands in it.
    void bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) override;
};

}  // namespace game
