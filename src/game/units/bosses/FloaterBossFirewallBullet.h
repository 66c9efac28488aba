#pragma once
/// One block of the floater's wall of fire. The blocks of a wall sweep straight across the town together, burn
/// the hero once each as they pass him and leave the party alone, and fade once they have left the town on the
/// far side or the floater has died.

#include <memory>
#include <string>

#include "game/projectiles/Bullet.h"

namespace game {

class BaseUnit;

class FloaterBossFirewallBullet : public Bullet {
public:
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr double SPEED = 0.75;  // of the game's move speed
    static constexpr int RANGE = 20;       // unit sizes

    FloaterBossFirewallBullet(std::shared_ptr<BaseUnit> owner, double physicalDamage = 1, std::string dir = LEFT);
    /// Its flight and its one target, the hero.
    void init() override;
    void update() override;

    std::string dir;
};

}  // namespace game
