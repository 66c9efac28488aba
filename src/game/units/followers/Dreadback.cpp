/*
 * Runs a gunner whose shots are timed by his animation rather than by the usual attack call.
 * `startAttack` arms callbacks on the clip, each callback fires the attack now due, and the clip's
 * end moves him on to the next kind. `fireBullet` finds the muzzle and the aim, tells the weapon
 * which kind to load and, for a rocket, slows the bullet and marks where it bursts. The weapon
 * picks targets level with him, dresses each bullet for its kind and turns rocket hits into
 * craters.
 */
#include "game/units/followers/Dreadback.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Experience.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/DreadbackBulletViews.h"
#include "game/units/followers/DreadbackView.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 0.3;
constexpr double HIT_VOLUME = 0.5;
constexpr double MUZZLE_HEIGHT = 0.1;  // of the body's height, from its top: the bore when no clip shows it
constexpr double ROCKET_AIM = 0.8;     // of the target's hit area's height, from its top: it lands at the feet
constexpr int SHOT_STEPS = 2;          // target frames a shot starts ahead of the bore
constexpr int ROCKET_STEPS = 1;
constexpr double ROCKET_PACE = 0.5;  // of a shot's speed
constexpr double HEAVY_DAMAGE = 2;   // the rocket's and the sniper shot's, of the weapon's
constexpr double LEVEL_BAND = 1.5;   // of his height: how far from level a target may stand
// The rocket's crater: a unit and a half, a quarter wider again for every level.
constexpr double CRATER = 1.5;  // unit sizes
constexpr double CRATER_PER_LEVEL = 0.25;
constexpr double SHAKE_PER_LEVEL = 0.1;
const std::string RUN = "run";
const std::string IDLE = "idle";

// The animation of each attack; any other kind plays the plain one.
const std::string& animationOf(const std::string& type) {
    static const std::string gun = "attackMachineGun";
    static const std::string plain = "attack";
    if (type == Dreadback::ATTACK_GUN) {
        return gun;
    }
    // These two attack names are also the names of their animations in the clip, so renaming
    // either constant changes what is played.
    if (type == Dreadback::ATTACK_ROCKET || type == Dreadback::ATTACK_SNIPE) {
        return type;
    }
    return plain;
}

const std::string& nextAttack(const std::string& type) {
    if (type == Dreadback::ATTACK_GUN) {
        return Dreadback::ATTACK_ROCKET;
    }
    if (type == Dreadback::ATTACK_ROCKET) {
        return Dreadback::ATTACK_SNIPE;
    }
    // The sniper shot leads back to the gun, and so does any unknown kind, so the round cannot get
    // stuck.
    return Dreadback::ATTACK_GUN;
}
}  // namespace

