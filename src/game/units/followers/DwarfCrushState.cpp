#include "game/units/followers/DwarfCrushState.h"

#include "game/core/StateMachine.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/Dwarf.h"
#include "spriter/SpriterClip.h"

namespace game {

void DwarfCrushState::enter() {
    stateMachine->setLocked(true);
    if (view == nullptr || !view->spriter) {
        stateMachine->setLocked(false);
        stateMachine->goToPreviousState();
        return;
    }
    // A throw that was winding up is dropped: the hammer goes into the ground instead.
    view->spriter->clearCallbacks();
    view->playAnimation("attack2", 1, false, 0, true);
    view->spriter->animationComplete.addOnce(this, &DwarfCrushState::onAttackComplete);
    view->spriter->addCallback(this, &DwarfCrushState::onImpact, engine::Ms(IMPACT_TIME));
}

void DwarfCrushState::onImpact() {
    // Only the smash's own blow: a fall that cut it short has its own animation.
    if (!stateMachine->isCurrent(stateClass<DwarfCrushState>())) {
        return;
    }
    if (auto* dwarf = dynamic_cast<Dwarf*>(unit)) {
        dwarf->crush();
    }
}

void DwarfCrushState::onAttackComplete() {
    if (!stateMachine->isCurrent(stateClass<DwarfCrushState>())) {
        return;
    }
    stateMachine->setLocked(false);
    stateMachine->goToPreviousState();
}

}  // namespace game
