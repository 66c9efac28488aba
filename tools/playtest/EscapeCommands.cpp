#include "EscapeCommands.h"

#include <algorithm>
#include <cmath>

#include "Driver.h"
#include "game/core/Body.h"
#include "game/core/RiffwardenGame.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/DavuGhost.h"
#include "game/modes/EndlessManager.h"
#include "game/town/EndlessChunkSpawner.h"
#include "game/town/EndlessPit.h"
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
    // `escape leap`: the hero stands with his feet in the middle of the nearest empty pit on the road.
    registry.addCommand("escape", [](const Args& args) {
        if (args.size() != 1 || args[0] != "leap") {
            return false;
        }
        const auto* match = game::RiffwardenGame::current();
        const auto& spawner = game::EndlessManager::chunkSpawner;
        if (match == nullptr || game::Game::mode != game::GameMode::ENDLESS || !spawner || !match->player ||
            !match->player->footHitBox) {
            throw Failure("escape leap: no escape run");
        }
        game::Body& hero = *match->player->body;
        const game::Body& feet = *match->player->footHitBox;
        // Of the pits still on the road, the nearest empty one; one with a goblin or imp on it only when none is.
        const game::EndlessPit* nearest = nullptr;
        auto better = [&hero](const game::EndlessPit& pit, const game::EndlessPit* than) {
            if (than == nullptr) {
                return true;
            }
            if ((pit.enemy == nullptr) != (than->enemy == nullptr)) {
                return pit.enemy == nullptr;
            }
            return std::abs(pit.body->midX() - hero.midX()) < std::abs(than->body->midX() - hero.midX());
        };
        for (const auto& pit : spawner->spawnedPits) {
            if (pit && pit->body && !pit->isDestroyed() && better(*pit, nearest)) {
                nearest = pit.get();
            }
        }
        if (nearest == nullptr) {
            throw Failure("escape leap: no pit on the road");
        }
        hero.position(nearest->body->midX() - feet.x - feet.width / 2,
                      nearest->body->midY() - feet.y - feet.height / 2);
        return true;
    });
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
