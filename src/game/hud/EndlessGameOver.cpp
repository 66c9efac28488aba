/*
 * Fills the shared game-over panel for an escape run: the constructor hands over its text keys,
 * event name and leaderboard, and the overrides read the run's distance and the saved best when
 * the panel asks.
 */
#include "game/hud/EndlessGameOver.h"

#include "engine/core/Numbers.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/EndlessManager.h"
#include "game/services/HighScores.h"

namespace game {

namespace {

int savedBest() {
    const auto save = GameModel::currentSave();
    return save ? save->endlessHiScore() : 0;
}

}  // namespace

EndlessGameOver::EndlessGameOver()
    : GameOverPanel({.name = "endlessGameOver",
                     .titleKey = "ENDLESS_TITLE",
                     .scoreCaptionKey = "BODYSPRAY_STATS_TITLE",
                     .tryAgainEvent = "GAME_ENDLESS_TRY_AGAIN",
                     .leaderboard = &HighScores::ENDLESS_SCORES}) {}

std::string EndlessGameOver::scoreText() const {
    return EndlessManager::formatDistance(EndlessManager::distance);
}

std::string EndlessGameOver::bestText() const {
    return EndlessManager::formatDistance(savedBest());
}

// Tests for equality, so the save must already hold this run's distance: 120 metres against a
// saved 100 gives false.
bool EndlessGameOver::isNewBest() const {
    // Distances are whole metres, so a run that ties the best is the best.
    return savedBest() == engine::toInt(EndlessManager::distance);
}

}  // namespace game
