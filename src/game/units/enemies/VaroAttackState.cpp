/*
 * Runs a charge as a chain of animation events. enter starts the wind-up, a timed callback in it
 * fixes the angle, and its completion sets the unit running; two strides later, or after a bounce
 * off the west edge, endAttack changes to nextState. Meanwhile update looks for collisions, but
 * only while isCharging is set. Each listener is added for one completion and removed in exit, so
 * none outlives the state.
 */
#include "game/units/enemies/VaroAttackState.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/GameModel.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/enemies/EnemyTown.h"

namespace game {

VaroAttackState::VaroAttackState(BaseUnit* unit, StateClass nextState) : UnitState(unit), nextState(nextState) {}

void VaroAttackState::enter() {
    unit->faceAttackTarget();
    // The state is primed once and entered again for each charge, so whatever the last one left
    // must be cleared.
    runLoops = 0;
    damagedTargets.clear();
    isCharging = false;
    if (view != nullptr && view->spriter) {
        view->playAnimation("preattack", 1, false, 0, true);
        view->spriter->addCallback(this, &VaroAttackState::chooseAngle, engine::Ms(CHOOSE_TIME));
        view->spriter->animationComplete.addOnce(this, &VaroAttackState::onPreAttackComplete);
    }
    Sounds::play(Sounds::FX_VARO_CHARGE, 1, engine::Ms(CHARGE_SOUND_DELAY));
}

// Runs once, partway through the wind-up, so a target that moves afterwards can slip out of the
// line. With no target left the charge is called off.
void VaroAttackState::chooseAngle() {
    const std::shared_ptr<Entity> target = unit->attackTarget;
    if (!target || !target->body) {
        endAttack();
        return;
    }
    const Body& own = *unit->body;
    unit->attackAngle = own.getAngleToPoint(target->body->midX() - own.midX(), target->body->midY() - own.midY());
    unit->faceAttackTarget();
}

void VaroAttackState::onPreAttackComplete() {
    // NaN means no line has been picked, so there is nowhere to run.
    if (std::isnan(unit->attackAngle)) {
        return;
    }
    unit->physics->setAngle(unit->attackAngle - std::numbers::pi, unit->runSpeed());
    unit->physics->drag = 1;
    isCharging = true;
    if (view != nullptr && view->spriter) {
        const double speed = GameModel::isGameInsane() ? INSANE_CHARGE_SPEED : CHARGE_SPEED;
        view->playAnimation("attack", speed, false, 0, true);
        view->spriter->animationComplete.addOnce(this, &VaroAttackState::onChargeComplete);
    }
    Sounds::play(Sounds::FX_VARO_GROAN, GROAN_VOLUME, engine::Ms(GROAN_DELAY));
}

void VaroAttackState::onChargeComplete() {
    // The first completion finds 0, counts it and plays the stride again at plain speed; the
    // second finds 1 and ends the charge.
    if (runLoops == 0) {
        ++runLoops;
        if (view != nullptr && view->spriter) {
            view->playAnimation("attack", 1, false, 0, true);
            view->spriter->animationComplete.addOnce(this, &VaroAttackState::onChargeComplete);
        }
        return;
    }
    endAttack();
}

void VaroAttackState::update(double) {
    if (!isCharging || !unit->body) {
        return;
    }
    const Body& own = *unit->body;
    const double u = Game::unitSize();
    // With a unit size of 80 and the town's edge at 0, the bounce comes once x falls below -40.
    if (own.x < TownManager::minX() - WEST_OVERRUN * u) {
        const std::shared_ptr<Entity> fountain = EnemyTown::townCenter();
        if (fountain && fountain->body && !fountain->isDead() && unit->weapon) {
            const auto level = static_cast<int>(engine::toInt(own.y - fountain->body->midY()));
            if (std::abs(level) < FOUNTAIN_REACH * u) {
                fountain->hit(unit->weapon->physicalDamage, unit);
            }
        }
        bounceBack();
        // Ends the scan while the unit rebounds; otherwise the next update, still past the edge,
        // would strike and bounce again.
        isCharging = false;
        return;
    }
    if (!unit->targets || !unit->weapon) {
        return;
    }
    // A hit may drop a target from the list, so the loop walks a copy, and the local weapon
    // pointer keeps the weapon alive throughout.
    const EntityList scan = *unit->targets;
    std::shared_ptr<Weapon> weapon = unit->weapon;
    for (auto it = scan.rbegin(); it != scan.rend(); ++it) {
        const std::shared_ptr<Entity>& target = *it;
        if (!target || !target->body || target->isDead() || hasDamaged(*target)) {
            continue;
        }
        if (own.testCollision(*target)) {
            // Noted before the blow, so the target already counts as struck while its hit is
            // handled.
            damagedTargets.push_back(target);
            weapon->hitEntity(target);
        }
    }
}

bool VaroAttackState::hasDamaged(const Entity& target) const {
    return std::any_of(damagedTargets.begin(), damagedTargets.end(),
                       [&](const std::weak_ptr<Entity>& hit) { return hit.lock().get() == &target; });
}

void VaroAttackState::bounceBack() {
    // A speed of -6 across becomes 3 the other way.
    unit->physics->vx = -unit->physics->vx / 2;
    unit->physics->vy = -unit->physics->vy / 2;
    if (view == nullptr || !view->spriter) {
        endAttack();
        return;
    }
    // The charge's own listener must go first, or the end of the "hit" clip would reach
    // onChargeComplete as well as endAttack.
    stopListening();
    view->playAnimation("hit", 1, false, 0, true);
    view->spriter->animationComplete.addOnce(this, &VaroAttackState::endAttack);
}

void VaroAttackState::endAttack() {
    unit->changeState(nextState);
}

void VaroAttackState::stopListening() {
    if (view != nullptr && view->spriter) {
        view->spriter->animationComplete.remove(this, &VaroAttackState::onPreAttackComplete);
        view->spriter->animationComplete.remove(this, &VaroAttackState::onChargeComplete);
        view->spriter->animationComplete.remove(this, &VaroAttackState::endAttack);
    }
}

void VaroAttackState::exit() {
    isCharging = false;
    // The attack target is dropped on every way out, and a living fountain becomes the next goal
    // of the chase.
    unit->attackTarget.reset();
    const std::shared_ptr<Entity> fountain = EnemyTown::townCenter();
    if (fountain && !fountain->isDead()) {
        unit->chaseTarget = fountain;
    }
    if (view != nullptr && view->spriter) {
        // If the state is left during the wind-up, chooseAngle would otherwise still be waiting on
        // the clip.
        view->spriter->clearCallbacks();
    }
    stopListening();
}

}  // namespace game
