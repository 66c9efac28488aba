#include "game/units/enemies/EnemyTown.h"

#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"

namespace game::EnemyTown {

std::shared_ptr<Entity> townCenter() {
    return TownManager::buildings ? TownManager::buildings->townCenter : nullptr;
}

bool isFountainDead() {
    return !TownManager::buildings || TownManager::buildings->isFountainDead();
}

double topBarHeight() {
    return 0;
}

}  // namespace game::EnemyTown
