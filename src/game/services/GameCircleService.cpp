/*
 * Forwards score and achievement requests to the plug-in, and turns its two submission notices
 * into postScoreComplete and postAchievementComplete. _client is null until init copies _supported
 * into it, and each request tests it, so calls made before init are dropped.
 */
#include "game/services/GameCircleService.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/services/ScoreMath.h"

namespace game {

GameCircleService::GameCircleService(std::shared_ptr<IGameCirclePlugin> plugin)
    : _supported(std::move(plugin)), _owner(engine::make<engine::Object>()) {}

void GameCircleService::init() {
    if (!_supported) {
        return;
    }
    _client = _supported;
    const engine::Object* owner = _owner.get();
    _client->ready.add(owner, [] { engine::log("[GameCircle] Service Ready :D"); });
    _client->notReady.add(owner, [] { engine::log("[GameCircle] Service NOT Ready :("); });
    _client->scoreSubmitted.add(owner, [this] { postScoreComplete.dispatch(); });
    _client->achievementSubmitted.add(owner, [this] { postAchievementComplete.dispatch(); });
    // Started last, so that a notice sent while the client starts already finds its listeners.
    _client->start({"Achievements", "Leaderboards"});
}

void GameCircleService::postScore(double score, const std::string& category, bool) {
    if (_client) {
        // The fraction is cut off towards zero, not rounded: 12.9 is sent as 12 and -12.9 as -12.
        _client->submitScore(category, static_cast<std::int64_t>(std::trunc(score)));
    }
}

void GameCircleService::showLeaderboard(const std::string& category, bool) {
    if (_client) {
        _client->showLeaderboard(category);
    }
}

void GameCircleService::showAchievements() {
    if (_client) {
        _client->showAchievements();
    }
}

void GameCircleService::postAchievement(const std::string& id, double percentage) {
    if (_client) {
        _client->submitAchievement(id, scores::percentOf(percentage));
    }
}

void GameCircleService::resetAchievements() {
    if (_client) {
        _client->resetAchievements();
    }
}

}  // namespace game
