/*
 * Looks up the town's centre and the HUD's top bar for the enemy states, with a fallback for when
 * either does not exist.
 */
#include "game/units/enemies/EnemyTown.h"

#include "game/hud/GameHud.h"
#include "game/hud/SoloButtons.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"

namespace game::EnemyTown {

std::shared_ptr<Entity> townCenter() {
    return TownManager::buildings ? TownManager::buildings->townCenter : nullptr;
}

bool isFountainDead() {
    // No buildings counts as a dead fountain, which makes EnemyMoveState idle its units.
    return !TownManager::buildings || TownManager::buildings->isFountainDead();
}

double topBarHeight() {
    const GameHud* hud = GameHud::instance();
    return hud != nullptr && hud->soloButtons ? hud->soloButtons->topBarHeight() : 0;
}

}  // namespace game::EnemyTown
