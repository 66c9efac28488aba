/*
 * Sends enemy shots back through the tank's own weapon, which init sets up for that. For each
 * bullet checkShieldHit lights the shield, finds the way back to the shooter, takes the cost from
 * the tank's health, fires and then retires the bullet.
 */
#include "game/units/followers/Tank.h"

#include <numbers>

#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/units/followers/TankProjectileView.h"
#include "game/units/followers/TankView.h"

namespace game {

namespace {
constexpr double SHOT_VOLUME = 0.3;
constexpr double HIT_VOLUME = 0.6;
constexpr int AUTO_STEPS = 1;
}  // namespace

Tank::Tank(int level) : BaseUnit(UnitTypes::FOLLOWER, level) {}

void Tank::init() {
    props = UnitProps::create("tank", level);
    bulletViewClass = &viewOf<TankProjectileView>;
    isBackRow = false;
    hasAngledAttacks = false;
    create(&viewOf<TankView>);
    // Borrowed from unitView, which owns the view; null if the view is of another kind.
    tankView = dynamic_cast<TankView*>(unitView.get());
    if (weapon) {
        weapon->autoSteps = AUTO_STEPS;
        weapon->bulletRange = REFLECT_RANGE;
        weapon->shotSound = Sounds::FX_HIT_SHIELD;
        weapon->shotVolume = SHOT_VOLUME;
        weapon->hitSound = Sounds::FX_HIT_SWORD2;
        weapon->hitVolume = HIT_VOLUME;
    }
}

void Tank::attack(bool forceShot, double) {
    BaseUnit::attack(forceShot);
}

bool Tank::checkShieldHit(Bullet& bullet, const std::shared_ptr<Entity>& owner) {
    // Pinned: the turn's cost may fell the tank, and its shot still goes.
    auto pinned = self();
    if (tankView != nullptr) {
        tankView->shieldGlow();
    }
    const std::shared_ptr<Entity> shooter = owner ? owner : bullet.owner;
    // With nothing to shoot from, the bullet is still stopped and reported as handled, but no shot
    // goes back.
    if (!weapon || !bullet.body || !body) {
        bullet.destroyAndPool();
        return true;
    }
    double angle = 0;
    if (shooter && shooter->body) {
        const Body& from = *shooter->body;
        // The offset runs from the shooter to the bullet, so half a turn off its angle points
        // home: a bullet that is 100 px to the shooter's right is sent left. Without a shooter's
        // body the angle stays 0.
        angle =
            body->getAngleToPoint(bullet.body->midX() - from.midX(), bullet.body->y - from.midY()) - std::numbers::pi;
    }
    std::shared_ptr<Weapon> shield = weapon;
    shield->speed = REFLECT_SPEED;
    if (health) {
        std::shared_ptr<Health> own = health;
        own->hit(REFLECT_COST);
    }
    // At level 3 a bullet of 10 damage goes back with 10 * (1 + 3) = 40.
    shield->physicalDamage = bullet.physicalDamage * (1 + (props ? props->currentLevel : 0));
    shield->targets = targets;
    shield->fireBullet(bullet.body->midX(), bullet.body->midY(), angle, true);
    // Comes last, because the shot above still reads the bullet's body and damage.
    bullet.destroyAndPool();
    return true;
}

}  // namespace game
