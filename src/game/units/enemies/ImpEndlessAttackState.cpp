/*
 * Replaces the volley's timing and aim for the escape run, leaving the queue, throb and ending to
 * the base state. The direction is chosen as each shot leaves, from where the imp is then.
 */
#include "game/units/enemies/ImpEndlessAttackState.h"

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/units/enemies/Imp.h"

namespace game {

namespace {
// Shares of the stage's height: in these bands an imp shoots up, elsewhere down.
constexpr double UP_BAND_TOP = 0.25;
constexpr double UP_BAND_BOTTOM = 0.5;
constexpr double LOW_BAND = 0.75;
}  // namespace

void ImpEndlessAttackState::enter() {
    ImpAttackState::enter();
    // Overwrites the base wind-up, so it must follow the base call.
    attackTime = Game::time + imp().attackDelay;
}

void ImpEndlessAttackState::startVolley() {
    const double now = Game::time;
    attackTimes = {now + 1, now + SECOND_SHOT, now + THIRD_SHOT};
    endAttackTime = now + VOLLEY_TIME;
}

void ImpEndlessAttackState::releaseShot() {
    auto shooter = liveImp();
    if (!shooter) {
        return;
    }
    shooter->shootVertical(shootsUp(shooter->body->midY(), Game::height));
}

bool ImpEndlessAttackState::shootsUp(double middleY, double stageHeight) {
    // On a stage 1000 tall, 300 and 800 shoot up, while 200, 500, 600 and 750 shoot down.
    return (middleY > UP_BAND_TOP * stageHeight && middleY < UP_BAND_BOTTOM * stageHeight) ||
           middleY > LOW_BAND * stageHeight;
}

}  // namespace game
