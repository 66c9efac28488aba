/*
 * Counts the gifts that are out and calls the drop function once the match clock passes the next
 * drop time; each pickup reported through decrement frees a place and restarts the wait.
 */
#include "game/town/PowerupTimer.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/Game.h"

namespace game {

PowerupTimer::PowerupTimer(std::function<void()> dropFunction, double dropInterval, int maxDrops)
    : interval(dropInterval),
      _drop(std::move(dropFunction)),
      _maxDrops(maxDrops),
      _nextDrop(Game::time + dropInterval * (0.5 + 0.5 * engine::random().next())) {}

void PowerupTimer::update() {
    if (interval <= 0 || !_drop || Game::time <= _nextDrop || _dropsOut >= _maxDrops) {
        return;
    }
    ++_dropsOut;
    // A copy runs: the drop may end the timer's owner.
    auto drop = _drop;
    drop();
}

void PowerupTimer::decrement() {
    // Clamped at zero, so a surplus call cannot open more room than `_maxDrops`.
    _dropsOut = std::max(0, _dropsOut - 1);
    if (_dropsOut < _maxDrops) {
        _nextDrop = Game::time + interval;
    }
}

}  // namespace game
