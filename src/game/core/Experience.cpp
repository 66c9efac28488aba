#include "game/core/Experience.h"

#include "game/core/Game.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/UnitProps.h"
#include "game/units/BaseUnit.h"

namespace game {

void Experience::setLevel(int value) {
    if (value != _level) {
        _level = value;
        levelUnlocked.dispatch();
    }
}

void Experience::addXp(int value) {
    // Survival parties keep their rank, and the meat stack never learns.
    if (Game::mode == GameMode::SURVIVAL ||
        (unit != nullptr && unit->props && unit->props->type == FollowerTypes::VUZE_DARIV)) {
        return;
    }
    currentXp += value;
    int reached = 0;
    while (reached < MAX_LEVEL && RANKS[reached + 1].startXp <= currentXp) {
        ++reached;
    }
    if (reached > _level) {
        setLevel(reached);
    }
}

}  // namespace game