Dreadback::Dreadback(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Dreadback::init() {
    props = UnitProps::create(FollowerTypes::DREAD_BACK, level);
    bulletViewClass = &viewOf<DreadbackMachineGunBullet>;
    isBackRow = true;
    weaponClass = &weaponOf<DreadbackWeapon>;
    create(&viewOf<DreadbackView>);
    // A plain pointer to the object that `weapon` owns: it holds only as long as that weapon does,
    // and is null if the weapon is of another class.
    dreadWeapon = dynamic_cast<DreadbackWeapon*>(weapon.get());
    if (weapon) {
        weapon->shotSound = Sounds::FX_SHOOT_GUN;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_FIST;
        weapon->hitVolume = HIT_VOLUME;
    }
    currentAttackType = ATTACK_GUN;
}

void Dreadback::update() {
    // The base update may destroy him; this reference keeps the object alive so that the check
    // after it can still read its state.
    auto pinned = self();
    BaseUnit::update();
    if (isDestroyed() || !unitView) {
        return;
    }
    if (unitView->currentAnimation() != RUN) {
        faceAttackTarget();
    }
}

void Dreadback::attack(bool, double) {}

void Dreadback::startAttack() {
    spriter::SpriterClip* clip = spriterView();
    if (clip == nullptr || !unitView) {
        return;
    }
    // Shots still armed from an attack that was cut short are dropped here, or they would go off
    // during the new one.
    clip->clearCallbacks();
    clip->animationComplete.addOnce(this, &Dreadback::onAttackComplete);
    if (currentAttackType == ATTACK_GUN) {
        // The burst arms the same callback three times, at 360, 540 and 750 ms, and each shot aims
        // afresh when its time comes.
        for (int at : BURST_SHOTS) {
            clip->addCallback(this, &Dreadback::fireCurrent, engine::Ms(at), false);
        }
    } else {
        clip->addCallback(this, &Dreadback::fireCurrent, engine::Ms(FIRST_SHOT), false);
    }
    unitView->playAnimation(animationOf(currentAttackType), 1, false, 0);
}

// The round moves on only when the clip reports its end, so an attack cut short stays due and is
// played again.
void Dreadback::onAttackComplete(spriter::SpriterClip& clip) {
    clip.clearCallbacks();
    currentAttackType = nextAttack(currentAttackType);
}

// The kind is read when the shot goes off, not when it is armed, so `currentAttackType` must not
// change while an attack plays.
void Dreadback::fireCurrent() {
    fireBullet(currentAttackType);
}

void Dreadback::fireBullet(const std::string& type) {
    // The target may have gone between the start of the animation and this moment; the shot is
    // then dropped. The hit areas are checked too, since the aim uses the first of them.
    if (!attackTarget || !attackTarget->body || attackTarget->body->hitAreas.empty() || !body || !weapon) {
        return;
    }
    const bool rocket = type == ATTACK_ROCKET;
    // Each shot leaves the cannon's mouth wherever the attack's pose holds it.
    const std::optional<engine::Point> mouth = attackPoint();
    // The mouth is given relative to the body, so the body's position is added. Without one, the
    // shot leaves from the middle of the body's width, a tenth of the way down.
    const int x = mouth ? static_cast<int>(engine::toInt(body->x + mouth->x)) : body->midX();
    const int y = static_cast<int>(engine::toInt(mouth ? body->y + mouth->y : body->y + MUZZLE_HEIGHT * body->height));
    const Body& area = *attackTarget->body->hitAreas.front();
    const double aimX = area.midX();
    // A rocket is aimed low: a hit area at y 200 and 50 high gives y 240, where a bullet would be
    // aimed at its middle.
    const double aimY = rocket ? area.calculatedY() + ROCKET_AIM * area.height : area.midY();
    std::shared_ptr<Weapon> pinned = weapon;
    pinned->autoSteps = rocket ? ROCKET_STEPS : SHOT_STEPS;
    if (dreadWeapon != nullptr) {
        // The weapon chooses the picture and the load by its own `attackType`, so this has to come
        // before the shot.
        dreadWeapon->attackType = currentAttackType;
    }
    if (experience) {
        pinned->setCooldownTime(static_cast<int>(engine::toInt(weaponCooldown / experience->fireRate())));
    }
    pinned->targets = targets;
    const double angle = body->getAngleToPoint(aimX - x, aimY - y);
    // After a refused shot `currentBullet` may still be an earlier one in flight, so nothing below
    // may touch it.
    if (!pinned->fireBullet(x, y, angle, true) || !pinned->currentBullet) {
        return;
    }
    if (rocket) {
        Bullet& shot = *pinned->currentBullet;
        // Only this bullet is slowed, after it has left; the weapon's own speed stays as it was
        // for the next shots. Halving both parts of the velocity keeps the direction.
        shot.physics->vx *= ROCKET_PACE;
        shot.physics->vy *= ROCKET_PACE;
        shot.explosionPoint = engine::Point{aimX, aimY};
    }
}

// The band is measured once, from the body as it stands at construction: a height of 100 allows
// 150 px. Without a body it is 0, and then no enemy ever counts as level.
DreadbackWeapon::DreadbackWeapon(Entity* entity, int cooldownTime, double speed)
    : Weapon(entity, cooldownTime, speed),
      minFireDistance(entity != nullptr && entity->body ? LEVEL_BAND * entity->body->height : 0) {}

bool DreadbackWeapon::canAttack() const {
    const BaseUnit* owner = unit();
    if (owner == nullptr || !owner->unitView || owner->unitView->currentAnimation() != IDLE) {
        return false;
    }
    return Weapon::canAttack();
}

// `_level` keeps the last enemy it was given even when a later search finds none, so it has to be
// released along with the base's references.
void DreadbackWeapon::releaseReferences() {
    Weapon::releaseReferences();
    releaseList(_level);
}

// The result points at the weapon's own one-entry list, which the next successful search
// overwrites, so a caller should not hold on to it.
const EntityList* DreadbackWeapon::getTargetsInRange(bool, bool) {
    const EntityList* found = Weapon::getTargetsInRange();
    if (found == nullptr || entity == nullptr || !entity->body) {
        return nullptr;
    }
    const int own = entity->body->midY();
    // The search runs from the back of the list and stops at the first match, skipping enemies
    // without a body or a hit area.
    for (auto candidate = found->rbegin(); candidate != found->rend(); ++candidate) {
        const Body* target = (*candidate)->body.get();
        if (target == nullptr || target->hitAreas.empty()) {
            continue;
        }
        // The limit itself is out: with his middle at 300 and a band of 150, an enemy at 449 is
        // taken and one at 450 is not.
        if (std::abs(target->hitAreas.front()->midY() - own) < minFireDistance) {
            _level.assign(1, *candidate);
            return &_level;
        }
    }
    return nullptr;
}

bool DreadbackWeapon::fireBullet(double x, double y, double angle, bool forceShot) {
    const bool rocket = attackType == Dreadback::ATTACK_ROCKET;
    const bool sniper = attackType == Dreadback::ATTACK_SNIPE;
    // Picture and explosive flag are set anew before every shot, so nothing of a rocket carries
    // over to the sniper shot after it.
    bulletView = rocket   ? &viewOf<DreadbackRocketBullet>
                 : sniper ? &viewOf<DreadbackSniperBullet>
                          : &viewOf<DreadbackMachineGunBullet>;
    isExplosive = rocket;
    // Only the shot that has just left: a refused one leaves the last as it flies.
    if (!Weapon::fireBullet(x, y, angle, forceShot) || !currentBullet) {
        return false;
    }
    Bullet& shot = *currentBullet;
    shot.dieOffscreen = true;
    shot.isExplosive = rocket;
    shot.passThroughEnemies = sniper;
    if (rocket || sniper) {
        // The doubling is done on the bullet, not the weapon, so it never builds up: a damage of
        // 10 gives 20 for each heavy shot.
        shot.physicalDamage *= HEAVY_DAMAGE;
    }
    return true;
}

void DreadbackWeapon::bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) {
    // The bullet's own flag decides, not the weapon's: a later shot may already have changed the
    // weapon's while this rocket was still in the air.
    if (bullet == nullptr || !bullet->isExplosive) {
        Weapon::bulletHit(target, bullet);
        return;
    }
    engine::Point center{0, 0};
    if (target && target->body) {
        center = {static_cast<double>(target->body->midX()), target->body->y + target->body->height};
    } else if (bullet->body) {
        center = {static_cast<double>(bullet->body->midX()), static_cast<double>(bullet->body->midY())};
    }
    const BaseUnit* gunner = unit();
    const int rank = gunner != nullptr ? gunner->level : 1;
    const int base = static_cast<int>(engine::toInt(CRATER * Game::unitSize()));
    // With a unit size of 64 the base is 96: level 1 gives 96 + 24 = 120, level 4 gives 96 + 96 =
    // 192.
    const int size = static_cast<int>(engine::toInt(base + base * CRATER_PER_LEVEL * rank));
    auto crater = engine::make<GroundSmashEffect>(center, size, std::static_pointer_cast<Weapon>(self()),
                                                  TownManager::enemies, GroundSmashEffect::SMOKE);
    // The explosion layer and the shake exist only in a match; any other running game just gets
    // the crater.
    if (auto* match = dynamic_cast<RiffwardenGame*>(Game::game)) {
        match->addEntity(crater, match->explodeLayer.get());
        match->shake(SHAKE_PER_LEVEL * rank);
    } else if (Game::game != nullptr) {
        Game::game->addEntity(crater);
    }
    if (!bullet->hitSound.empty()) {
        Sounds::play(bullet->hitSound, bullet->hitVolume);
    }
}

}  // namespace game
