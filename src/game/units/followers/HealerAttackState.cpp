/*
 * Runs one cast as a chain of clip callbacks set up on entry: one brakes the walk, one starts the
 * heal, one loops the hold. The per-frame update only watches for the end; it then stops the heal,
 * drops the callbacks and lets the clip run out, and the clip's completion hands over to the
 * follow state. Exit puts back the clip's speed and removes the listener, since a cast can also be
 * cut off midway.
 */
#include "game/units/followers/HealerAttackState.h"

#include "engine/core/Random.h"
#include "game/core/Physics.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/Healer.h"

namespace game {

namespace {
// Less than START_MS, so a cast entered at a random point still has its start mark ahead of it.
constexpr double START_SPREAD = 200;  // clip ms
constexpr int SLOW_DOWN_MS = 100;     // clip ms: the healer stops walking to cast
constexpr double COAST_DRAG = 0.9;
constexpr double HOLD_SPEED = 0.5;  // of the clip's pace while the cast is held
constexpr double END_SPEED = 4;     // the wand comes down quickly
}  // namespace

HealerAttackState::HealerAttackState(BaseUnit* unit) : UnitState(unit) {}

Healer& HealerAttackState::healer() const {
    return static_cast<Healer&>(*unit);
}

void HealerAttackState::enter() {
    isEnding = false;
    BaseUnitView* shown = unit->unitView.get();
    if (shown == nullptr || !shown->spriter) {
        return;
    }
    const int start = static_cast<int>(engine::toInt(engine::random().next() * START_SPREAD));
    shown->playAnimation("attack", 1, false, start, true);
    shown->spriter->addCallback(this, &HealerAttackState::slowDown, engine::Ms(SLOW_DOWN_MS));
    shown->spriter->addCallback(this, &HealerAttackState::onCastStart, engine::Ms(START_MS));
    shown->spriter->addCallback(this, &HealerAttackState::onLoop, engine::Ms(END_MS));
}

void HealerAttackState::update(double) {
    // Once isEnding is set the cast does not resume, even if someone is hurt again while the wand
    // comes down.
    if (isEnding || (healer().healWeapon && healer().healWeapon->canAttack())) {
        return;
    }
    isEnding = true;
    healer().endHeal();
    BaseUnitView* shown = unit->unitView.get();
    if (shown == nullptr || !shown->spriter) {
        onCastComplete();
        return;
    }
    shown->spriter->playback().playbackSpeed = END_SPEED;
    // Otherwise onLoop would throw the clip back to START_MS at END_MS, and the animation would
    // not run out.
    shown->spriter->clearCallbacks();
    shown->spriter->animationComplete.addOnce(this, &HealerAttackState::onCastComplete);
}

void HealerAttackState::exit() {
    // A blow or a fall ends the cast as surely as a whole party does.
    if (healer().isHealing) {
        healer().endHeal();
    }
    if (unit->unitView && unit->unitView->spriter) {
        unit->unitView->spriter->playback().playbackSpeed = 1;
        unit->unitView->spriter->animationComplete.remove(this, &HealerAttackState::onCastComplete);
    }
}

void HealerAttackState::slowDown() {
    if (unit->physics) {
        unit->physics->drag = COAST_DRAG;
    }
}

void HealerAttackState::onCastStart() {
    if (unit->unitView && unit->unitView->spriter) {
        unit->unitView->spriter->playback().playbackSpeed = HOLD_SPEED;
    }
    healer().startHeal();
}

// One pass covers 699 - 387 = 312 clip ms, so about 624 ms at half speed. The callback is
// registered again for the next pass.
void HealerAttackState::onLoop() {
    spriter::SpriterClip* clip = unit->unitView ? unit->unitView->spriter.get() : nullptr;
    if (clip == nullptr) {
        return;
    }
    clip->playback().position = START_MS;
    clip->update(0, true);
    clip->addCallback(this, &HealerAttackState::onLoop, engine::Ms(END_MS));
}

void HealerAttackState::onCastComplete() {
    // A dead healer must not be sent back to following.
    if (!unit->isDead()) {
        unit->changeState<FollowState>();
    }
}

}  // namespace game
