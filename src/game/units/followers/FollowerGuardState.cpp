/*
 * Runs a guard's attack as a small cycle. update() waits for a ready weapon and an enemy in range,
 * fireProjectile() starts the clip, the clip's callback launches the attack, and its completion
 * frees the guard for the next one. isFiring spans the whole cycle, so one attack can't start over
 * another.
 */
#include "game/units/followers/FollowerGuardState.h"

#include "engine/core/Random.h"
#include "game/core/Weapon.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/PartyAttacks.h"

namespace game {

namespace {
constexpr double START_SPREAD = 200;  // clip ms: guards side by side do not draw as one
}  // namespace

FollowerGuardState::FollowerGuardState(BaseUnit* unit) : UnitState(unit) {}

void FollowerGuardState::enter() {
    unit->idle(true);
}

void FollowerGuardState::update(double) {
    if (isFiring || !unit->weapon || !unit->weapon->canAttack()) {
        return;
    }
    // Handed over before each search, so that the range check works on the unit's present targets.
    unit->weapon->targets = unit->targets;
    const EntityList* inRange = unit->weapon->getTargetsInRange();
    if (inRange != nullptr && !inRange->empty()) {
        unit->attackTarget = inRange->front();
        fireProjectile();
    }
}

void FollowerGuardState::fireProjectile() {
    isFiring = true;
    // A random draw of 0.5 starts the animation 100 ms into the clip.
    const int start = static_cast<int>(engine::toInt(engine::random().next() * START_SPREAD));
    const std::shared_ptr<Entity> target = unit->attackTarget;
    const double angle = target ? PartyAttacks::aimAngle(*unit, *target) : 0;
    BaseUnitView* shown = unit->unitView.get();
    if (shown == nullptr) {
        // With no view there is no clip to report completion, so the flag is cleared here; left
        // set, it would keep the guard from firing again.
        isFiring = false;
        return;
    }
    shown->playAnimation(PartyAttacks::attackAnimation(angle, unit->hasAngledAttacks), 1, false, start);
    if (shown->spriter) {
        shown->spriter->animationComplete.addOnce(this, &FollowerGuardState::onFireProjectileComplete);
        shown->spriter->addCallback(this, &FollowerGuardState::onAttack, engine::Ms(shown->attackAnimDelay));
    }
    if (target) {
        PartyAttacks::faceTarget(*unit, *target);
    }
}

void FollowerGuardState::onAttack() {
    unit->attack();
}

void FollowerGuardState::onFireProjectileComplete() {
    isFiring = false;
}

}  // namespace game
