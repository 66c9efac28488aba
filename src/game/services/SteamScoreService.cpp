/*
 * Looks up a board id's handle or page in the settings given at construction and passes the
 * request to the store client. The client pointer is borrowed from Steamworks once, in init(), so
 * Steamworks has to be started first. Without a client a request does nothing beyond a log line at
 * most.
 */
#include "game/services/SteamScoreService.h"

#include <cmath>

#include "engine/core/Log.h"

namespace game {

namespace {
/// The names the store knows the boards by, asked for at the start.
const std::string BOARD_NAMES[] = {"survival", "endless", "day2", "day2Insane"};

// A missing key and an empty setting both give an empty string, so one empty() test at the caller
// covers both.
std::string entry(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}
}  // namespace

void SteamScoreService::init() {
    _client = Steamworks::service();
    if (!_client) {
        return;
    }
    for (const std::string& name : BOARD_NAMES) {
        try {
            _client->findLeaderboard(name);
        } catch (const std::exception&) {
            // The answers only reach the log; the service keeps to its table.
        }
    }
}

void SteamScoreService::postScore(double score, const std::string& category, bool isTime) {
    engine::log("[SteamScores] postScore()");
    if (!_client) {
        return;
    }
    const std::string handle = entry(_boards.handles, category);
    if (handle.empty()) {
        return;
    }
    // The client takes whole numbers: lround rounds halves away from zero, so 1234.5 goes up as
    // 1235.
    const bool uploaded = _client->uploadScore(handle, KEEP_BEST, static_cast<std::int32_t>(std::lround(score)));
    _client->storeStats();
    engine::log("[SteamScores] postScore({},{}, {}) success = {}", score, handle, isTime, uploaded);
}

void SteamScoreService::showLeaderboard(const std::string& category, bool) {
    engine::log("[SteamScores] showLeaderboard()");
    const std::string page = entry(_boards.pages, category);
    if (_client && !page.empty()) {
        _client->activateOverlayToWebPage(page);
    }
}

void SteamScoreService::showAchievements() {
    engine::log("[SteamScores] showAchievements()");
    if (_client && !_boards.achievementsPage.empty()) {
        _client->activateOverlayToWebPage(_boards.achievementsPage);
    }
}

void SteamScoreService::postAchievement(const std::string& id, double percentage) {
    if (!_client) {
        return;
    }
    // -1 stands for fully earned. The negated test below also turns away NaN, and partial progress
    // such as 99.9 sends nothing.
    const double percent = percentage == -1 ? 100 : percentage;
    if (!(percent >= 100)) {
        return;
    }
    // The unlock itself runs as an argument of this log call, so removing the line would remove
    // the unlock.
    engine::log("[SteamScores] postAchievement({}): {}", id, _client->setAchievement(id));
    engine::log("[SteamScores] storeStats: {}", _client->storeStats());
}

void SteamScoreService::resetAchievements() {
    if (_client) {
        _client->resetAllStats(true);
    }
}

}  // namespace game
