#include "SpellCommands.h"

#include <algorithm>
#include <memory>

#include "Driver.h"
#include "game/core/Game.h"
#include "game/core/RiffwardenGame.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/followers/VoodooTotem.h"
#include "game/units/statuseffects/CurseStatusEffect.h"
#include "game/units/statuseffects/VoodooStatusEffect.h"

namespace playtest {

namespace {

/// How many of the match's enemies carry a running spell of that kind; none without a match.
template <class Effect>
nlohmann::json enemiesUnder() {
    if (game::RiffwardenGame::current() == nullptr || !game::TownManager::enemies) {
        return nullptr;
    }
    return std::ranges::count_if(*game::TownManager::enemies, [](const auto& entity) {
        const auto* unit = dynamic_cast<const game::BaseUnit*>(entity.get());
        return unit != nullptr && !unit->isDead() && std::ranges::any_of(unit->statusEffects, [](const auto& effect) {
                   return dynamic_cast<const Effect*>(effect.get()) != nullptr && !effect->isComplete();
               });
    });
}

}  // namespace

void addSpellCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addField("cursed", [] { return enemiesUnder<game::CurseStatusEffect>(); });
    registry.addField("hexed", [] { return enemiesUnder<game::VoodooStatusEffect>(); });
    registry.addField("zombies", []() -> nlohmann::json {
        if (game::RiffwardenGame::current() == nullptr || !game::TownManager::zombies) {
            return nullptr;
        }
        return game::TownManager::zombies->size();
    });
    registry.addField("totems", []() -> nlohmann::json {
        if (game::RiffwardenGame::current() == nullptr || game::Game::game == nullptr) {
            return nullptr;
        }
        return std::ranges::count_if(game::Game::game->entities(), [](const auto& entity) {
            return dynamic_cast<const game::VoodooTotem*>(entity.get()) != nullptr && !entity->isDestroyed();
        });
    });
    registry.addField("partyLevel", []() -> nlohmann::json {
        if (game::RiffwardenGame::current() == nullptr || !game::TownManager::followers ||
            game::TownManager::followers->empty()) {
            return nullptr;
        }
        const auto* unit = dynamic_cast<const game::BaseUnit*>(game::TownManager::followers->back().get());
        return unit != nullptr ? nlohmann::json(unit->level) : nlohmann::json(nullptr);
    });
}

}  // namespace playtest
