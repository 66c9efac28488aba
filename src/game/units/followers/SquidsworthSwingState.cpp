/*
 * Plays one attack as a locked state: entering it starts the clip and hooks one callback at the
 * blow time and one at the clip's end. Both act only while this state is still the current one, so
 * a swing that was broken off neither deals damage nor moves the machine on.
 */
#include "game/units/followers/SquidsworthSwingState.h"

#include "game/core/StateMachine.h"
#include "game/units/BaseUnitView.h"
#include "game/units/followers/Squidsworth.h"
#include "spriter/SpriterClip.h"

namespace game {

void SquidsworthSwingState::enter() {
    stateMachine->setLocked(true);
    // Without a clip neither callback could come to lift the lock, so it is lifted here and the
    // state is left at once.
    if (view == nullptr || !view->spriter) {
        stateMachine->setLocked(false);
        stateMachine->goToPreviousState();
        return;
    }
    view->playAnimation("attack");
    view->spriter->animationComplete.addOnce(this, &SquidsworthSwingState::onAttackComplete);
    view->spriter->addCallback(this, &SquidsworthSwingState::onSwing, engine::Ms(BLOW_TIME));
}

bool SquidsworthSwingState::swinging() const {
    return stateMachine != nullptr && stateMachine->isCurrent(stateClass<SquidsworthSwingState>());
}

void SquidsworthSwingState::onSwing() {
    // A fall in mid-swing has its own animation: no blow lands from the ground.
    auto* squid = dynamic_cast<Squidsworth*>(unit);
    if (squid != nullptr && swinging()) {
        squid->doSwingDamage();
    }
}

void SquidsworthSwingState::onAttackComplete(spriter::SpriterClip&) {
    if (!swinging()) {
        return;
    }
    stateMachine->setLocked(false);
    stateMachine->goToPreviousState();
}

}  // namespace game
