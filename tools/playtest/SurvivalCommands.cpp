/*
 * Registers named readings of a survival match with the driver's registry, so that a script can
 * ask for them. The lambdas capture nothing and look up the current match, save or panel anew at
 * each reading, so they can be registered before a match exists and stay usable after it ends.
 * Where the match, save or display object behind a reading is absent, the answer is JSON null,
 * which a script can tell from a real zero.
 */
#include "SurvivalCommands.h"

#include "Driver.h"
#include "game/core/RiffwardenGame.h"
#include "game/hud/GameHud.h"
#include "game/hud/SurvivalBoard.h"
#include "game/hud/SurvivalGameOver.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/SurvivalManager.h"
#include "game/units/hero/Player.h"

namespace playtest {

namespace {

// Both tests are needed: the mode is static, so on its own it does not show that a match runs.
bool inSurvival() {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    return match != nullptr && game::Game::mode == game::GameMode::SURVIVAL;
}

/// The reading in a survival match, null elsewhere.
template <class Read>
nlohmann::json ofSurvival(Read read) {
    // The read runs only after the test, so it may use the match without a null check, as
    // survivalParty does.
    return inSurvival() ? nlohmann::json(read()) : nlohmann::json(nullptr);
}

// Borrowed from the match's smart pointer: use it within one reading and do not keep it.
const game::GameHud* hud() {
    const game::RiffwardenGame* match = game::RiffwardenGame::current();
    return match != nullptr ? match->hud.get() : nullptr;
}

}  // namespace

void addSurvivalCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addField("survivalTime", [] { return ofSurvival([] { return game::SurvivalManager::time(); }); });
    registry.addField("survivalBosses",
                      [] { return ofSurvival([] { return game::SurvivalManager::currentLevel(); }); });
    registry.addField("survivalBacon", [] { return ofSurvival([] { return game::SurvivalManager::baconCount(); }); });
    registry.addField("survivalFollowersSent",
                      [] { return ofSurvival([] { return game::SurvivalManager::followerCount(); }); });
    // The followers fetched, who fight beside the hero.
    registry.addField("survivalParty", [] {
        return ofSurvival([] {
            const auto* match = game::RiffwardenGame::current();
            // A match without a hero gives 0, not null.
            return match->player ? match->player->followers.size() : 0;
        });
    });
    registry.addField("survivalEnemyCap",
                      [] { return ofSurvival([] { return game::SurvivalManager::baseEnemyCap(); }); });
    // The best comes from the save and not from the match, so this answers outside survival too,
    // as long as there is a save.
    registry.addField("survivalBest", []() -> nlohmann::json {
        const auto& save = game::GameModel::currentSave();
        return save ? nlohmann::json(save->survivalHiScore()) : nlohmann::json(nullptr);
    });
    // What the board and the end panel show.
    registry.addField("survivalBoardTime", []() -> nlohmann::json {
        // The cast gives null when the HUD holds another kind of scoreboard, and the field is null
        // then.
        const auto* board =
            hud() != nullptr ? dynamic_cast<const game::SurvivalBoard*>(hud()->scoreboard.get()) : nullptr;
        return board != nullptr ? nlohmann::json(board->timeText().text()) : nlohmann::json(nullptr);
    });
    registry.addField("survivalBoardBest", []() -> nlohmann::json {
        const auto* board =
            hud() != nullptr ? dynamic_cast<const game::SurvivalBoard*>(hud()->scoreboard.get()) : nullptr;
        return board != nullptr ? nlohmann::json(board->highScoreText().text()) : nlohmann::json(nullptr);
    });
    registry.addField("survivalPanelTime", []() -> nlohmann::json {
        const auto* panel = hud() != nullptr ? hud()->survivalGameOver.get() : nullptr;
        // A panel without a parent is built but not on display, so it reads as null, just as a
        // missing one does.
        return panel != nullptr && panel->parent() != nullptr ? nlohmann::json(panel->score().text())
                                                              : nlohmann::json(nullptr);
    });
    registry.addField("survivalPanelBest", []() -> nlohmann::json {
        const auto* panel = hud() != nullptr ? hud()->survivalGameOver.get() : nullptr;
        return panel != nullptr && panel->parent() != nullptr ? nlohmann::json(panel->best().text())
                                                              : nlohmann::json(nullptr);
    });
    // Has three answers: null while the panel is off the display, otherwise true or false as the
    // flag is visible or not.
    registry.addField("survivalNewBest", []() -> nlohmann::json {
        const auto* panel = hud() != nullptr ? hud()->survivalGameOver.get() : nullptr;
        return panel != nullptr && panel->parent() != nullptr ? nlohmann::json(panel->newBestFlag().visible())
                                                              : nlohmann::json(nullptr);
    });
}

}  // namespace playtest
