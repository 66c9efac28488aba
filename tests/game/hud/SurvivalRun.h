#pragma once
// Sets the clock and the boss meter of a survival run, for the panels that read them.

#include "game/modes/SurvivalManager.h"

namespace game {

class SurvivalRun {
public:
    static void set(double seconds, double bossProgress = 0) {
        SurvivalManager::_time = seconds;
        SurvivalManager::_bossProgress = bossProgress;
    }
};

}  // namespace game
