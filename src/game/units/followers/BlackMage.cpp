/*
 * Throws the black mage's fireballs and turns each hit into a crater. `init` names the weapon
 * class and the views before `create`, then gives the weapon its sounds. `attack` fires at a point
 * low on the target and marks that point on the new bullet as the place to burst. The weapon's
 * `bulletHit` then puts a smash effect on the ground there, sized by the mage's level, and leaves
 * the damage to it.
 */
#include "game/units/followers/BlackMage.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/followers/BlackMageFireballView.h"
#include "game/units/followers/BlackMageView.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 1.2;
constexpr double HIT_VOLUME = 0.85;
constexpr double AIM_DEPTH = 0.75;  // of the target's height, from its top: just above its feet
// The fireball grows with the level: 0.8 at level 1, 1.55 at level 6.
constexpr double BALL_BASE = 0.65;
constexpr double BALL_PER_LEVEL = 0.15;
// The crater: three quarters of a unit, half as wide again for every level.
constexpr double CRATER = 0.75;  // unit sizes
constexpr double CRATER_PER_LEVEL = 0.5;
constexpr double SHAKE_PER_LEVEL = 0.1;
}  // namespace

BlackMage::BlackMage(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void BlackMage::init() {
    props = UnitProps::create("blackMage", level);
    bulletViewClass = &viewOf<BlackMageFireballView>;
    isBackRow = true;
    weaponClass = &weaponOf<BlackMageWeapon>;
    create(&viewOf<BlackMageView>);
    if (weapon) {
        weapon->shotSound = Sounds::FX_HIT_MAGIC2;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_EXPLODE_MAGIC;
        weapon->hitVolume = HIT_VOLUME;
    }
}

void BlackMage::attack(bool, double) {
    if (!attackTarget || !attackTarget->body || !body || !weapon) {
        return;
    }
    const int x = body->midX();
    const int y = body->midY();
    const Body& aim = *attackTarget->body;
    const int aimX = aim.midX();
    // A target at y 100 and 80 high is aimed at y 160, since 0.75 * 80 = 60 is counted down from
    // its top.
    const int aimY = static_cast<int>(engine::toInt(aim.y + AIM_DEPTH * aim.height));
    // Both differences are negated, so the angle runs from the aim point back to the mage: a
    // target level with him and to his right gives pi, not 0.
    const double angle = std::atan2(-(aimY - y), -(aimX - x));
    // The cooldown is worked out from the unit's own `weaponCooldown` at each attack, so fire
    // rates never pile up: a rate of 2 turns 1000 into 500 every time.
    if (experience) {
        weapon->setCooldownTime(static_cast<int>(engine::toInt(weaponCooldown / experience->fireRate())));
    }
    // The local copy keeps the weapon alive to the end of the shot, even if the unit lets go of it
    // meanwhile.
    std::shared_ptr<Weapon> pinned = weapon;
    pinned->targets = targets;
    pinned->bulletScale = BALL_BASE + BALL_PER_LEVEL * level;
    // Only a fireball that has just left the staff learns where to burst; a cooling weapon fires none.
    if (pinned->fireBullet(x, y, angle) && pinned->currentBullet) {
        pinned->currentBullet->explosionPoint = engine::Point{static_cast<double>(aimX), static_cast<double>(aimY)};
    }
}

BlackMageWeapon::BlackMageWeapon(Entity* entity, int cooldownTime, double speed) : Weapon(entity, cooldownTime, speed) {
    isExplosive = true;
}

// `Weapon::bulletHit` is not called, so the touch itself deals no blow here. With neither a
// target's body nor a bullet's body there is no place for a crater, and the hit ends without
// effect or sound.
void BlackMageWeapon::bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) {
    engine::Point center{0, 0};
    if (target && target->body) {
        center = {static_cast<double>(target->body->midX()), target->body->y + target->body->height};
    } else if (bullet != nullptr && bullet->body) {
        center = {static_cast<double>(bullet->body->midX()), static_cast<double>(bullet->body->midY())};
    } else {
        return;
    }
    // A weapon with no unit behind it still bursts, at the size of level 1.
    const BaseUnit* mage = unit();
    const int rank = mage != nullptr ? mage->level : 1;
    const int base = static_cast<int>(engine::toInt(CRATER * Game::unitSize()));
    // With a unit size of 64 the base is 48: level 1 gives 48 + 24 = 72, level 6 gives 48 + 144 =
    // 192.
    const int size = static_cast<int>(engine::toInt(base + base * CRATER_PER_LEVEL * rank));
    auto smash = engine::make<GroundSmashEffect>(center, size, std::static_pointer_cast<Weapon>(self()),
                                                 TownManager::enemies, GroundSmashEffect::MAGE);
    // In a match the crater goes on the explosion layer and the screen shakes with the level, 0.6
    // at level 6. In any other game it is added without a layer or a shake.
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->addEntity(smash, match->explodeLayer.get());
        match->shake(SHAKE_PER_LEVEL * rank);
    } else if (Game::game != nullptr) {
        Game::game->addEntity(smash);
    }
    if (bullet != nullptr && !bullet->hitSound.empty()) {
        Sounds::play(bullet->hitSound, bullet->hitVolume);
    }
}

}  // namespace game
