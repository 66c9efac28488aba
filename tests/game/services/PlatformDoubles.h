/*
 * Implements the plug-in interfaces in memory, so that the service code runs with no real platform
 * behind it. Apart from the cloud store, the doubles share Recorder, whose public list a test
 * compares whole, which makes order and absence count. Lines written through record can be made to
 * throw; lines pushed straight onto the list are kept even then. The doubles raise no signals of
 * their own: a test dispatches the ones they inherit.
 */
#pragma once
/// The platforms behind the online services, as doubles that write down each call, one line a call, and answer as
/// a test sets them up: signed in or not, a video ready or not, a sheet available or not, or failing.

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/Ads.h"
#include "game/services/GameCenterService.h"
#include "game/services/GameCircleService.h"
#include "game/services/GoogleGamesService.h"
#include "game/services/ICloud.h"
#include "game/services/Social.h"
#include "game/services/Steamworks.h"

namespace game::test {

struct Recorder {
    std::vector<std::string> calls;
    /// Every request throws, as a platform that has gone away.
    bool fails = false;
    // The check comes before the push, so a call that throws leaves no line, and an empty list may
    // also mean that requests were refused.
    void record(std::string line) {
        if (fails) {
            throw std::runtime_error("the platform is gone");
        }
        calls.push_back(std::move(line));
    }
};

// Scores, achievements, boards and player lookups can fail; authenticate and showBanners are
// recorded even while fails is set. authenticate leaves authenticated as it is: a test sets that
// field itself when the sign-in is to succeed.
class RecordingGameCenter final : public IGameCenterPlugin, public Recorder {
public:
    bool available = true;
    bool authenticated = false;
    std::string self = "me";

    bool isAvailable() override { return available; }
    bool bannersAvailable() override { return true; }
    void showBanners() override { calls.push_back("banners"); }
    void authenticate() override { calls.push_back("authenticate"); }
    bool isAuthenticated() override { return authenticated; }
    std::string localPlayerId() override { return self; }
    void reportScore(const std::string& board, double score) override {
        record(fmt::format("score {} {}", board, score));
    }
    void reportAchievement(const std::string& id, double percent) override {
        record(fmt::format("achievement {} {}", id, percent));
    }
    void showLeaderboard(const std::string& board, bool allTime) override {
        record("board " + board + (allTime ? " all-time" : " week"));
    }
    void showAchievements() override { record("achievements"); }
    void resetAchievements() override { record("reset"); }
    void loadScores(const std::string& board) override { record("load " + board); }
    // The ids are joined into one line, so a batch of a and b reads players a,b, unlike two
    // separate requests.
    void loadPlayers(const std::vector<std::string>& ids) override {
        record(fmt::format("players {}", fmt::join(ids, ",")));
    }
};

// Scores and percentages arrive as whole numbers here, so a line shows them after whatever
// conversion the caller made.
class RecordingGoogleGames final : public IGoogleGamesPlugin, public Recorder {
public:
    void signIn() override { calls.push_back("sign in"); }
    void submitScore(const std::string& board, std::int64_t score) override {
        record(fmt::format("score {} {}", board, score));
    }
    void showLeaderboard(const std::string& board) override { record("board " + board); }
    void showAchievements() override { record("achievements"); }
    void setAchievementProgress(const std::string& id, int percent) override {
        record(fmt::format("progress {} {}", id, percent));
    }
    void unlockAchievement(const std::string& id) override { record("unlock " + id); }
    void restoreImmersive() override { calls.push_back("immersive"); }
};

class RecordingGameCircle final : public IGameCirclePlugin, public Recorder {
public:
    void start(const std::vector<std::string>& features) override {
        calls.push_back(fmt::format("start {}", fmt::join(features, ",")));
    }
    void submitScore(const std::string& board, std::int64_t score) override {
        record(fmt::format("score {} {}", board, score));
    }
    void submitAchievement(const std::string& id, double percent) override {
        record(fmt::format("achievement {} {}", id, percent));
    }
    void showLeaderboard(const std::string& board) override { record("board " + board); }
    void showAchievements() override { record("achievements"); }
    void resetAchievements() override { record("reset"); }
};

// Lines begin with the network's name, which keeps several networks apart. With fails set,
// configure, isReady and play all throw, so one switch covers a network that refuses its start and
// one lost later.
class RecordingAdNetwork final : public IAdNetwork, public Recorder {
public:
    explicit RecordingAdNetwork(std::string name) : name(std::move(name)) {}
    std::string name;
    bool ready = false;

