/*
 * Runs one attack as a chain of clip callbacks. Entering starts the clip and books the aim, the
 * shot and the end of the animation; until they fire, the updates just hold the unit still. The
 * aim passes from one callback to the next through shotAngle, so AIM_TIME must stay below the
 * view's attackAnimDelay.
 */
#include "game/units/enemies/BeholderAttackState.h"

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/model/GameMode.h"
#include "game/units/BaseUnit.h"
#include "game/units/BaseUnitView.h"
#include "game/units/hero/Player.h"

namespace game {

void BeholderAttackState::enter() {
    // NaN stands for no aim: the shot is passed it if the hero or either body is missing when the
    // aim is due.
    shotAngle = engine::NaN;
    unit->faceAttackTarget();
    // Without a clip no callback would ever end the attack, so the unit moves on at once.
    if (view == nullptr || !view->spriter) {
        unit->startMoving();
        return;
    }
    view->playAnimation("attack", 1, false);
    view->spriter->animationComplete.addOnce(this, &BeholderAttackState::onAnimationComplete);
    view->spriter->addCallback(this, &BeholderAttackState::onEyesClosed, engine::Ms(AIM_TIME));
    view->spriter->addCallback(this, &BeholderAttackState::onAttack, engine::Ms(view->attackAnimDelay));
}

void BeholderAttackState::update(double) {
    unit->physics->vx = 0;
    unit->physics->vy = 0;
    if (Game::mode == GameMode::ENDLESS) {
        Camera::lockToRight(*unit);
    }
}

void BeholderAttackState::exit() {
    if (view != nullptr && view->spriter) {
        view->spriter->clearCallbacks();
        view->spriter->animationComplete.remove(this, &BeholderAttackState::onAnimationComplete);
    }
}

void BeholderAttackState::onEyesClosed() {
    // The aim is always at the hero, whoever it meant to strike.
    const std::shared_ptr<Player>& hero = unit->player();
    if (!hero || !hero->body || !unit->body) {
        return;
    }
    const Body& own = *unit->body;
    shotAngle = own.getAngleToPoint(hero->body->midX() - own.midX(), hero->body->midY() - own.midY());
}

void BeholderAttackState::onAttack() {
    unit->attack(false, shotAngle);
}

void BeholderAttackState::onAnimationComplete() {
    unit->startMoving();
}

}  // namespace game
