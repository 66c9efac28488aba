#include "game/core/Weapon.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"

namespace game {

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
