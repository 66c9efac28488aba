/*
 * Passes score, leaderboard and achievement requests to the plug-in once the player is signed in,
 * and turns its notices into log lines and the service's own signals. Requests go through gate,
 * which drops them, without queueing, until the player is authenticated. Friends' scores take two
 * round trips: loadScores brings ids and values, _pending holds them, loadPlayers brings the
 * names, and friendsScoresLoaded then delivers the joined list. A failed sign-in is remembered in
 * _signInFailed, which nothing in the class clears, so later requests are dropped for the rest of
 * the object's life.
 */
#include "game/services/GameCenterService.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "game/services/Analytics.h"
#include "game/services/ScoreMath.h"

namespace game {

GameCenterService::GameCenterService(std::shared_ptr<IGameCenterPlugin> plugin)
    : _supported(std::move(plugin)), _owner(engine::make<engine::Object>()) {}

GameCenterService::~GameCenterService() = default;

void GameCenterService::init() {
    if (!_supported) {
        return;
    }
    engine::log("[GameCentreService] Initializing GameCenter...");
    // _client stays null until this point, which is how gate recognises a call made before init.
    _client = _supported;
    engine::log("[GameCentreService] Initialize [OK]");
    engine::log("[GameCentreService] Checking OS Support...");
    if (!_client->isAvailable()) {
        engine::log("[GameCentreService] OS Support failed. No GameCenter on this Device.");
    } else {
        engine::log("[GameCentreService] OS Support [OK]");
    }
    if (_client->bannersAvailable()) {
        _client->showBanners();
    }
    // The listeners are attached before the sign-in timer is started, so the answer to that first
    // attempt finds them in place. They are registered under _owner, as is the timer.
    const engine::Object* owner = _owner.get();
    _client->authSucceeded.add(owner, [](const std::string& alias, const std::string& id, bool underage) {
        engine::log("Auth succeeded!");
        engine::log("auth player:{}={},underage?{}", alias, id, underage);
    });
    // This notice shuts the gate for good: signIn and gate both return early once the flag is set.
    _client->authFailed.add(owner, [this](const std::string& message) {
        engine::log("Auth failed:{}", message);
        _signInFailed = true;
    });
    _client->viewOpened.add(owner, [] { engine::log("gamecenter view opened."); });
    _client->viewClosed.add(owner, [] { engine::log("gamecenter view closed."); });
    _client->achievementReported.add(owner, [this](const std::string& id) {
        engine::log("achievement report success:{}", id);
        postAchievementComplete.dispatch();
    });
    _client->achievementFailed.add(owner, [](const std::string& message, int code, const std::string& id) {
        engine::log("achievement report failed:msg={},cd={},ach={}", message, code, id);
    });
    _client->scoreReported.add(owner, [this](double score, const std::string& board) {
        engine::log("score report success:{}/{}", score, board);
        postScoreComplete.dispatch();
    });
    _client->scoreFailed.add(owner, [](const std::string& message, int code, double score, const std::string& board) {
        engine::log("score report failed:msg={},cd={},scr={},cat={}", message, code, score, board);
    });
    _client->resetDone.add(owner, [] { engine::log("achievements reset."); });
    _client->resetFailed.add(owner, [](const std::string& message) { engine::log("failed to reset:{}", message); });
    _client->scoresLoaded.add(owner, [this](const std::vector<GameCenterScore>& scores) { onScoresLoaded(scores); });
    _client->scoresFailed.add(owner, [] { engine::log("[GameCentre] LoadFriendsScores: FAIL"); });
    _client->playersLoaded.add(owner,
                               [this](const std::vector<GameCenterPlayer>& players) { onPlayersLoaded(players); });
    _client->playersFailed.add(owner, [] { engine::log("[GameCentre] LoadPlayerData: FAIL"); });
    _initComplete = true;
    engine::after(owner, SIGN_IN_DELAY, [this] { signIn(); });
}

void GameCenterService::signIn() {
    if (_signInFailed) {
        return;
    }
    if (!_client) {
        _signInFailed = true;
        return;
    }
    // An exception here leaves _signInFailed unset, so the next request that reaches gate tries
    // again.
    try {
        _client->authenticate();
    } catch (const std::exception& error) {
        // A refused start is answered by the failure notice, if at all.
        engine::log("[GameCentreService] Signing in failed: {}", error.what());
    }
}

bool GameCenterService::gate() {
    if (!_client || _signInFailed) {
        return false;
    }
    // The plug-in is asked on each request instead of a stored flag, so a player who has signed
    // out meanwhile is noticed.
    if (_initComplete && _client->isAuthenticated()) {
        return true;
    }
    // The attempt answers later through a signal, so the present request is dropped even if
    // signing in then succeeds; the caller has to repeat it.
    signIn();
    return false;
}

// The unnamed flag says whether the score is a time. It is ignored here: times and points both go
// out unscaled.
void GameCenterService::postScore(double score, const std::string& category, bool) {
    if (gate()) {
        _client->reportScore(category, score);
    }
}

void GameCenterService::showLeaderboard(const std::string& category, bool allTime) {
    if (gate()) {
        _client->showLeaderboard(category, allTime);
    }
}

void GameCenterService::loadFriendsScores(const std::string& category) {
    if (!gate()) {
        return;
    }
    engine::log("[GameCentre] LoadFriendsScores: ...");
    _client->loadScores(category);
}

// First half of the friends' scores: keeps the other players' entries and asks for their names.
// The local player's own entry is left out.
void GameCenterService::onScoresLoaded(const std::vector<GameCenterScore>& scores) {
    engine::log("[GameCentre] LoadFriendsScores: OK ({} items", scores.size());
    if (scores.empty()) {
        return;
    }
    const std::string self = _client->localPlayerId();
    std::vector<HighscoreData> others;
    std::vector<std::string> ids;
    for (const GameCenterScore& entry : scores) {
        if (entry.playerId == self) {
            continue;
        }
        // The name stays empty until onPlayersLoaded fills it in by player id.
        others.emplace_back("", entry.value, entry.playerId);
        ids.push_back(entry.playerId);
    }
    if (ids.empty()) {
        engine::log("[GameCentre] LoadFriendsData: SKIP (no friends found)");
        _pending.reset();
        return;
    }
    // Stored before loadPlayers is called, so a reply that arrives during the call already finds
    // the list.
    _pending = std::move(others);
    engine::log("[GameCentre] LoadFriendsData: ...");
    _client->loadPlayers(ids);
}

// Second half: joins the names to the waiting scores. Without a waiting list the reply is ignored,
// so a repeated one does not dispatch twice.
void GameCenterService::onPlayersLoaded(const std::vector<GameCenterPlayer>& players) {
    if (!_pending) {
        return;
    }
    engine::log("[GameCentre] LoadFriendsData: OK (numItems = {})", players.size());
    std::vector<HighscoreData>& list = *_pending;
    // Walking backwards keeps erasing simple: if entry 1 of 3 is removed, the old entry 2, already
    // handled, moves to 1, and entry 0 is still where the loop expects it.
    for (std::size_t i = list.size(); i-- > 0;) {
        for (std::size_t j = players.size(); j-- > 0;) {
            if (players[j].playerId != list[i].playerId) {
                continue;
            }
            list[i].name = players[j].alias;
            // An entry whose name fails the isLatin1 test is dropped together with its score.
            if (!scores::isLatin1(list[i].name)) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                engine::log("[GameCenter] Player loaded: {} ({})", list[i].name, list[i].score);
            }
            // Needed after an erase, because list[i] is then another entry or past the end. It
            // also means that, of several players with the same id, the last in the reply gives
            // the name.
            break;
        }
    }
    // The list is moved out and _pending cleared before the dispatch, so a listener may call
    // loadFriendsScores again without its new state being wiped. The reference list must not be
    // used after the reset.
    std::vector<HighscoreData> loaded = std::move(list);
    _pending.reset();
    friendsScoresLoaded.dispatch(std::move(loaded));
}

void GameCenterService::showAchievements() {
    if (!gate()) {
        return;
    }
    try {
        // system_error derives from std::exception, so its handler has to come first for the error
        // number to be logged.
        _client->showAchievements();
    } catch (const std::system_error& error) {
        engine::log("ERR showachievements:{}/{}/{}", error.what(), "system_error", error.code().value());
    } catch (const std::exception& error) {
        engine::log("ERR showachievements:{}/{}/{}", error.what(), "Error", 0);
    }
}

void GameCenterService::postAchievement(const std::string& id, double percentage) {
    if (!gate()) {
        return;
    }
    // Computed outside the try block because the handler quotes it in the report.
    const double percent = scores::percentOf(percentage);
    try {
        _client->reportAchievement(id, percent);
    } catch (const std::exception& error) {
        Analytics::error(error, "[GameCentre] Failed to report achievment: " + id +
                                    ", progress: " + fmt::format("{}", percent) + " -- " + error.what());
    }
}

void GameCenterService::resetAchievements() {
    if (gate()) {
        _client->resetAchievements();
    }
}

}  // namespace game