    // The settings are joined by semicolons, since one of them may hold commas itself, as
    // version:1.2,store:google does.
    void configure(const std::vector<std::string>& settings) override {
        record(fmt::format("{} configure {}", name, fmt::join(settings, ";")));
    }
    bool isReady() override {
        if (fails) {
            throw std::runtime_error("the network is gone");
        }
        return ready;
    }
    void play(bool soundOn) override { record(fmt::format("{} play{}", name, soundOn ? "" : " muted")); }
};

// sheet and loggedIn are prepared answers. loginFacebook records the request and leaves loggedIn
// false until the test sets it and dispatches the login signal.
class RecordingSharing final : public ISharingPlugin, public Recorder {
public:
    bool sheet = true;
    bool loggedIn = false;

    void initFacebook(const std::string& appId) override { calls.push_back("facebook " + appId); }
    bool isTweetSheetAvailable() override { return sheet; }
    // The second argument is ignored, so no recorded line can show it.
    void openTweetSheet(const std::string& message, const std::string&) override { record("tweet " + message); }
    bool isFacebookLoggedIn() override { return loggedIn; }
    void loginFacebook(const std::vector<std::string>& permissions) override {
        calls.push_back(fmt::format("login {}", fmt::join(permissions, ",")));
    }
    void openFeedDialog(const std::string& link, const std::string& picture) override {
        record("feed " + link + " " + picture);
    }
    void openShareSheet(const std::string& title, const std::string& message) override {
        record("sheet " + title + ": " + message);
    }
    void restoreImmersive() override {}
};

// Recorded requests that return a bool give true, and with fails set they throw rather than return
// false. The leaderboard answers are constant: whichever board is looked for, the handle is
// h-survival and the name survival.
class RecordingSteam final : public ISteamService, public Recorder {
public:
    bool start() override { return true; }
    std::string userId() override { return "player"; }
    std::uint32_t appId() override { return 1; }
    void requestStats() override {}
    bool setAchievement(const std::string& name) override {
        record("set " + name);
        return true;
    }
    bool storeStats() override {
        record("store");
        return true;
    }
    // fmt writes a bool as a word, so the line reads reset true or reset false.
    void resetAllStats(bool achievementsToo) override { record(fmt::format("reset {}", achievementsToo)); }
    bool findLeaderboard(const std::string& name) override {
        record("find " + name);
        return true;
    }
    std::string findLeaderboardResult() override { return "h-survival"; }
    std::string leaderboardName(const std::string&) override { return "survival"; }
    int leaderboardEntryCount(const std::string&) override { return 0; }
    int leaderboardSortMethod(const std::string&) override { return 0; }
    int leaderboardDisplayType(const std::string&) override { return 0; }
    bool uploadScore(const std::string& handle, int method, std::int32_t score) override {
        record(fmt::format("upload {} {} {}", handle, method, score));
        return true;
    }
    SteamUploadResult uploadScoreResult() override { return {}; }
    void activateOverlay(const std::string& dialog) override { record("overlay " + dialog); }
    void activateOverlayToWebPage(const std::string& url) override { record("page " + url); }
    void keepRedrawing(engine::Stage&) override {}
    void dispose() override {}
};

// Keeps values in place of lines and has no fails switch; a test models a failure by a factory
// that throws.
class RecordingCloud final : public ICloudStore {
public:
    std::map<std::string, std::string> values;
    void setString(const std::string& key, const std::string& value) override { values[key] = value; }
    // A missing key gives nullopt, which stays distinct from a key stored with an empty string.
    std::optional<std::string> getString(const std::string& key) override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

}  // namespace game::test
