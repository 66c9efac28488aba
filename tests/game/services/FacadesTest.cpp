/*
 * Checks what the HighScores, Achievements and Analytics facades pass on to the services they are
 * given. The facades keep their state in statics, so the fixture sets a known start and puts the
 * ids, listeners, log sink and device back afterwards. A test hands recording services to init,
 * drives the facade, often through callEverything, and compares the recorded lines as one ordered
 * list, so an extra call fails as surely as a missing one. Calls made before init leave no trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "RecordingServices.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/host/SystemInfo.h"
#include "game/services/Achievements.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "hearth/device/DeviceUtils.h"

namespace game::test {
namespace {

using Calls = std::vector<std::string>;

const std::string FLOX_ID = "FLOXID0123456789";
const std::string FLOX_KEY = "FLOXKEY012345678";
const std::string FLURRY_KEY = "FLURRYKEY0123456789A";
const std::string FLURRY_KEY_IOS = "FLURRYIOS0123456789B";

/// No service anywhere, the board and achievement ids in their first form, and the log kept.
class FacadesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view is copied into a string because it need not outlive the call. The sink holds
        // this, so TearDown has to take it away before the fixture goes.
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        HighScores::init("Desktop");
        Analytics::init({}, {});
        // Their first form, whatever an earlier test of this process made of them.
        for (auto [board, name] :
             {std::pair{&HighScores::SURVIVAL_SCORES, "survival"}, std::pair{&HighScores::ENDLESS_SCORES, "endless"},
              std::pair{&HighScores::DAY2_SCORES, "day2"}, std::pair{&HighScores::DAY2_INSANE_SCORES, "day2Insane"}}) {
            *board = std::string("com.marlowen.riffwarden.leaderboard.") + name;
        }
        Achievements::EARLY_BIRD = "com.marlowen.riffwarden.earlybird";
        Achievements::VUZE_DARIV = "com.marlowen.riffwarden.vuzedariv";
        logged.clear();
    }
    // The inits without services let go of the recording doubles first. The ids are put back after
    // them because init can rewrite ids in place, as the Android and Amazon cases below show.
    void TearDown() override {
        HighScores::init("Desktop");
        Analytics::init({}, {});
        // The signal is static, while the listeners capture locals of the test body, which are
        // gone by now.
        HighScores::friendsScoresLoaded.removeAll();
        for (std::size_t i = 0; i < boards.size(); ++i) {
            *boards[i] = savedBoards[i];
        }
        Achievements::INSANE = savedInsane;
        Achievements::VUZE_DARIV = savedVuzeDariv;
        Achievements::EARLY_BIRD = savedEarlyBird;
        engine::setLogSink(nullptr);
        onDevice("Linux", "Desktop");
    }

    static void onDevice(const std::string& os, std::optional<std::string> device) {
        engine::SystemInfo system;
        system.os = os;
        hearth::DeviceUtils::init(system, 1280, 720, std::move(device));
    }

    // Finds part anywhere in a line. On an empty log the answer is false, so a test that expects
    // false must also show that something was logged.
    bool loggedAny(const std::string& part) const {
        for (const std::string& line : logged) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> logged;
    // Pointers to the statics themselves, so a write through them changes what HighScores uses.
    // The order has to match savedBoards, because one index walks both.
    const std::vector<std::string*> boards = {&HighScores::SURVIVAL_SCORES, &HighScores::ENDLESS_SCORES,
                                              &HighScores::DAY2_SCORES, &HighScores::DAY2_INSANE_SCORES};
    const std::vector<std::string> savedBoards = {HighScores::SURVIVAL_SCORES, HighScores::ENDLESS_SCORES,
                                                  HighScores::DAY2_SCORES, HighScores::DAY2_INSANE_SCORES};
    const std::string savedInsane = Achievements::INSANE;
    const std::string savedVuzeDariv = Achievements::VUZE_DARIV;
    const std::string savedEarlyBird = Achievements::EARLY_BIRD;
};

// Six score calls, then seven analytics calls, in the order that the expected lists below rely on.
// The ids are read at the time of the call, so they go out in the form init gave them.
void callEverything() {
    HighScores::postScore(181.5, HighScores::SURVIVAL_SCORES, true);
    HighScores::postAchievement(Achievements::LOOT, 12.5);
    HighScores::getScores(HighScores::DAY2_SCORES, true);
    HighScores::showAchievements();
    HighScores::loadFriendsScores(HighScores::ENDLESS_SCORES);
    HighScores::resetAchievements();
    Analytics::startup();
    Analytics::newInstall();
    Analytics::event(Analytics::WAVE_COMPLETE, {{"index", "4"}});
    Analytics::error("7", "Uncaught Error: boom");
    Analytics::flurryShopUpgrade("townPet", 2);
    Analytics::deactivated();
    Analytics::exiting();
}

// Both facades first run with no service behind them, then services arrive. Each records its own
// start and nothing else, so the thirteen earlier calls were not replayed.
TEST_F(FacadesTest, CallsBeforeInitAreDroppedNotQueuedAndNothingIsLogged) {
    int relayed = 0;
    auto listener = engine::make<engine::Object>();
    HighScores::friendsScoresLoaded.add(listener.get(), [&] { ++relayed; });
    callEverything();
    EXPECT_TRUE(logged.empty());

    auto scores = std::make_shared<RecordingScoreService>();
    HighScores::init("Desktop", scores);
    auto cloud = std::make_shared<RecordingAnalyticsService>();
    auto session = std::make_shared<RecordingAnalyticsService>();
    Analytics::init({"Android"}, {FLOX_ID, FLOX_KEY, FLURRY_KEY, ""}, cloud, session);
    EXPECT_EQ(scores->calls, Calls{"init"});
    EXPECT_EQ(cloud->calls.size(), 1u) << "only the start";
    EXPECT_EQ(session->calls.size(), 1u);
    // The earlier loadFriendsScores had no service to attach to, so a list dispatched now has no
    // path to the listener.
    scores->friendsScoresLoaded.dispatch({});
    EXPECT_EQ(relayed, 0) << "the relay is attached by the first request for scores";
}

// The device decides which factory is used, and one linked for another platform is no fallback:
// Android with Amazon gives gameCircle although all four factories are there. The Google Play case
// also needs googlePlaySupported to say yes; when it says no, init ends with no service.
TEST_F(FacadesTest, TheScoreServiceIsTheOneThatFitsTheDeviceAndOnlyIfTheBuildLinksIt) {
    struct Case {
        const char* os;
        std::optional<std::string> device;
        bool linked;
        bool googlePlayRuns;
        std::string chosen;  // "" for none
    };
    const Case cases[] = {
        {"iPhone OS 17", std::nullopt, true, true, "gameCenter"},
        {"iPhone OS 17", std::nullopt, false, true, ""},
        {"Windows 10", "Steam", true, true, "steam"},
        {"Android 13", "Amazon", true, true, "gameCircle"},
        {"Android 13", "Android", true, true, "googlePlay"},
        {"Android 13", "Android", true, false, ""},
        {"Windows 10", "Desktop", true, false, ""},
        {"BlackBerry 10", std::nullopt, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.os) + " " + c.device.value_or("") + (c.linked ? "" : " (not linked)"));
        onDevice(c.os, c.device);
        ScoreServicePlugins plugins;
        if (c.linked) {
            for (auto [factory, name] :
                 {std::pair{&plugins.gameCenter, "gameCenter"}, std::pair{&plugins.steam, "steam"},
                  std::pair{&plugins.gameCircle, "gameCircle"}, std::pair{&plugins.googlePlay, "googlePlay"}}) {
                *factory = [name = std::string(name)] { return std::make_shared<RecordingScoreService>(name); };
            }
        }
        plugins.googlePlaySupported = [&] { return c.googlePlayRuns; };
        HighScores::init(plugins);
        // A null service stays null through dynamic_cast, so having no service compares equal to
        // an empty chosen name.
        auto* chosen = dynamic_cast<RecordingScoreService*>(HighScores::service());
        EXPECT_EQ(chosen ? chosen->name : "", c.chosen);
        if (chosen) {
            EXPECT_TRUE(chosen->isInitComplete());
        }
    }
}

// init rewrites the id statics in one of two ways. On Android a configured id replaces the first
// form and an empty one leaves it, so survival becomes CgkI_survival while endless keeps its long
// name. On Amazon the leading part is cut, and com.marlowen.riffwarden.leaderboard.day2 becomes
// day2.
TEST_F(FacadesTest, BoardAndAchievementIdsTakeThePlatformsForm) {
    const GooglePlayBoards boardsOnPlay{"CgkI_survival", "", "CgkI_day2", ""};
    Achievements::GooglePlayIds achievementsOnPlay{};
    achievementsOnPlay[0] = "CgkI_earlybird";
    HighScores::init("Android", nullptr, boardsOnPlay);
    Achievements::init("Android", achievementsOnPlay);
    EXPECT_EQ(HighScores::SURVIVAL_SCORES, "CgkI_survival");
    EXPECT_EQ(HighScores::ENDLESS_SCORES, "com.marlowen.riffwarden.leaderboard.endless") << "no id configured";
    EXPECT_EQ(HighScores::DAY2_SCORES, "CgkI_day2");
    EXPECT_EQ(Achievements::EARLY_BIRD, "CgkI_earlybird");
    EXPECT_EQ(Achievements::VUZE_DARIV, "com.marlowen.riffwarden.vuzedariv") << "a guest has no such id";

    // The Android pass has replaced two of the ids, and the Amazon form is derived from the first
    // form, which must therefore be back before the next init.
    for (std::size_t i = 0; i < boards.size(); ++i) {
        *boards[i] = savedBoards[i];
    }
    HighScores::init("Amazon");
    EXPECT_EQ(HighScores::SURVIVAL_SCORES, "survival");
    EXPECT_EQ(HighScores::ENDLESS_SCORES, "endless");
    EXPECT_EQ(HighScores::DAY2_SCORES, "day2");
    EXPECT_EQ(HighScores::DAY2_INSANE_SCORES, "day2Insane");
}

// INSANE is posted without a percentage, and the default reaches the service as -1, beside the
// explicit 12.5 for LOOT. Both requests for friends' scores go to the service, yet its signal is
// linked to the facade's once, so one dispatch gives the listener one list.
TEST_F(FacadesTest, AScoreServiceHearsEveryCallAndItsScoreListsReachEachListenerOnce) {
    auto scores = std::make_shared<RecordingScoreService>();
    HighScores::init("Desktop", scores);
    callEverything();
    HighScores::postAchievement(Achievements::INSANE);
    HighScores::loadFriendsScores(HighScores::ENDLESS_SCORES);
    const std::string survival = HighScores::SURVIVAL_SCORES;
    const std::string endless = HighScores::ENDLESS_SCORES;
    EXPECT_EQ(scores->calls,
              (Calls{"init", "score 181.5 " + survival + " time", "achievement " + Achievements::LOOT + " 12.5",
                     "board " + HighScores::DAY2_SCORES + " all-time", "achievements", "friends " + endless, "reset",
                     "achievement " + Achievements::INSANE + " -1", "friends " + endless}));
    EXPECT_TRUE(loggedAny("***** [HighScores] SCORE: 181.5 (" + survival + ")"));
    EXPECT_TRUE(loggedAny("***** [HighScores] ACHIEVEMENT: " + Achievements::INSANE + " (-1%)"));

    std::vector<std::vector<HighscoreData>> heard;
    auto listener = engine::make<engine::Object>();
    HighScores::friendsScoresLoaded.add(listener.get(),
                                        [&](std::vector<HighscoreData> list) { heard.push_back(std::move(list)); });
    scores->friendsScoresLoaded.dispatch({{"Ada", 1200, "p1"}, {"", 400}});
    ASSERT_EQ(heard.size(), 1u) << "asked twice, relayed once";
    ASSERT_EQ(heard[0].size(), 2u);
    EXPECT_EQ(heard[0][0].name, "Ada");
    EXPECT_EQ(heard[0][0].score, 1200);
    EXPECT_EQ(heard[0][1].playerId, "");
}

// The cloud needs both its id and its key: with either one empty it records nothing, not even a
// start. The session takes a single key. On an iPad or iPhone that is the fourth one, with no
// fallback to the third, so an iPhone with an empty fourth key has no session.
TEST_F(FacadesTest, AnEmptyKeyMeansThatServiceIsAbsent) {
    struct Case {
        const char* name;
        AnalyticsPlatform platform;
        AnalyticsKeys keys;
        bool cloudStarts;
        std::string sessionKey;  // "" when the session is absent
    };
    const Case cases[] = {
        {"every key", {"Amazon"}, {FLOX_ID, FLOX_KEY, FLURRY_KEY, FLURRY_KEY_IOS}, true, FLURRY_KEY},
        {"iOS has a session key of its own",
         {"iPad"},
         {FLOX_ID, FLOX_KEY, FLURRY_KEY, FLURRY_KEY_IOS},
         true,
         FLURRY_KEY_IOS},
        {"iOS without its own key", {"iPhone"}, {FLOX_ID, FLOX_KEY, FLURRY_KEY, ""}, true, ""},
        {"no cloud id", {"Amazon"}, {"", FLOX_KEY, FLURRY_KEY, ""}, false, FLURRY_KEY},
        {"no cloud key", {"Amazon"}, {FLOX_ID, "", "", ""}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cloud = std::make_shared<RecordingAnalyticsService>();
        auto session = std::make_shared<RecordingAnalyticsService>();
        Analytics::init(c.platform, c.keys, cloud, session);
        Analytics::event(Analytics::START_GAME, {{"type", "normal"}});
        Analytics::flurryEvent("GAME_MORNING_STARTED");
        EXPECT_EQ(cloud->calls, c.cloudStarts
                                    ? (Calls{"start " + FLOX_ID + ":" + FLOX_KEY + " ", "event game-start type=normal"})
                                    : Calls{});
        EXPECT_EQ(session->calls, c.sessionKey.empty()
                                      ? Calls{}
                                      : (Calls{"start " + c.sessionKey + " ", "event GAME_MORNING_STARTED"}));
    }
}

// The two services hear different parts of one run. Startup and errors reach both; the install and
// the wave go to the cloud, the shop upgrade and the two closing calls to the session. The cloud
// is told the version as 2.1_Steam, the session as plain 2.1.
TEST_F(FacadesTest, TheServicesHearTheRunsEventsWithTheirNamesAndProperties) {
    auto cloud = std::make_shared<RecordingAnalyticsService>();
    auto session = std::make_shared<RecordingAnalyticsService>();
    Analytics::init({"Steam", true, false, "2.1"}, {FLOX_ID, FLOX_KEY, FLURRY_KEY, ""}, cloud, session);
    callEverything();
    // A system_error carries a code as well as a text. The cloud gets the text in the brackets and
    // the session the code's number; a plain runtime_error has no code, so the session's brackets
    // stay empty.
    const std::system_error diskFull(std::make_error_code(std::errc::no_space_on_device));
    Analytics::error(diskFull, "saving");
    Analytics::error(std::runtime_error("plain"), "thrown");
    EXPECT_EQ(cloud->calls, (Calls{"start " + FLOX_ID + ":" + FLOX_KEY + " 2.1_Steam", "event startup",
                                   "event new-Install platform=Desktop-Windows", "event wave-Complete index=4",
                                   "error [7] Uncaught Error: boom",
                                   "error [" + std::string(diskFull.what()) + "] saving", "error [plain] thrown"}));
    EXPECT_EQ(session->calls,
              (Calls{"start " + FLURRY_KEY + " 2.1", "event APP_LAUNCH", "error [7] Uncaught Error: boom",
                     "event UPGRADE_TOWN_TOWNPET UPGRADE=2", "event APP_END", "event APP_KILL",
                     "error [" + std::to_string(diskFull.code().value()) + "] saving", "error [] thrown"}));

    cloud->calls.clear();
    Analytics::init({"Desktop", false, true}, {FLOX_ID, FLOX_KEY, "", ""}, cloud);
    Analytics::newInstall();
    Analytics::event(Analytics::STARTUP);
    Analytics::error("1", "still logged");
    EXPECT_EQ(cloud->calls, (Calls{"start " + FLOX_ID + ":" + FLOX_KEY + " ", "error [1] still logged"}))
        << "a debugger runtime reports no events, only errors";
}

// Two runs feed one log: in the first both analytics services refuse their start, in the second
// they start, so lines written on either path are searched for the keys.
TEST_F(FacadesTest, NoKeyIsEverLoggedNotEvenWhenAServiceRefusesIt) {
    auto cloud = std::make_shared<RecordingAnalyticsService>();
    auto session = std::make_shared<RecordingAnalyticsService>();
    cloud->failsToStart = true;
    session->failsToStart = true;
    Analytics::init({"Android"}, {FLOX_ID, FLOX_KEY, FLURRY_KEY, FLURRY_KEY_IOS}, cloud, session);
    callEverything();
    EXPECT_TRUE(cloud->calls.empty()) << "a service that did not start hears nothing";
    EXPECT_TRUE(session->calls.empty());
    HighScores::init("Desktop", std::make_shared<RecordingScoreService>());
    Analytics::init({"Android"}, {FLOX_ID, FLOX_KEY, FLURRY_KEY, FLURRY_KEY_IOS},
                    std::make_shared<RecordingAnalyticsService>(), std::make_shared<RecordingAnalyticsService>());
    callEverything();
    ASSERT_FALSE(logged.empty());
    for (const std::string& key : {FLOX_ID, FLOX_KEY, FLURRY_KEY, FLURRY_KEY_IOS}) {
        EXPECT_FALSE(loggedAny(key)) << key;
    }
}

}  // namespace
}  // namespace game::test
