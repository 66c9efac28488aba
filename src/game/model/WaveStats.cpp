/*
 * Starts a match's counters afresh, with equal start and end times; startGold keeps its value.
 */
#include "game/model/WaveStats.h"

#include "engine/core/Clock.h"

namespace game {

void WaveStats::reset() {
    gameStartTime = gameEndTime = engine::clock().now().count();
    unitsKilled = 0;
    enemiesKilled = 0;
    goldCollected = 0;
    unsavedGold = 0;
    hitCount = 0;
    pauseTime = 0;
    summons.clear();
}

}  // namespace game
