#include "game/units/followers/VoodooTotemState.h"

#include "game/core/Physics.h"
#include "game/core/StateMachine.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/Voodoo.h"
#include "spriter/SpriterClip.h"

namespace game {

namespace {
constexpr double CONJURE_SPEED = 2;  // of the animation's own pace
}  // namespace

void VoodooTotemState::enter() {
    stateMachine->setLocked(true);
    if (view == nullptr || !view->spriter) {
        stateMachine->setLocked(false);
        stateMachine->goToPreviousState();
        return;
    }
    view->playAnimation("attack2", CONJURE_SPEED, false, 0, true);
    view->spriter->animationComplete.addOnce(this, &VoodooTotemState::onConjured);
}

void VoodooTotemState::onConjured(spriter::SpriterClip&) {
    // Only the conjuring's own end: a fall that cut it short has its own animation.
    if (!stateMachine->isCurrent(stateClass<VoodooTotemState>())) {
        return;
    }
    stateMachine->setLocked(false);
    stateMachine->goToPreviousState();
}

void VoodooTotemState::exit() {
    if (view != nullptr && view->spriter) {
        view->spriter->animationComplete.remove(this, &VoodooTotemState::onConjured);
    }
    if (auto* voodoo = dynamic_cast<Voodoo*>(unit)) {
        voodoo->addTotem();
    }
}

}  // namespace game
