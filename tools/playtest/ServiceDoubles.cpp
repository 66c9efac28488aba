#include "ServiceDoubles.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "PlaytestRegistry.h"
#include "app/Config.h"
#include "engine/core/Log.h"
#include "game/dialogs/DirividPromptView.h"
#include "game/model/GameModel.h"
#include "hearth/views/ViewManager.h"
#include "screens/match/MatchScreen.h"

namespace playtest {

namespace {

/// Stand-in keys: a double must never see them written to the log.
constexpr const char* TEST_KEY = "TESTKEY0123456789";

std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

void note(std::string line) {
    journal().push_back(std::move(line));
}

class Analytics final : public game::IAnalyticsService {
public:
    explicit Analytics(std::string name) : _name(std::move(name)) {}
    void start(const std::string&, const std::string& version) override { note(_name + " start " + version); }
    void event(const std::string& name, const game::AnalyticsProperties& properties) override {
        std::string line = _name + " event " + name;
        for (const auto& [key, value] : properties) {
            line += " " + key + "=" + value;
        }
        note(line);
    }
    void error(const std::string& id, const std::string& message) override {
        note(_name + " error [" + id + "] " + message);
    }

private:
    std::string _name;
};

class GameCenter final : public game::IGameCenterPlugin {
public:
    bool isAvailable() override { return true; }
    bool bannersAvailable() override { return false; }
    void showBanners() override {}
    void authenticate() override {
        _signedIn = true;
        authSucceeded.dispatch("player", "p1", false);
    }
    bool isAuthenticated() override { return _signedIn; }
    std::string localPlayerId() override { return "p1"; }
    void reportScore(const std::string& board, double score) override {
        note(fmt::format("score {} {}", board, score));
    }
    void reportAchievement(const std::string& id, double percent) override {
        note(fmt::format("achievement {} {}", id, percent));
    }
    void showLeaderboard(const std::string& board, bool) override { note("board " + board); }
    void showAchievements() override { note("achievements"); }
    void resetAchievements() override {}
    void loadScores(const std::string& board) override { note("friends " + board); }
    void loadPlayers(const std::vector<std::string>&) override {}

private:
    bool _signedIn = false;
};

class GoogleGames final : public game::IGoogleGamesPlugin {
public:
    void signIn() override { signedIn.dispatch(); }
    void submitScore(const std::string& board, std::int64_t score) override {
        note(fmt::format("score {} {}", board, score));
    }
    void showLeaderboard(const std::string& board) override { note("board " + board); }
    void showAchievements() override { note("achievements"); }
    void setAchievementProgress(const std::string& id, int percent) override {
        note(fmt::format("achievement {} {}", id, percent));
    }
    void unlockAchievement(const std::string& id) override { note("achievement " + id + " 100"); }
    void restoreImmersive() override {}
};

class GameCircle final : public game::IGameCirclePlugin {
public:
    void start(const std::vector<std::string>&) override { ready.dispatch(); }
    void submitScore(const std::string& board, std::int64_t score) override {
        note(fmt::format("score {} {}", board, score));
    }
    void submitAchievement(const std::string& id, double percent) override {
        note(fmt::format("achievement {} {}", id, percent));
    }
    void showLeaderboard(const std::string& board) override { note("board " + board); }
    void showAchievements() override { note("achievements"); }
    void resetAchievements() override {}
};

class Steam final : public game::ISteamService {
public:
    bool start() override { return true; }
    std::string userId() override { return "player"; }
    std::uint32_t appId() override { return 1; }
    void requestStats() override {}
    void setAchievement(const std::string& name) override { note(fmt::format("achievement {} 100", name)); }
    void storeStats() override {}
    void resetAllStats(bool) override {}
    bool findLeaderboard(const std::string& name) override {
        note("find " + name);
        return true;
    }
    std::string findLeaderboardResult() override { return "board"; }
    std::string leaderboardName(const std::string&) override { return "survival"; }
    int leaderboardEntryCount(const std::string&) override { return 0; }
    int leaderboardSortMethod(const std::string&) override { return 0; }
    int leaderboardDisplayType(const std::string&) override { return 0; }
    bool uploadScore(const std::string& handle, int, std::int32_t score) override {
        note(fmt::format("score {} {}", handle, score));
        return true;
    }
    game::SteamUploadResult uploadScoreResult() override { return {}; }
    void activateOverlay(const std::string& dialog) override { note("overlay " + dialog); }
    void activateOverlayToWebPage(const std::string& url) override { note("page " + url); }
    void keepRedrawing(engine::Stage&) override {}
    void dispose() override {}
};

class Sharing final : public game::ISharingPlugin {
public:
    void initFacebook(const std::string&) override {}
    bool isTweetSheetAvailable() override { return true; }
    void openTweetSheet(const std::string& message, const std::string&) override {
        note("tweet " + message);
        tweetFinished.dispatch();
    }
    bool isFacebookLoggedIn() override { return true; }
    void loginFacebook(const std::vector<std::string>&) override {}
    void openFeedDialog(const std::string& link, const std::string&) override {
        note("facebook " + link);
        facebookDialogFinished.dispatch(0, "post");
    }
    void openShareSheet(const std::string& title, const std::string& message) override {
        note("share " + title + ": " + message);
    }
    void restoreImmersive() override {}
};

class Cloud final : public game::ICloudStore {
public:
    void setString(const std::string& key, const std::string& value) override {
        note(fmt::format("cloud {} {} letters", key, value.size()));
        _values[key] = value;
    }
    std::optional<std::string> getString(const std::string& key) override {
        const auto found = _values.find(key);
        return found == _values.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, std::string> _values;
};

/// The pages the game opens, written down instead of opened.
class Browser final : public engine::UrlOpener {
public:
    bool open(const std::string& url) override {
        note("page " + url);
        return true;
    }
};

bool anyLineHas(const std::string& text) {
    return std::any_of(journal().begin(), journal().end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

void installBrowser(engine::Host& host) {
    host.setUrlOpener(std::make_shared<Browser>());
}

void installServiceDoubles(app::Pieces& pieces, app::BuildSettings& settings) {
    for (const char* board : {"survival", "endless", "day2", "day2Insane"}) {
        settings.services.steam.handles[board] = std::string("steam-") + board;
    }
    // A line of the trace that quotes a key goes into the journal, where `services never` finds it.
    engine::addLogTap([](std::string_view line) {
        if (line.find(TEST_KEY) != std::string_view::npos) {
            note("log " + std::string(line));
        }
    });
    settings.services.facebookAppId = TEST_KEY;
    settings.appStoreReview = "https://example.org/review/apple";
    settings.googlePlayReview = "https://example.org/review/google";
    settings.amazonReview = "https://example.org/review/amazon";
    settings.steamReview = "https://example.org/review/steam";
    app::Config::FLOX_ID = TEST_KEY;
    app::Config::FLOX_KEY = TEST_KEY;
    app::Config::FLURRY_KEY = TEST_KEY;
    app::Config::FLURRY_KEY_MARLOWEN = TEST_KEY;
    game::ServicePlugins& services = pieces.services;
    services.analyticsCloud = [] { return std::make_shared<Analytics>("cloud"); };
    services.analyticsSession = [] { return std::make_shared<Analytics>("session"); };
    services.gameCenter = [] { return std::make_shared<GameCenter>(); };
    services.googleGames = [] { return std::make_shared<GoogleGames>(); };
    services.gameCircle = [] { return std::make_shared<GameCircle>(); };
    services.sharing = [] { return std::make_shared<Sharing>(); };
    services.cloud = [] { return std::make_shared<Cloud>(); };
    pieces.steamClient = [] { return std::make_shared<Steam>(); };
}

void addServiceCommands(Driver& driver) {
    Registry& registry = driver.registry();
    registry.addField("serviceCalls", [] { return journal().size(); });
    // A developer's shortcut: the running match counts that much more gold as looted.
    registry.addCommand("loot", [](const Args& args) {
        if (args.size() != 1 || !game::GameModel::waveStats) {
            return false;
        }
        game::GameModel::waveStats->addGold(std::stoi(args[0]));
        return true;
    });
    registry.addField("reviewPrompt", []() -> nlohmann::json {
        const auto* screen = dynamic_cast<screens::MatchScreen*>(hearth::ViewManager::currentView().get());
        return screen != nullptr && screen->reviewPrompt() && screen->reviewPrompt()->parent() != nullptr;
    });
    registry.addField("ogreShare", []() -> nlohmann::json {
        const auto* screen = dynamic_cast<screens::MatchScreen*>(hearth::ViewManager::currentView().get());
        return screen != nullptr && screen->ogreShare() != nullptr;
    });
    registry.addCommand("services", [](const Args& args) {
        if (args.size() < 2 || (args[0] != "saw" && args[0] != "never")) {
            return false;
        }
        std::string text = args[1];
        for (std::size_t i = 2; i < args.size(); ++i) {
            text += " " + args[i];
        }
        if (anyLineHas(text) != (args[0] == "saw")) {
            std::string lines;
            for (const std::string& line : journal()) {
                lines += "\n  " + line;
            }
            throw Failure("services " + args[0] + " " + text + ": the services heard" + lines);
        }
        return true;
    });
}

}  // namespace playtest
