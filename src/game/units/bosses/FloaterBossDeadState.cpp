/*
 * Puts the uncurling clip before the shared boss death: `enter` locks the state machine, brakes
 * the floater and waits for the clip's end, which starts the death flash.
 */
#include "game/units/bosses/FloaterBossDeadState.h"

#include "game/core/Physics.h"
#include "game/core/StateMachine.h"
#include "game/units/BaseUnitView.h"
#include "game/units/bosses/FloaterBoss.h"
#include "spriter/SpriterClip.h"

namespace game {

void FloaterBossDeadState::enter() {
    stateMachine->setLocked(true);
    static_cast<FloaterBoss&>(*unit).showOrbPiece(true);
    if (unit->physics) {
        unit->physics->drag = DEATH_DRAG;
    }
    if (view != nullptr) {
        view->playAnimation("orbModeOff", 1, false, 0, true);
    }
    if (view != nullptr && view->spriter) {
        view->spriter->animationComplete.addOnce(this, &FloaterBossDeadState::onOrbOff);
    } else {
        // Without a clip no end would be signalled, so the death goes on at once.
        startDeathFlash();
    }
}

void FloaterBossDeadState::onOrbOff() {
    startDeathFlash();
}

}  // namespace game
