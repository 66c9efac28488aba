#include "EscapeCommands.h"

#include <algorithm>

#include "Driver.h"
#include "game/core/RiffwardenGame.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/DavuGhost.h"
#include "game/modes/EndlessManager.h"
#include "game/town/EndlessChunkSpawner.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"

namespace playtest {

namespace {

/// The running escape run's value, or null outside one.
template <class Read>
nlohmann::json ofRun(Read read) {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    if (match == nullptr || game::Game::mode != game::GameMode::ENDLESS) {
        return nullptr;
    }
    return nlohmann::json(read(*match));
}

}  // namespace

void addEscapeCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addField("distance", [] { return ofRun([](const auto&) { return game::EndlessManager::distance; }); });
    registry.addField("escapeLevel",
                      [] { return ofRun([](const auto&) { return game::EndlessManager::currentLevel(); }); });
    registry.addField("killedBy", []() -> nlohmann::json {
        const game::RiffwardenGame* match = game::RiffwardenGame::current();
        if (match == nullptr || game::Game::mode != game::GameMode::ENDLESS || !match->player ||
            !match->player->isDead()) {
            return nullptr;
        }
        return game::EndlessManager::killedByPit ? "pit" : game::EndlessManager::killedByHorde ? "horde" : "other";
    });
    registry.addField("endlessBest", []() -> nlohmann::json {
        const auto save = game::GameModel::currentSave();
        return save ? nlohmann::json(save->endlessHiScore()) : nlohmann::json(nullptr);
    });
    registry.addField("pits", [] {
        return ofRun([](const auto&) {
            const auto& spawner = game::EndlessManager::chunkSpawner;
            return spawner ? spawner->spawnedPits.size() : 0;
        });
    });
    registry.addField("pickups", [] {
        return ofRun(
            [](const auto&) { return game::TownManager::powerupList ? game::TownManager::powerupList->size() : 0; });
    });
    registry.addField("guestCaged", []() -> nlohmann::json {
        return game::GameModel::currentSave()
                   ? nlohmann::json(game::GameModel::isUnitCaged(game::FollowerTypes::DREAD_BACK))
                   : nlohmann::json(nullptr);
    });
    registry.addField("ghosts", [] {
        return ofRun([](const game::RiffwardenGame& match) {
            return std::count_if(match.entities().begin(), match.entities().end(), [](const auto& entity) {
                return dynamic_cast<const game::DavuGhost*>(entity.get()) != nullptr;
            });
        });
    });
    registry.addField("guestOnRoad",
                      [] { return ofRun([](const auto&) { return game::EndlessManager::dreadBackUnit != nullptr; }); });
}

}  // namespace playtest
