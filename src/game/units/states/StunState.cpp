/*
 * Holds a unit in its idle animation behind a locked machine until a delayed call to endStun
 * unlocks it and resumes the chase. That pending call is the state's only clock, so resetting,
 * leaving and releasing all cancel it.
 */
#include "game/units/states/StunState.h"

#include "game/core/Game.h"
#include "game/core/StateMachine.h"
#include "game/effects/ImageClip.h"
#include "game/hud/HealthBar.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "hearth/Delay.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* STARS = "inGame/dizzy";
}  // namespace

void StunState::enter() {
    if (view != nullptr) {
        if (!stars) {
            stars = engine::make<ImageClip>(hearth::Textures::getTextures(STARS), STARS_FPS);
            stars->setScale(STARS_SCALE);
        }
        if (view->healthBar) {
            // Half the clip's size is taken off to centre it on the bar's position: 60 wide at x
            // 200, it starts at 170.
            stars->setPosition(view->healthBar->x() - stars->width() * 0.5,
                               view->healthBar->y() - stars->height() * 0.5);
        }
        if (view->layer) {
            view->layer->addChild(stars);
        }
        stars->play();
    }
    hearth::Delay::call(this, &StunState::endStun, unit->stunDuration);
    if (view != nullptr && view->spriter) {
        // An attack in progress never lands.
        view->spriter->animationComplete.removeAll();
        view->spriter->clearCallbacks();
    }
    stateMachine->setLocked(true);
    unit->idle(true);
}

void StunState::update(double) {
    // The stars spin on the wall clock, like every display animation.
    if (stars) {
        stars->update(Game::timeDelta);
    }
}

void StunState::resetStun() {
    // Without this the earlier count would still run out and end the longer stun too soon.
    hearth::Delay::remove(this, &StunState::endStun);
    hearth::Delay::call(this, &StunState::endStun, unit->stunDuration);
}

void StunState::endStun() {
    if (unit->state) {
        // The lock enter set has to come off before the change of state.
        unit->state->setLocked(false);
        unit->changeState(unit->chaseState);
    }
}

void StunState::exit() {
    if (view != nullptr && view->spriter) {
        view->spriter->playback().playbackSpeed = 1;
    }
    if (stars) {
        stars->stop();
        // Off the layer but not destroyed, so the next stun can reuse the clip.
        stars->removeFromParent();
    }
    hearth::Delay::remove(this, &StunState::endStun);
}

void StunState::releaseReferences() {
    UnitState::releaseReferences();
    // Covers a release without an exit, after which the delay would call into a dead state.
    hearth::Delay::remove(this, &StunState::endStun);
    if (stars) {
        stars->destroy();
        stars.reset();
    }
}

}  // namespace game
