#include "ServiceDoubles.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "PlaytestRegistry.h"
#include "app/Config.h"
#include "engine/core/Log.h"
#include "game/dialogs/DirividPromptView.h"
#include "game/model/GameModel.h"
#include "game/model/SaveData.h"
#include "game/model/SaveFormat.h"
#include "hearth/views/ViewManager.h"
#include "screens/match/MatchScreen.h"
#include "screens/shop/ShopScreen.h"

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

/// `services fail` takes every service down: from then on each call into one throws, as a client does whose
/// service is unreachable, and the journal says which call it was.
bool& failing() {
    static bool down = false;
    return down;
}

/// `given` is what the call was handed; a down client quotes it, as a real one may quote a key it refused.
void serve(const std::string& call, const std::string& given = {}) {
    if (failing()) {
        note("down " + call);
        throw std::runtime_error("the service is unreachable" + (given.empty() ? "" : " with " + given));
    }
}

/// The cloud's keys and texts, shared by every client the game makes, so that a script can put a save there first.
std::map<std::string, std::string>& cloudValues() {
    static std::map<std::string, std::string> values;
    return values;
}

class Analytics final : public game::IAnalyticsService {
public:
    explicit Analytics(std::string name) : _name(std::move(name)) {}
    void start(const std::string& key, const std::string& version) override {
        serve(_name + " start", key);
        note(_name + " start " + version);
    }
    void event(const std::string& name, const game::AnalyticsProperties& properties) override {
        serve(_name + " event " + name);
        std::string line = _name + " event " + name;
        for (const auto& [key, value] : properties) {
            line += " " + key + "=" + value;
        }
        note(line);
    }
    void error(const std::string& id, const std::string& message) override {
        serve(_name + " error");
        note(_name + " error [" + id + "] " + message);
    }

private:
    std::string _name;
};

class GameCenter final : public game::IGameCenterPlugin {
public:
    bool isAvailable() override {
        serve("game center");
        return true;
    }
    bool bannersAvailable() override { return false; }
    void showBanners() override {}
    void authenticate() override {
        serve("game center sign-in");
        _signedIn = true;
        authSucceeded.dispatch("player", "p1", false);
    }
    bool isAuthenticated() override { return _signedIn; }
    std::string localPlayerId() override { return "p1"; }
    void reportScore(const std::string& board, double score) override {
        serve("score " + board);
        note(fmt::format("score {} {}", board, score));
    }
    void reportAchievement(const std::string& id, double percent) override {
        serve("achievement " + id);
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
    void signIn() override {
        serve("google sign-in");
        signedIn.dispatch();
    }
    void submitScore(const std::string& board, std::int64_t score) override {
        serve("score " + board);
        note(fmt::format("score {} {}", board, score));
    }
    void showLeaderboard(const std::string& board) override { note("board " + board); }
    void showAchievements() override { note("achievements"); }
    void setAchievementProgress(const std::string& id, int percent) override {
        serve("achievement " + id);
        note(fmt::format("achievement {} {}", id, percent));
    }
    void unlockAchievement(const std::string& id) override {
        serve("achievement " + id);
        note("achievement " + id + " 100");
    }
    void restoreImmersive() override {}
};

class GameCircle final : public game::IGameCirclePlugin {
public:
    void start(const std::vector<std::string>&) override {
        serve("game circle");
        ready.dispatch();
    }
    void submitScore(const std::string& board, std::int64_t score) override {
        serve("score " + board);
        note(fmt::format("score {} {}", board, score));
    }
    void submitAchievement(const std::string& id, double percent) override {
        serve("achievement " + id);
        note(fmt::format("achievement {} {}", id, percent));
    }
    void showLeaderboard(const std::string& board) override { note("board " + board); }
    void showAchievements() override { note("achievements"); }
    void resetAchievements() override {}
};

class Steam final : public game::ISteamService {
public:
    /// The client the game made, so that a script can open its overlay.
    static std::weak_ptr<Steam>& last() {
        static std::weak_ptr<Steam> steam;
        return steam;
    }

    bool start() override {
        serve("steam");
        return true;
    }
    std::string userId() override { return "player"; }
    std::uint32_t appId() override { return 1; }
    void requestStats() override {}
    bool setAchievement(const std::string& name) override {
        serve("achievement " + name);
        note(fmt::format("achievement {} 100", name));
        return true;
    }
    bool storeStats() override {
        serve("stats");
        return true;
    }
    void resetAllStats(bool) override {}
    bool findLeaderboard(const std::string& name) override {
        serve("find " + name);
        note("find " + name);
        return true;
    }
    std::string findLeaderboardResult() override { return "board"; }
    std::string leaderboardName(const std::string&) override { return "survival"; }
    int leaderboardEntryCount(const std::string&) override { return 0; }
    int leaderboardSortMethod(const std::string&) override { return 0; }
    int leaderboardDisplayType(const std::string&) override { return 0; }
    bool uploadScore(const std::string& handle, int, std::int32_t score) override {
        serve("score " + handle);
        note(fmt::format("score {} {}", handle, score));
        return true;
    }
    game::SteamUploadResult uploadScoreResult() override { return {}; }
    void activateOverlay(const std::string& dialog) override {
        serve("overlay");
        note("overlay " + dialog);
    }
    void activateOverlayToWebPage(const std::string& url) override {
        serve("overlay page");
        note("page " + url);
    }
    void keepRedrawing(engine::Stage&) override {}
    void dispose() override {}
};

class Sharing final : public game::ISharingPlugin {
public:
    /// The sheets the game made last, so that a script can send a late notice.
    static std::weak_ptr<Sharing>& last() {
        static std::weak_ptr<Sharing> sharing;
        return sharing;
    }

