/*
 * Each update() compares game time with one stored due moment; once past it, the eyes close at
 * once, and the remaining steps are queued as delayed calls to the same two private methods.
 * destroy() removes those queued calls before it drops both functions.
 */
#include "game/effects/EyeBlinker.h"

#include "engine/core/Random.h"
#include "game/core/Game.h"
#include "hearth/Delay.h"

namespace game {

namespace {
constexpr double LEAST_GAP = 1500;  // game ms between blinks
constexpr double EXTRA_GAP = 3500;  // game ms, at most, on top
constexpr double OPEN_AFTER = 100;  // game ms
constexpr double DOUBLE_CHANCE = 0.3;
constexpr double SECOND_CLOSE = 150;  // game ms after the first closing
constexpr double SECOND_OPEN = 250;
}  // namespace

EyeBlinker::EyeBlinker(Eyes closeEyes, Eyes openEyes)
    : _closeEyes(std::move(closeEyes)), _openEyes(std::move(openEyes)) {}

void EyeBlinker::init() {
    engine::Object::init();
    scheduleNext();
}

void EyeBlinker::scheduleNext() {
    // A draw of 0.5 gives a gap of 3250 ms. Even the shortest, 1500 ms, outlasts a double blink's
    // 250 ms, so two blinks don't interleave.
    _nextBlink = Game::time + LEAST_GAP + EXTRA_GAP * engine::random().next();
}

void EyeBlinker::update() {
    if (isDestroyed() || Game::time <= _nextBlink) {
        return;
    }
    closeEyes();
    hearth::Delay::call(this, &EyeBlinker::openEyes, OPEN_AFTER);
    if (engine::random().next() < DOUBLE_CHANCE) {
        hearth::Delay::call(this, &EyeBlinker::closeEyes, SECOND_CLOSE);
        hearth::Delay::call(this, &EyeBlinker::openEyes, SECOND_OPEN);
    }
    scheduleNext();
}

void EyeBlinker::closeEyes() {
    if (_closeEyes) {
        // A copy runs because the function may lead to destroy(), which clears the member.
        Eyes run = _closeEyes;
        run();
    }
}

void EyeBlinker::openEyes() {
    if (_openEyes) {
        Eyes run = _openEyes;
        run();
    }
}

void EyeBlinker::destroy() {
    engine::Object::destroy();
    hearth::Delay::remove(this, &EyeBlinker::closeEyes);
    hearth::Delay::remove(this, &EyeBlinker::openEyes);
    _closeEyes = nullptr;
    _openEyes = nullptr;
}

}  // namespace game
