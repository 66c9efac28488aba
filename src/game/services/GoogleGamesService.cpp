/*
 * Sends scores and achievements to the plug-in once its signedIn notice has arrived. init attaches
 * the listeners and starts a delayed sign-in; gate then lets requests through, or starts another
 * attempt and drops the request. A failure notice sets _signInFailed, which stops further attempts
 * and requests. Sign-in results and closed platform views also schedule a delayed return to full
 * screen.
 */
#include "game/services/GoogleGamesService.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "game/services/Analytics.h"
#include "game/services/ScoreMath.h"
#include "game/services/ServiceGuard.h"

namespace game {

namespace {
constexpr double MILLISECONDS_PER_SECOND = 1000;
}  // namespace

GoogleGamesService::GoogleGamesService(std::shared_ptr<IGoogleGamesPlugin> plugin)
    : _client(std::move(plugin)), _owner(engine::make<engine::Object>()) {}

void GoogleGamesService::init() {
    if (!_client) {
        return;
    }
    engine::log("[GoogleGamesService] Initializing GoogleGames...");
    const engine::Object* owner = _owner.get();
    _client->signedIn.add(owner, [this] {
        engine::log("[GoogleGames] Auth succeeded!");
        _signedIn = true;
        restoreImmersiveLater();
    });
    _client->signInFailed.add(owner, [this](const std::string& reason) {
        engine::log("[GoogleGames] Auth failed:{}", reason);
        _signInFailed = true;
        restoreImmersiveLater();
    });
    // Both views need the same follow-up, so one loop attaches the same listener to each signal.
    for (engine::Signal<>* dismissed : {&_client->achievementsDismissed, &_client->leaderboardDismissed}) {
        dismissed->add(owner, [this] {
            engine::log("gamecenter view closed.");
            restoreImmersiveLater();
        });
    }
    _initComplete = true;
    engine::log("[GoogleGamesService] Initialize [OK]");
    engine::after(owner, SIGN_IN_DELAY, [this] { signIn(); });
}

void GoogleGamesService::signIn() {
    if (!_signInFailed) {
        services::guarded("GoogleGames", "Signing in", [this] { _client->signIn(); });
    }
}

void GoogleGamesService::restoreImmersiveLater() {
    engine::after(_owner.get(), IMMERSIVE_DELAY,
                  [this] { services::guarded("GoogleGames", "Full screen", [this] { _client->restoreImmersive(); }); });
}

// Relies on the _signedIn flag set by the notice. A request made while an attempt is still running
// calls signIn again and is itself dropped.
bool GoogleGamesService::gate() {
    if (!_client || _signInFailed) {
        return false;
    }
    if (_signedIn) {
        return true;
    }
    signIn();
    return false;
}

void GoogleGamesService::postScore(double score, const std::string& category, bool isTime) {
    if (!gate()) {
        return;
    }
    // Times arrive in seconds and are sent in milliseconds: 12.345 becomes 12345. Other scores are
    // not scaled.
    const double value = isTime ? score * MILLISECONDS_PER_SECOND : score;
    // llround takes halves away from zero, so 2.5 is sent as 3 and -2.5 as -3.
    _client->submitScore(category, static_cast<std::int64_t>(std::llround(value)));
}

void GoogleGamesService::showLeaderboard(const std::string& category, bool) {
    if (gate()) {
        _client->showLeaderboard(category);
    }
}

void GoogleGamesService::showAchievements() {
    if (!gate()) {
        return;
    }
    try {
        _client->showAchievements();
    } catch (const std::exception& error) {
        engine::log("ERR showachievements:{}/{}/{}", error.what(), "Error", 0);
    }
}

void GoogleGamesService::postAchievement(const std::string& id, double percentage) {
    if (!gate()) {
        return;
    }
    try {
        // A negative percentage is a marker for unlocking the achievement outright; zero and above
        // set its progress as a whole number. A percentOf result of 49.5 is sent as 50.
        if (percentage >= 0) {
            // Halves go up.
            _client->setAchievementProgress(id, static_cast<int>(std::floor(scores::percentOf(percentage) + 0.5)));
        } else {
            _client->unlockAchievement(id);
        }
    } catch (const std::exception& error) {
        // The report quotes the percentage as the caller gave it, so a failed unlock shows its
        // negative value.
        Analytics::error(error, "[GoogleGames] Failed to report achievment: " + id +
                                    ", progress: " + fmt::format("{}", percentage) + " -- " + error.what());
    }
}

}  // namespace game
