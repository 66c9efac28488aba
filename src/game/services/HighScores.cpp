/*
 * Picks the score service that fits the device, holds it in a static, and passes calls on to it
 * behind a guard that logs exceptions. `init` settles the board ids first, then swaps the service
 * and starts it. Friends' scores travel the other way, from the service's signal through one relay
 * listener to the class's own signal, so a listener need not know which service is in place.
 */
#include "game/services/HighScores.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/services/ServiceGuard.h"
#include "hearth/device/DeviceUtils.h"

namespace game {

namespace {
constexpr const char* TAG = "HighScores";
}  // namespace

void HighScores::init(const std::string& deviceName, std::shared_ptr<IHighScoreService> service,
                      const GooglePlayBoards& googlePlay) {
    if (deviceName == "Amazon" || deviceName == "Steam") {
        SURVIVAL_SCORES = "survival";
        ENDLESS_SCORES = "endless";
        DAY2_SCORES = "day2";
        DAY2_INSANE_SCORES = "day2Insane";
    } else if (deviceName == "Android") {
        for (auto [board, id] :
             {std::pair{&SURVIVAL_SCORES, &googlePlay.survival}, std::pair{&ENDLESS_SCORES, &googlePlay.endless},
              std::pair{&DAY2_SCORES, &googlePlay.day2}, std::pair{&DAY2_INSANE_SCORES, &googlePlay.day2Insane}}) {
            // An empty id leaves the board as it is: with only `survival` set, the other three
            // keep their present values.
            if (!id->empty()) {
                *board = *id;
            }
        }
    }
    // The old service may live on through another shared pointer, so its relay is taken off before
    // the swap. Clearing the flag below lets `loadFriendsScores` attach to the new one.
    if (_service && _relayAttached) {
        _service->friendsScoresLoaded.removeOwner(engine::application());
    }
    _service = std::move(service);
    _relayAttached = false;
    if (_service) {
        // A service whose `init` throws is logged but stays in place, and later calls still reach
        // it.
        services::guarded(TAG, "init", [] { _service->init(); });
    }
}

void HighScores::init(const ScoreServicePlugins& plugins, const GooglePlayBoards& googlePlay) {
    init(hearth::DeviceUtils::deviceName(), chooseService(plugins), googlePlay);
}

// The first platform that matches decides, even when its factory is absent or throws: on Steam
// without a `steam` factory the result is null, and Google Play is not tried.
std::shared_ptr<IHighScoreService> HighScores::chooseService(const ScoreServicePlugins& plugins) {
    using hearth::DeviceUtils;
    const auto made = [](const auto& factory) {
        return factory
                   ? services::answered<std::shared_ptr<IHighScoreService>>(TAG, "Making the service", nullptr, factory)
                   : nullptr;
    };
    if (DeviceUtils::onIOS()) {
        return made(plugins.gameCenter);
    }
    if (DeviceUtils::onSteam()) {
        return made(plugins.steam);
    }
    if (DeviceUtils::onAmazon()) {
        return made(plugins.gameCircle);
    }
    if (plugins.googlePlaySupported && plugins.googlePlaySupported()) {
        return made(plugins.googlePlay);
    }
    return nullptr;
}

void HighScores::postScore(double score, const std::string& category, bool isTime) {
    if (_service) {
        engine::log("***** [HighScores] SCORE: {} ({})", score, category);
        services::guarded(TAG, "postScore", [&] { _service->postScore(score, category, isTime); });
    }
}

// The default of -1 is passed on unchanged, so an achievement posted without a percentage is
// logged as "(-1%)"; reading it as earned is left to the service.
void HighScores::postAchievement(const std::string& id, double percentage) {
    if (_service) {
        engine::log("***** [HighScores] ACHIEVEMENT: {} ({}%)", id, percentage);
        services::guarded(TAG, "postAchievement", [&] { _service->postAchievement(id, percentage); });
    }
}

// Hands no scores back to the caller; the request becomes the service's `showLeaderboard`.
void HighScores::getScores(const std::string& category, bool allTime) {
    if (_service) {
        services::guarded(TAG, "showLeaderboard", [&] { _service->showLeaderboard(category, allTime); });
    }
}

void HighScores::showAchievements() {
    if (_service) {
        services::guarded(TAG, "showAchievements", [] { _service->showAchievements(); });
    }
}

void HighScores::loadFriendsScores(const std::string& category) {
    if (!_service) {
        return;
    }
    services::guarded(TAG, "loadFriendsScores", [&] { _service->loadFriendsScores(category); });
    // The flag keeps the relay to one listener per service however often scores are requested. It
    // is attached even when the request above failed, ready for a later one.
    if (!_relayAttached) {
        _relayAttached = true;
        _service->friendsScoresLoaded.add(engine::application(), [](std::vector<HighscoreData> scores) {
            friendsScoresLoaded.dispatch(std::move(scores));
        });
    }
}

void HighScores::resetAchievements() {
    if (_service) {
        services::guarded(TAG, "resetAchievements", [] { _service->resetAchievements(); });
    }
}

}  // namespace game
