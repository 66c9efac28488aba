/*
 * Turns a blow into a short slide: enter plays the hit clip and sets the velocity, update stops
 * the slide at the town's bounds, and the end of the clip picks the next state. The flag
 * isKnockedBack links the first two, so a unit that was not pushed is never clamped here.
 */
#include "game/units/states/HitState.h"

#include <cmath>

#include <numbers>

#include "game/core/Body.h"
#include "game/core/Physics.h"
#include "game/model/EnemyTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"
#include "game/units/states/IdleState.h"

namespace game {

void HitState::enter() {
    if (view != nullptr) {
        view->playAnimation("hit", 1);
        if (view->spriter) {
            view->spriter->animationComplete.addOnce(this, &HitState::onHitComplete);
        }
    }
    isKnockedBack = false;
    if (!unit->physics) {
        return;
    }
    // Set ahead of the next check, so it also applies to a unit that takes no knockback.
    unit->physics->drag = DRAG;
    if (!unit->doKnockback || unit->isSpawning) {
        return;
    }
    double strength = BASE_STRENGTH;
    // NaN stands for "no direction yet"; if neither the projectile nor the attacker supplies one,
    // there is no push.
    double direction = engine::NaN;
    if (unit->hitBullet && unit->hitBullet->physics) {
        direction = unit->hitBullet->physics->angle();
    }
    // The projectile's angle wins over the attacker's position, but the strength still comes from
    // the attacker when there is one.
    if (const auto& source = unit->hitSource) {
        if (std::isnan(direction) && source->body && unit->body) {
            // From the attacker's corner to the unit's: away from the attacker.
            direction = unit->body->getAngleToPoint(unit->body->x - source->body->x, unit->body->y - source->body->y) -
                        std::numbers::pi;
        }
        strength = source->knockBackStrength();
    }
    if (!std::isnan(direction)) {
        unit->physics->setAngle(direction, strength);
        isKnockedBack = true;
    }
}

void HitState::update(double) {
    if (!isKnockedBack || !unit->body) {
        return;
    }
    // A kamikaze still left of the town's edge is let be, not pulled inside.
    const bool kamikazeOutside =
        unit->props && unit->props->type == EnemyTypes::KAMIKAZE && unit->body->x < TownManager::minX();
    if (!kamikazeOutside && !TownManager::checkInnerBounds(*unit)) {
        unit->physics->vx = 0;
        unit->physics->vy = 0;
        TownManager::fixBounds(*unit);
    }
}

void HitState::exit() {
    isKnockedBack = false;
    if (view != nullptr && view->spriter) {
        // If something else cuts the hit short, the listener must not fire at the end of a later
        // clip.
        view->spriter->animationComplete.remove(this, &HitState::onHitComplete);
    }
}

void HitState::onHitComplete() {
    if (unit->isDead()) {
        return;
    }
    if (unit->type == UnitTypes::ENEMY) {
        // The target is set before the change, so the chase state starts with it in place.
        if (unit->size == UnitSize::SMALL && unit->canChasePlayer()) {
            unit->chaseTarget = unit->player();
        }
        unit->changeState(unit->chaseState);
    } else if (unit->type == UnitTypes::FOLLOWER) {
        unit->changeState(unit->chaseState);
    } else {
        unit->changeState<IdleState>();
    }
}

}  // namespace game
