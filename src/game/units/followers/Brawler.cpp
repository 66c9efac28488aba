/*
 * Sets up the brawler with a triple-shot weapon, knockback and a taste for the closest enemy, and
 * sizes the fists at each attack. The attack itself is the base unit's.
 */
#include "game/units/followers/Brawler.h"

#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/enemies/TripleShotWeapon.h"
#include "game/units/followers/BrawlerView.h"
#include "game/units/followers/FireFistView.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 0.4;
constexpr double HIT_VOLUME = 0.5;
// The fists grow with the level: 0.6 of their size at level 1, 1.1 at level 6.
constexpr double FIST_BASE = 0.5;
constexpr double FIST_PER_LEVEL = 0.1;
}  // namespace

Brawler::Brawler(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Brawler::init() {
    props = UnitProps::create("brawler", level);
    bulletViewClass = &viewOf<FireFistView>;
    weaponClass = &weaponOf<TripleShotWeapon>;
    setKnockBackStrength(KNOCKBACK);
    attackClosest = true;
    create(&viewOf<BrawlerView>);
    if (weapon) {
        weapon->shotSound = Sounds::FX_SHOOT_FIST;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_FIST2;
        weapon->hitVolume = HIT_VOLUME;
        // The fists lose damage as they fly, so the brawler does best close up.
        weapon->damageDecay = true;
    }
    // The spread belongs to the triple-shot weapon alone, so it is set only if `create` really
    // made one.
    if (auto fan = std::dynamic_pointer_cast<TripleShotWeapon>(weapon)) {
        fan->angleVariance = SIDE_SHOT_ANGLE;
    }
}

void Brawler::attack(bool forceShot, double) {
    // The size is set before the base attack so that this very throw uses it, and anew each time
    // so that a changed level counts from the next throw.
    if (weapon) {
        weapon->bulletScale = FIST_BASE + FIST_PER_LEVEL * level;
    }
    BaseUnit::attack(forceShot);
}

}  // namespace game
