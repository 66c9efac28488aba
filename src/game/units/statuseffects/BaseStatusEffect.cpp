/*
 * Each frame tests whether the effect is over and calls stop(), which leads to destroy(), where
 * the unit is let go before the listeners hear of it.
 */
#include "game/units/statuseffects/BaseStatusEffect.h"

#include "game/core/Game.h"
#include "game/units/BaseUnit.h"

namespace game {

BaseStatusEffect::BaseStatusEffect(std::shared_ptr<BaseUnit> target, int duration)
    : endTime(Game::time + duration), target(std::move(target)) {}

void BaseStatusEffect::update() {
    if (!target) {
        destroy();
        return;
    }
    // isEnding keeps a stop() that waits for fading particles from running again each frame; at
    // exactly endTime the effect still runs.
    if ((Game::time > endTime || target->isDead()) && !isEnding) {
        stop();
        isEnding = true;
    }
}

void BaseStatusEffect::stop() {
    destroy();
}

void BaseStatusEffect::destroy() {
    engine::Object::destroy();
    target.reset();
    _isComplete = true;
    ended.dispatch(*this);
    ended.removeAll();
}

}  // namespace game
