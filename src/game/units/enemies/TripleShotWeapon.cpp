/*
 * Fires a fan of shots by calling the base weapon's fireBullet up to three times, with critical
 * chances cut to 35% at construction.
 */
#include "game/units/enemies/TripleShotWeapon.h"

namespace game {

namespace {
constexpr double CRIT_SHARE = 0.35;  // of a plain weapon's critical chances
}  // namespace

TripleShotWeapon::TripleShotWeapon(Entity* entity, int cooldownTime, double speed)
    : Weapon(entity, cooldownTime, speed) {
    critChance *= CRIT_SHARE;
    critChancePerLevel *= CRIT_SHARE;
}

bool TripleShotWeapon::fireBullet(double x, double y, double angle, bool forceShot) {
    const bool fired = Weapon::fireBullet(x, y, angle, forceShot);
    if (tripleShotMode) {
        // An aim of 1 rad sends the side shots at 0.75 and 1.25. Naming Weapon:: keeps the calls
        // from re-entering this override.
        Weapon::fireBullet(x, y, angle - angleVariance, true);
        Weapon::fireBullet(x, y, angle + angleVariance, true);
    }
    return fired;
}

}  // namespace game
