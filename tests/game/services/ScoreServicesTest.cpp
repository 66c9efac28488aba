/*
 * Drives the Game Center, Google Games, GameCircle and Steam score services against recording
 * platform doubles and compares what reaches each platform with an exact list of calls. Requests
 * go down through the service, while sign-ins, scores and player records come back as signals the
 * test dispatches on the double. A hand-driven clock and a captured log replace real time and
 * output. Clearing `calls` between steps keeps each expected list to the requests just made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformDoubles.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "game/services/GameCenterService.h"
#include "game/services/GameCircleService.h"
#include "game/services/GoogleGamesService.h"
#include "game/services/SteamScoreService.h"
#include "game/services/Steamworks.h"

namespace game::test {
namespace {

using Calls = std::vector<std::string>;

class ScoreServicesTest : public ::testing::Test {
protected:
    // The clock and the log sink go in before a test builds its service, so that timers and log
    // lines from `init` onward are under the test's control.
    void SetUp() override {
        engine::setClock(clock);
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be removed before `logged` is destroyed.
        // `Steamworks` holds static state, which would otherwise carry over into the next test.
        engine::setLogSink(nullptr);
        Steamworks::reset();
    }
    // Moves time without sleeping. The clock has to advance first, because the timers are then
    // updated with its new reading.
    void wait(engine::Ms by) {
        clock->advance(by);
        engine::timers().update(clock->now());
    }
    // Matches a whole line exactly; a line that merely contains the text does not count.
    bool logged_(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::vector<std::string> logged;
};

TEST_F(ScoreServicesTest, GameCenterDropsRequestsUntilSignedInAndThenPostsClampedPercentages) {
    auto platform = std::make_shared<RecordingGameCenter>();
    GameCenterService service(platform);
    service.init();
    EXPECT_TRUE(service.isInitComplete());
    EXPECT_EQ(platform->calls, (Calls{"banners"}));
    // Right after `init` only the banner call has been made; the sign-in comes from a timer, so it
    // shows up once the clock has moved.
    wait(engine::Ms{500});
    EXPECT_EQ(platform->calls.back(), "authenticate");

    platform->calls.clear();
    service.postScore(181.5, "survival", true);  // dropped, and a new attempt started
    EXPECT_EQ(platform->calls, (Calls{"authenticate"}));

    platform->authenticated = true;
    platform->calls.clear();
    service.postScore(181.5, "survival", true);
    // Out-of-range values are mapped, not refused: -1 and 140 both arrive as 100, and NaN arrives
    // as 0.
    service.postAchievement("loot", -1);
    service.postAchievement("vanquisher", 140);
    service.postAchievement("move", std::nan(""));
    service.showLeaderboard("day2", true);
    EXPECT_EQ(platform->calls, (Calls{"score survival 181.5", "achievement loot 100", "achievement vanquisher 100",
                                      "achievement move 0", "board day2 all-time"}));

    // A failed sign-in is final: nothing more reaches the platform.
    platform->authFailed.dispatch("no network");
    // `authenticated` is still true here, so the empty list below shows that the failure outweighs
    // it.
    platform->calls.clear();
    service.postScore(1, "survival", false);
    service.showAchievements();
    EXPECT_TRUE(platform->calls.empty());
}

TEST_F(ScoreServicesTest, GameCenterSaysOsSupportIsOkOnlyWhenItIs) {
    for (const bool available : {true, false}) {
        // The log is emptied each round, or the line from the available round would still be found
        // in the unavailable one.
        logged.clear();
        auto platform = std::make_shared<RecordingGameCenter>();
        platform->available = available;
        GameCenterService service(platform);
        service.init();
        EXPECT_EQ(logged_("[GameCentreService] OS Support [OK]"), available);
        EXPECT_EQ(logged_("[GameCentreService] OS Support failed. No GameCenter on this Device."), !available);
    }
}

TEST_F(ScoreServicesTest, GameCenterDeliversOtherPlayersWithTheirNamesAndDropsNamesBeyondLatin1) {
    auto platform = std::make_shared<RecordingGameCenter>();
    platform->authenticated = true;
    GameCenterService service(platform);
    service.init();
    std::vector<std::vector<HighscoreData>> delivered;
    const auto owner = engine::make<engine::Object>();
    service.friendsScoresLoaded.add(owner.get(),
                                    [&delivered](std::vector<HighscoreData> list) { delivered.push_back(list); });

    service.loadFriendsScores("endless");
    // The entry `me` is the player's own and is left out of the request, so records are asked for
    // only for a, b, c and d.
    platform->scoresLoaded.dispatch({{"me", 900}, {"a", 800}, {"b", 700}, {"c", 600}, {"d", 500}});
    EXPECT_EQ(platform->calls.back(), "players a,b,c,d");
    // Of the four, `Zoë` fits Latin-1 and stays, the Cyrillic and Japanese names take b and c out
    // of the list altogether, and d stays with an empty name because it has no record. That leaves
    // two entries, a and d, in score order.
    platform->playersLoaded.dispatch({{"a", "Zoë"}, {"b", "Дима"}, {"c", "ナオ"}});
    ASSERT_EQ(delivered.size(), 1U);
    const std::vector<HighscoreData>& list = delivered[0];
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0].name, "Zoë");
    EXPECT_EQ(list[0].score, 800);
    EXPECT_EQ(list[1].name, "");  // no record arrived for d
    EXPECT_EQ(list[1].playerId, "d");

    // Only the player's own entry: nothing is asked for and nothing delivered.
    platform->scoresLoaded.dispatch({{"me", 900}});
    EXPECT_TRUE(logged_("[GameCentre] LoadFriendsData: SKIP (no friends found)"));
    // An answer with no request pending must not deliver again, so the count stays at the one list
    // from before.
    platform->playersLoaded.dispatch({});
    EXPECT_EQ(delivered.size(), 1U);
}

TEST_F(ScoreServicesTest, GoogleGamesSendsMillisecondsAndWholePercentOfProgress) {
    auto platform = std::make_shared<RecordingGoogleGames>();
    GoogleGamesService service(platform);
    service.init();
    service.postScore(183.5, "survival", true);  // before sign-in: dropped
    platform->signedIn.dispatch();
    // Cleared after the sign-in, so that anything the sign-in itself sends stays out of the list
    // below.
    platform->calls.clear();
    // A time is sent in milliseconds, 183.5 becoming 183500, while the plain score 22 goes through
    // unscaled.
    service.postScore(183.5, "survival", true);
    service.postScore(22, "day2", false);
    service.postAchievement("vanquisher", 40);
    // 44.5 arrives as 45, not cut to 44; 250 is held to 100, and -1 takes the separate unlock call
    // instead of reporting progress.
    service.postAchievement("vanquisher", 44.5);
    service.postAchievement("loot", 250);
    service.postAchievement("insane", -1);
    EXPECT_EQ(platform->calls, (Calls{"score survival 183500", "score day2 22", "progress vanquisher 40",
                                      "progress vanquisher 45", "progress loot 100", "unlock insane"}));
}

TEST_F(ScoreServicesTest, GameCircleSendsWholeScoresAtOnce) {
    auto platform = std::make_shared<RecordingGameCircle>();
    GameCircleService service(platform);
    service.init();
    // The fraction is cut, not rounded: 183.9 is sent as 183. Achievement progress keeps its
    // fraction, -1 becomes 100, and the request for friends' scores leaves no call at all. No
    // sign-in has to be dispatched first.
    service.postScore(183.9, "survival", true);
    service.postAchievement("loot", 12.5);
    service.postAchievement("insane", -1);
    service.loadFriendsScores("endless");
    EXPECT_EQ(platform->calls, (Calls{"start Achievements,Leaderboards", "score survival 183", "achievement loot 12.5",
                                      "achievement insane 100"}));
}

TEST_F(ScoreServicesTest, SteamUploadsToTheBoardsHandleAndSetsOnlyEarnedAchievements) {
    auto platform = std::make_shared<RecordingSteam>();
    const auto stage = engine::make<engine::Stage>(100, 100);
    // Has to come before the service's `init`: the service is given only the boards and reaches
    // the client through `Steamworks`. The factory returns the same shared double, so the test
    // sees its calls.
    Steamworks::init(*stage, [platform] { return platform; });
    SteamBoards boards;
    boards.handles = {{"survival", "h-survival"}, {"endless", ""}};
    boards.achievementsPage = "https://example.org/achievements";
    SteamScoreService service(boards);
    service.init();
    EXPECT_EQ(platform->calls, (Calls{"find survival", "find endless", "find day2", "find day2Insane"}));
    platform->calls.clear();
    // Rounded to the nearest whole number here, 183.6 going up as 184, to the configured handle
    // and not the board's name.
    service.postScore(183.6, "survival", true);
    service.postScore(900, "endless", false);  // no handle configured: nothing
    // 99.9 falls short of 100, so the single `set loot` in the list comes from the next call. -1
    // counts as earned.
    service.postAchievement("loot", 99.9);
    service.postAchievement("loot", 100);
    service.postAchievement("insane", -1);
    service.showAchievements();
    service.showLeaderboard("survival", false);  // no page configured: nothing
    service.loadFriendsScores("endless");
    EXPECT_EQ(platform->calls, (Calls{"upload h-survival 1 184", "store", "set loot", "store", "set insane", "store",
                                      "page https://example.org/achievements"}));
    EXPECT_TRUE(logged_("[SteamScores] postAchievement(loot): true"));
    EXPECT_TRUE(logged_("[SteamScores] storeStats: true"));
}

TEST_F(ScoreServicesTest, AFailingPlatformCostsTheGameNothing) {
    auto center = std::make_shared<RecordingGameCenter>();
    // Signed in on purpose, as is the Google double further down: a service still waiting for its
    // sign-in drops requests, and the failing platform would never be reached.
    center->authenticated = true;
    center->fails = true;
    GameCenterService gameCenter(center);
    // Not wrapped in an expectation, yet an exception escaping from here would still fail the
    // test.
    gameCenter.init();
    auto games = std::make_shared<RecordingGoogleGames>();
    games->fails = true;
    GoogleGamesService googleGames(games);
    googleGames.init();
    games->signedIn.dispatch();
    EXPECT_NO_THROW(gameCenter.postAchievement("loot", 50));
    EXPECT_NO_THROW(googleGames.postAchievement("loot", 50));
    EXPECT_NO_THROW(gameCenter.showAchievements());

    // Without a plug-in no service does anything.
    for (IHighScoreService* none :
         std::initializer_list<IHighScoreService*>{new GameCenterService(nullptr), new GoogleGamesService(nullptr),
                                                   new GameCircleService(nullptr), new SteamScoreService()}) {
        none->init();
        EXPECT_NO_THROW(none->postScore(1, "survival", false));
        EXPECT_NO_THROW(none->postAchievement("loot", -1));
        // The loop owns these raw pointers. The checks above are `EXPECT_` ones, which carry on
        // after a failure, so this line is still reached.
        delete none;
    }
}

}  // namespace
}  // namespace game::test