    void initFacebook(const std::string& appId) override { serve("facebook start", appId); }
    bool isTweetSheetAvailable() override {
        serve("tweet sheet");
        return true;
    }
    void openTweetSheet(const std::string& message, const std::string& image) override {
        serve("tweet");
        note("tweet " + message + (image.empty() ? "" : " [" + image + "]"));
        tweetFinished.dispatch();
    }
    bool isFacebookLoggedIn() override {
        serve("facebook");
        return true;
    }
    void loginFacebook(const std::vector<std::string>&) override {}
    void openFeedDialog(const std::string& link, const std::string&) override {
        serve("facebook post");
        note("facebook " + link);
        facebookDialogFinished.dispatch(0, "post");
    }
    void openShareSheet(const std::string& title, const std::string& message) override {
        serve("share sheet");
        note("share " + title + ": " + message);
    }
    void restoreImmersive() override {}
};

class Cloud final : public game::ICloudStore {
public:
    void setString(const std::string& key, const std::string& value) override {
        serve("cloud write " + key);
        note(fmt::format("cloud {} {} letters", key, value.size()));
        cloudValues()[key] = value;
    }
    std::optional<std::string> getString(const std::string& key) override {
        serve("cloud read " + key);
        const auto found = cloudValues().find(key);
        return found == cloudValues().end() ? std::nullopt : std::optional(found->second);
    }
};

/// An advert network with a video always ready; a video plays to its end at once.
class AdNetwork final : public game::IAdNetwork {
public:
    explicit AdNetwork(std::string name, std::string finished)
        : _name(std::move(name)), _finished(std::move(finished)) {}
    void configure(const std::vector<std::string>&) override { serve("adverts " + _name); }
    bool isReady() override {
        serve("video " + _name);
        return true;
    }
    void play(bool soundOn) override {
        serve("video " + _name);
        note(fmt::format("video {} sound={}", _name, soundOn));
        notice.dispatch(_finished);
    }

private:
    std::string _name;
    std::string _finished;
};

/// The pages the game opens, written down instead of opened.
class Browser final : public engine::UrlOpener {
public:
    bool open(const std::string& url) override {
        note("page " + url);
        return true;
    }
};

/// `services cloud saves=N gold=G`: the cloud holds a save root of that count whose first slot has that gold and
/// has seen the tutorial, as another device of the player's left it.
void putCloudSave(const Args& args) {
    game::SaveData root;
    root.slot1 = std::make_shared<game::SaveGameData>();
    root.slot1->initLockedUnits();
    root.slot1->tutorialCompleted = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::size_t equals = args[i].find('=');
        const std::string field = args[i].substr(0, equals);
        const int value = equals == std::string::npos ? 0 : std::stoi(args[i].substr(equals + 1));
        if (field == "saves") {
            root.saveCount = value;
        } else if (field == "gold") {
            root.slot1->playerGold = value;
        } else {
            throw Failure("services cloud: no field is called " + field);
        }
    }
    cloudValues()["saves"] = game::SaveFormat::toJson(root).dump();
}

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
    settings.services.adverts = {"adcolony-app", "adcolony-zone", "adcolony-app", "adcolony-zone",
                                 "vungle-app",   "vungle-app",    "impact-game"};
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
    services.sharing = [] {
        auto sharing = std::make_shared<Sharing>();
        Sharing::last() = sharing;
        return sharing;
    };
    services.adverts.adColony = [] { return std::make_shared<AdNetwork>("adColony", "AdFinished|true"); };
    services.adverts.vungle = [] { return std::make_shared<AdNetwork>("vungle", "finished"); };
    services.cloud = [] { return std::make_shared<Cloud>(); };
    pieces.steamClient = [] {
        auto steam = std::make_shared<Steam>();
        Steam::last() = steam;
        return steam;
    };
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
    registry.addField("supportView", []() -> nlohmann::json {
        const auto* screen = dynamic_cast<screens::ShopScreen*>(hearth::ViewManager::currentView().get());
        return screen != nullptr && screen->shopView() && screen->shopView()->supportGameViewShown();
    });
    registry.addField("ogreShare", []() -> nlohmann::json {
        const auto* screen = dynamic_cast<screens::MatchScreen*>(hearth::ViewManager::currentView().get());
        return screen != nullptr && screen->ogreShare() != nullptr;
    });
    registry.addCommand("services", [](const Args& args) {
        if (args.size() == 1 && args[0] == "fail") {
            failing() = true;
            return true;
        }
        if (args.size() == 1 && args[0] == "retweet") {
            // A late second notice of the sheet that was already answered.
            const auto sharing = Sharing::last().lock();
            if (!sharing) {
                throw Failure("services retweet: the game made no tweet sheet");
            }
            sharing->tweetFinished.dispatch();
            return true;
        }
        if (args.size() == 2 && args[0] == "overlay") {
            const auto steam = Steam::last().lock();
            if (!steam || (args[1] != "on" && args[1] != "off")) {
                throw Failure("services overlay on|off: needs the store's client");
            }
            steam->response.dispatch(game::SteamResponse::OverlayActivated, args[1] == "on" ? game::STEAM_RESULT_OK : 0,
                                     {});
            return true;
        }
        if (!args.empty() && args[0] == "cloud") {
            putCloudSave(args);
            return true;
        }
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
