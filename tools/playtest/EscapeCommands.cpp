/*
 * Lets a script watch an escape run and put the hero into a pit. Most fields go through ofRun,
 * which answers null outside a run, so a script can tell "no run" from zero. The leap and the
 * pitsInReach field share one reach test: when the field is above 0, `escape leap` has a pit to
 * choose. Fields about the save work without a run and are null only when there is no save.
 */
#include "EscapeCommands.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    // The managers' values are static and could be read in another mode too, so the mode is
    // checked before they are reported as a run's.
    if (match == nullptr || game::Game::mode != game::GameMode::ENDLESS) {
        return nullptr;
    }
    return nlohmann::json(read(*match));
}

/// Where the hero's body stands when his feet are in the middle of the pit.
engine::Point leapTo(const game::Player& hero, const game::EndlessPit& pit) {
    const game::Body& feet = *hero.footHitBox;
    // The foot box is an offset from the body's corner. With the pit's middle at x 400 and feet at
    // offset 10, 20 wide, the body goes to 380, and the feet's middle is then 380 + 10 + 10 = 400.
    return {pit.body->midX() - feet.x - feet.width / 2, pit.body->midY() - feet.y - feet.height / 2};
}

/// The pits on the road that the hero can leap into: his body there lies within his field, which would pull him
/// back out of any other.
std::vector<const game::EndlessPit*> pitsInReach(const game::Player& hero) {
    // The pointers are borrowed from the spawner's list, so use them at once and do not keep them
    // across frames.
    std::vector<const game::EndlessPit*> pits;
    const auto& spawner = game::EndlessManager::chunkSpawner;
    if (!spawner) {
        return pits;
    }
    const engine::Rect& field = game::TownManager::innerBounds;
    const game::Body& body = *hero.body;
    for (const auto& pit : spawner->spawnedPits) {
        if (!pit || !pit->body || pit->isDestroyed()) {
            continue;
        }
        // Tests the place where the body would stand, not the pit itself: a pit may lie partly
        // outside the field and still count.
        const engine::Point at = leapTo(hero, *pit);
        // The body's corner is what is tested, hence its size is taken off the far edges: with the
        // right edge at 1000 and a body 40 wide, x may be at most 960.
        if (at.x >= field.x && at.x <= field.right() - body.width && at.y >= field.y &&
            at.y <= field.bottom() - body.height) {
            pits.push_back(pit.get());
        }
    }
    return pits;
}

}  // namespace

void addEscapeCommands(Driver& driver) {
    Registry& registry = driver.registry();
    // `escape leap`: the hero stands with his feet in the middle of the nearest empty pit that he can stand in, one
    // whose middle lies within his field; one with a goblin or imp on it only when none is empty.
    registry.addCommand("escape", [](const Args& args) {
        if (args.size() != 1 || args[0] != "leap") {
            return false;
        }
        const auto* match = game::RiffwardenGame::current();
        // Checked up front because the search below dereferences the player and his foot box.
        if (match == nullptr || game::Game::mode != game::GameMode::ENDLESS || !game::EndlessManager::chunkSpawner ||
            !match->player || !match->player->footHitBox) {
            throw Failure("escape leap: no escape run");
        }
        game::Body& hero = *match->player->body;
        const game::EndlessPit* nearest = nullptr;
        auto better = [&hero](const game::EndlessPit& pit, const game::EndlessPit* than) {
            if (than == nullptr) {
                return true;
            }
            // Emptiness outranks distance: an empty pit 200 away beats an occupied one 30 away.
            // Distance decides only between two of the same kind.
            if ((pit.enemy == nullptr) != (than->enemy == nullptr)) {
                return pit.enemy == nullptr;
            }
            // Only the horizontal distance counts, and on a tie the pit found earlier stays.
            return std::abs(pit.body->midX() - hero.midX()) < std::abs(than->body->midX() - hero.midX());
        };
        for (const auto& pit : pitsInReach(*match->player)) {
            if (better(*pit, nearest)) {
                nearest = pit;
            }
        }
        if (nearest == nullptr) {
            throw Failure("escape leap: no pit within the hero's reach");
        }
        const engine::Point at = leapTo(*match->player, *nearest);
        // Sets the position directly and runs no frame, so the game reacts only once a later line
        // lets time pass.
        hero.position(at.x, at.y);
        return true;
    });
    registry.addField("pitsInReach", [] {
        return ofRun([](const game::RiffwardenGame& match) {
            // Without a hero or his foot box the count is 0 rather than null, so `until
            // pitsInReach > 0` can go on waiting within a run.
            return match.player && match.player->footHitBox ? pitsInReach(*match.player).size() : 0;
        });
    });
    registry.addField("distance", [] { return ofRun([](const auto&) { return game::EndlessManager::distance; }); });
    registry.addField("escapeLevel",
                      [] { return ofRun([](const auto&) { return game::EndlessManager::currentLevel(); }); });
    // Does not use ofRun, since it must also be null inside a run while the hero lives.
    registry.addField("killedBy", []() -> nlohmann::json {
        const game::RiffwardenGame* match = game::RiffwardenGame::current();
        if (match == nullptr || game::Game::mode != game::GameMode::ENDLESS || !match->player ||
            !match->player->isDead()) {
            return nullptr;
        }
        // The pit is asked first, so it wins if both flags are set.
        return game::EndlessManager::killedByPit ? "pit" : game::EndlessManager::killedByHorde ? "horde" : "other";
    });
    registry.addField("endlessBest", []() -> nlohmann::json {
        // Read from the save, so it can be checked before a run starts or after it has ended.
        const auto save = game::GameModel::currentSave();
        return save ? nlohmann::json(save->endlessHiScore()) : nlohmann::json(nullptr);
    });
    registry.addField("pits", [] {
        return ofRun([](const auto&) {
            const auto& spawner = game::EndlessManager::chunkSpawner;
            // Counts the spawner's whole list, including entries that pitsInReach passes over, so
            // it can be larger than that field.
            return spawner ? spawner->spawnedPits.size() : 0;
        });
    });
    registry.addField("pickups", [] {
        return ofRun(
            [](const auto&) { return game::TownManager::powerupList ? game::TownManager::powerupList->size() : 0; });
    });
    registry.addField("guestCaged", []() -> nlohmann::json {
        // Asks about the cage only when a save exists; null keeps "no save" apart from "not
        // caged".
        return game::GameModel::currentSave()
                   ? nlohmann::json(game::GameModel::isUnitCaged(game::FollowerTypes::DREAD_BACK))
                   : nlohmann::json(nullptr);
    });
    registry.addField("ghosts", [] {
        return ofRun([](const game::RiffwardenGame& match) {
            // Ghosts have no list of their own here, so the match's entities are searched by type;
            // a null entity is not counted.
            return std::count_if(match.entities().begin(), match.entities().end(), [](const auto& entity) {
                return dynamic_cast<const game::DavuGhost*>(entity.get()) != nullptr;
            });
        });
    });
    // Tells whether the manager holds a guest unit at the moment, independently of the cage
    // recorded in the save.
    registry.addField("guestOnRoad",
                      [] { return ofRun([](const auto&) { return game::EndlessManager::dreadBackUnit != nullptr; }); });
}

}  // namespace playtest
