#pragma once
/// A weapon that throws three at once: the aimed shot and two more fanned out to either side. The level-2 goblin's
/// rocks, the brawler's fire fists and the floating boss's volleys. The side shots always go, even when the aimed
/// one is held back by the cooldown, and it is less likely to land a critical blow than a plain weapon.

#include "game/core/Weapon.h"

namespace game {

class TripleShotWeapon : public Weapon {
public:
    TripleShotWeapon(Entity* entity, int cooldownTime = 50, double speed = 1);

    /// The aimed shot as a plain weapon fires it, then, in triple-shot mode, the two side shots, forced. Answers
    /// whether the aimed shot went; `currentBullet` is afterwards the last side shot.
    bool fireBullet(double x = 0, double y = 0, double angle = 0, bool forceShot = false) override;

    bool tripleShotMode = true;
    /// The turn of each side shot from the aim, in radians.
    double angleVariance = 0.25;
};

}  // namespace game
