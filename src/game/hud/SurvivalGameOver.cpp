/*
 * Supplies the shared end panel with the survival run's time and the saved best; both are read
 * afresh at each call, so SurvivalManager must still hold the finished run's time.
 */
#include "game/hud/SurvivalGameOver.h"

#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/SurvivalManager.h"
#include "game/services/HighScores.h"
#include "hearth/TimeFormat.h"

namespace game {

namespace {

double savedBest() {
    const auto& save = GameModel::currentSave();
    return save ? save->survivalHiScore() : 0;
}

}  // namespace

SurvivalGameOver::SurvivalGameOver()
    : GameOverPanel({.name = "survivalGameOver",
                     .titleKey = "SURVIVAL_TITLE",
                     .scoreCaptionKey = "TIME",
                     .tryAgainEvent = "GAME_SURVIVAL_TRY_AGAIN",
                     .leaderboard = &HighScores::SURVIVAL_SCORES}) {}

std::string SurvivalGameOver::scoreText() const {
    return hearth::TimeFormat::format(SurvivalManager::time());
}

std::string SurvivalGameOver::bestText() const {
    return hearth::TimeFormat::format(savedBest());
}

// Tests for equality, so the run's time must be saved as the best before this is asked; merely
// tying the old best counts too.
bool SurvivalGameOver::isNewBest() const {
    return savedBest() == SurvivalManager::time();
}

}  // namespace game
