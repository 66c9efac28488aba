#include "game/core/Weapon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"

namespace game {

namespace {
constexpr double RANGE_FACTOR = 1.75;  // the projectile's range over the weapon's, both in unit sizes
}  // namespace

Weapon::Weapon(Entity* entity, int cooldownTime, double speed)
    : entity(entity), speed(speed), bulletClass(&bulletOf<Bullet>), _cooldownTime(cooldownTime) {}

int Weapon::cooldownTime() const {
    return static_cast<int>(engine::toInt(_cooldownTime / std::max(cooldownBoost1, cooldownBoost2)));
}

bool Weapon::canAttack() const {
    const int cooldown = cooldownTime();
    return cooldown == 0 || Game::time - static_cast<double>(lastAttackTime) > cooldown;
}

void Weapon::resetCooldown() {
    lastAttackTime = engine::toInt(Game::time);
}

void Weapon::addHitArea(const std::shared_ptr<Body>& area) {
    if (area && std::find(hitAreas.begin(), hitAreas.end(), area) == hitAreas.end()) {
        hitAreas.push_back(area);
    }
}

std::shared_ptr<Bullet> Weapon::createBullet(double damage) {
    std::shared_ptr<Entity> owner;
    if (entity != nullptr) {
        owner = std::static_pointer_cast<Entity>(entity->self());
    }
    return bulletClass(owner, bulletView, damage);
}

bool Weapon::fireBullet(double x, double y, double angle, bool forceShot) {
    if (!forceShot && (!canAttack() || !targets)) {
        return false;
    }
    lastAttackTime = engine::toInt(Game::time);
    if (!shotSound.empty() && entity != nullptr && entity->isVisible) {
        Sounds::play(shotSound, shotVolume);
    }
    const double damage = physicalDamage * (entity != nullptr ? entity->experienceDamageFactor() : 1);
    std::shared_ptr<Bullet> bullet = createBullet(damage);
    if (!bullet || !bullet->physics || !bullet->view || !bullet->body) {
        throw std::logic_error("a weapon fired a projectile without a view class");
    }
    bullet->hitSound = hitSound;
    bullet->hitVolume = hitVolume;
    bullet->isExplosive = isExplosive;
    bullet->damageDecay = damageDecay;
    bullet->range = static_cast<int>(engine::toInt(bulletRange * RANGE_FACTOR));
    if (!std::isnan(bulletScale)) {
        bullet->view->setScale(bullet->view->scale() * bulletScale);
        const int side = std::min(bullet->view->width(), bullet->view->height());
        bullet->body->setSize(side, side, side >> 1);
    }
    bullet->physics->setAngle(angle - std::numbers::pi, speed * Game::moveSpeed);
    bullet->targets = targets ? targets : (entity != nullptr ? entity->targets : nullptr);
    if (bullet->view->isCentered) {
        bullet->body->x = x;
        bullet->body->y = y;
        bullet->body->angle = angle;
    } else {
        bullet->body->x = x - bullet->body->halfWidth;
        bullet->body->y = y - bullet->body->halfHeight;
    }
    // About `autoSteps` frames of 17 ms ahead of the muzzle whatever the frame rate; none on a frame of no time.
    if (autoSteps > 0) {
        bullet->physics->step(static_cast<int>(engine::toInt(autoSteps / Game::frameFactor)));
    }
    bullet->view->render();
    if (Game::game != nullptr) {
        Game::game->addEntity(bullet, Game::game->projectileLayer());
    }
    currentBullet = bullet;
    bulletFired.dispatch(bullet.get());
    return true;
}

void Weapon::bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) {
    if (target) {
        hitEntity(target, bullet);
    }
}

void Weapon::hitEntity(const std::shared_ptr<Entity>& target, Bullet* bullet) {
    if (!target) {
        return;
    }
    double damage = bullet != nullptr ? bullet->physicalDamage * bullet->damageDecayValue : physicalDamage;
    if (bullet != nullptr && bullet->isVisible && !bullet->hitSound.empty()) {
        Sounds::play(bullet->hitSound, bullet->hitVolume);
    }
    unitHit.dispatch(target.get(), bullet);
    const bool shooterIsUnit = entity != nullptr && !entity->unitType().empty();
    if (target->unitType().empty()) {
        target->hit(damage, entity, bullet);
        return;
    }
    // Only blows on enemies can be critical; the chance grows with the shooter's experience.
    const bool critical = shooterIsUnit && target->unitType() == UnitTypes::ENEMY &&
                          engine::random().next() < critChance + entity->experienceLevel() * critChancePerLevel;
    if (critical) {
        damage *= critMultiplier;
        criticalHit.dispatch(target.get());
    }
    target->hitUnit(damage, entity, bullet, critical);
}

void Weapon::destroy() {
    engine::Object::destroy();
    criticalHit.removeAll();
    unitHit.removeAll();
    bulletFired.removeAll();
    hitAreas.clear();
    releaseReferences();
}

void Weapon::releaseReferences() {
    engine::retire(std::move(targets));
    engine::retire(std::move(currentBullet));
    engine::retire(std::move(closestTarget));
    targets.reset();
    currentBullet.reset();
    closestTarget.reset();
}

}  // namespace game
