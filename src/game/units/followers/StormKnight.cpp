/*
 * Shoots bolts with the base weapon and throws a bouncing sword with a second weapon made in init.
 * The two are tied by attackCount: attack raises it, canAttack2 allows the throw from three on,
 * and attack2 puts it back to zero. The view's charged look is switched on and off at the same
 * points.
 */
#include "game/units/followers/StormKnight.h"

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/BouncingBullet.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/followers/StormKnightBulletView.h"
#include "game/units/followers/StormKnightSwordBulletView.h"
#include "game/units/followers/StormKnightView.h"

namespace game {

namespace {
constexpr double BOLT_VOLUME = 0.4;
constexpr double SPARK_VOLUME = 0.6;
constexpr double SWING_VOLUME = 0.6;
constexpr double SWORD_HIT_VOLUME = 0.6;
constexpr double SWORD_DAMAGE = 2;  // of the level's damage
// Where the sword is aimed, down the target's first hit area: the fountain low on its basin, anyone else in the
// middle.
constexpr double FOUNTAIN_AIM = 0.125;  // of the height
constexpr double FOUNTAIN_SPREAD = 0.05;
constexpr double BODY_AIM = 0.5;
}  // namespace

StormKnight::StormKnight(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void StormKnight::init() {
    props = UnitProps::create(FollowerTypes::STORM_KNIGHT, level);
    bulletViewClass = &viewOf<StormKnightBulletView>;
    isBackRow = true;
    hasAngledAttacks = true;
    create(&viewOf<StormKnightView>);
    attackCount = 0;
    if (weapon) {
        weapon->shotSound = Sounds::FX_ION_GOLD;
        weapon->shotVolume = BOLT_VOLUME;
        weapon->hitSound = Sounds::FX_ELECTRIC_SPARK2;
        weapon->hitVolume = SPARK_VOLUME;
    }
    weapon2 = createWeapon(&weaponOf<Weapon>, &viewOf<StormKnightSwordBulletView>, *props);
    weapon2->bulletClass = &bulletOf<BouncingBullet>;
    weapon2->physicalDamage = SWORD_DAMAGE * props->damage();
    weapon2->shotSound = Sounds::FX_SWORD_SWING;
    weapon2->shotVolume = SWING_VOLUME;
    weapon2->hitSound = Sounds::FX_HIT_SWORD2;
    weapon2->hitVolume = SWORD_HIT_VOLUME;
}

bool StormKnight::canAttack2() const {
    return attackCount >= BOLTS_PER_THROW;
}

void StormKnight::attack(bool forceShot, double angle) {
    BaseUnit::attack(forceShot, angle);
    ++attackCount;
    // The third bolt takes the count from 2 to 3 and lights the sword; further bolts before the
    // throw raise the count and keep it lit.
    if (canAttack2()) {
        if (auto* shown = dynamic_cast<StormKnightView*>(unitView.get())) {
            shown->powerSword(true);
        }
    }
}

void StormKnight::attack2(bool, double) {
    // Leaving here skips the reset at the end, so without a target the charge and its glow are
    // kept for a later throw.
    if (!attackTarget || !attackTarget->body || !body || !weapon2) {
        return;
    }
    const int x = body->midX();
    const int y = body->midY();
    const Body& aim = *attackTarget->body->hitAreas.front();
    const bool isFountain =
        TownManager::buildings && attackTarget.get() == static_cast<Entity*>(TownManager::buildings->townCenter.get());
    // A share of the hit area's height, counted from its top. With a draw of 0.5 the fountain gets
    // 0.125 + 0.05 * 0.5 = 0.15, which is 30 px down an area 200 px high; on anyone else the sword
    // goes 100 px down.
    const double share = isFountain ? FOUNTAIN_AIM + FOUNTAIN_SPREAD * engine::random().next() : BODY_AIM;
    const double aimY = aim.calculatedY() + share * aim.height;
    weapon2->targets = targets;
    // A second owner for the length of the shot, so the weapon outlives it even if weapon2 is let
    // go meanwhile.
    std::shared_ptr<Weapon> pinned = weapon2;
    // The angle is asked for with the offset from the knight's middle to the aim point, not with
    // world coordinates.
    if (pinned->fireBullet(x, y, body->getAngleToPoint(aim.midX() - x, aimY - y))) {
        if (auto sword = std::dynamic_pointer_cast<BouncingBullet>(pinned->currentBullet)) {
            sword->getTarget();
        }
    }
    if (auto* shown = dynamic_cast<StormKnightView*>(unitView.get())) {
        shown->powerSword(false);
    }
    attackCount = 0;
}

void StormKnight::destroy() {
    BaseUnit::destroy();
    // Still null when init never ran.
    if (weapon2) {
        weapon2->destroy();
    }
}

}  // namespace game
