/*
 * Exercises the static `Steamworks` facade with a fake client whose answers are fixed or set by
 * the test. A factory passed to `init` supplies the client; the test then dispatches on the
 * client's `response` signal and looks for the outcome in the facade's own signals, its log lines
 * and the fake's counters. Since the facade is static, each test ends with a reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/Steamworks.h"

namespace game {
namespace {

// Most answers are constants that reappear in expected log lines, such as user 76561 or 12
// entries, so changing one here means changing the matching line in a test.
class FakeClient final : public ISteamService {
public:
    bool starts = true;
    bool throws = false;
    // The handle returned for a found board; a test changes it midway to imitate a different board
    // turning up.
    std::string board = "board-1";
    std::vector<std::string> overlays;
    int finds = 0;
    bool disposed = false;

    bool start() override {
        // Looked at before `starts`, so an exception wins whatever `starts` says.
        if (throws) {
            throw std::runtime_error("no client running");
        }
        return starts;
    }
    std::string userId() override { return "76561"; }
    std::uint32_t appId() override { return 480; }
    void requestStats() override {}
    bool setAchievement(const std::string&) override { return true; }
    bool storeStats() override { return true; }
    void resetAllStats(bool) override {}
    // Counts the search and reports success, since the raised counter is above zero.
    bool findLeaderboard(const std::string&) override { return ++finds > 0; }
    std::string findLeaderboardResult() override { return board; }
    std::string leaderboardName(const std::string&) override { return "survival"; }
    int leaderboardEntryCount(const std::string&) override { return 12; }
    int leaderboardSortMethod(const std::string&) override { return 2; }
    int leaderboardDisplayType(const std::string&) override { return 1; }
    bool uploadScore(const std::string&, int, std::int32_t) override { return true; }
    // Logged as score 900, changed, rank 40 -> 12 when an upload response is dispatched.
    SteamUploadResult uploadScoreResult() override { return {true, 900, true, 40, 12}; }
    void activateOverlay(const std::string& dialog) override { overlays.push_back(dialog); }
    void activateOverlayToWebPage(const std::string&) override {}
    void keepRedrawing(engine::Stage&) override {}
    void dispose() override { disposed = true; }
};

class SteamworksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
        stage = engine::make<engine::Stage>(100, 100);
        client = std::make_shared<FakeClient>();
    }
    void TearDown() override {
        // Both steps are needed: the reset drops the static state, and the sink captures this
        // fixture, so it must not outlive `lines`.
        Steamworks::reset();
        engine::setLogSink(nullptr);
    }
    std::function<std::shared_ptr<ISteamService>()> plugin() {
        // Reads `client` when called, not when built, and shares ownership, so the test can go on
        // changing the fake that the facade uses.
        return [this] { return client; };
    }
    bool logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    std::vector<std::string> lines;
    std::shared_ptr<engine::Stage> stage;
    std::shared_ptr<FakeClient> client;
};

TEST_F(SteamworksTest, StartsTheClientOrSaysItCannotAndKeepsItEitherWay) {
    EXPECT_TRUE(Steamworks::init(*stage, plugin()));
    EXPECT_TRUE(logged("STEAMWORKS USER: 76561"));
    EXPECT_EQ(Steamworks::service(), client.get());

    // A client that declines to start makes `init` return false but is still the one `service()`
    // hands out.
    client->starts = false;
    EXPECT_FALSE(Steamworks::init(*stage, plugin()));
    EXPECT_TRUE(logged("STEAMWORKS API is NOT available"));
    EXPECT_EQ(Steamworks::service(), client.get());

    // `starts` is still false, but the exception comes first. It is caught inside `init`, which
    // logs a heading and the exception's text as two separate lines and returns false.
    client->throws = true;
    EXPECT_FALSE(Steamworks::init(*stage, plugin()));
    EXPECT_TRUE(logged("*** ERROR ***"));
    EXPECT_TRUE(logged("no client running"));

    // A build without a client: the signals exist, the overlay cannot open.
    EXPECT_FALSE(Steamworks::init(*stage, nullptr));
    EXPECT_TRUE(Steamworks::started());
    Steamworks::showOverlay();
    EXPECT_TRUE(logged("[Steamworks] showOverlay Failed."));
}

TEST_F(SteamworksTest, OverlayNoticesBecomeSignalsAndEveryAnswerIsLogged) {
    ASSERT_TRUE(Steamworks::init(*stage, plugin()));
    auto owner = engine::make<engine::Object>();
    std::vector<std::string> seen;
    Steamworks::overlayOpened().add(owner.get(), [&seen] { seen.push_back("opened"); });
    Steamworks::overlayClosed().add(owner.get(), [&seen] { seen.push_back("closed"); });
    // Only 1 counts as opened; 0 and 7 both come through as closed.
    for (int result : {1, 0, 7}) {
        client->response.dispatch(SteamResponse::OverlayActivated, result, {});
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed", "closed"}));

    lines.clear();
    // The exact comparison shows that type 5 gets the two general lines and nothing after them.
    client->response.dispatch(static_cast<SteamResponse>(5), 1, {});
    EXPECT_EQ(lines, (std::vector<std::string>{"[SteamWorks] Response... ", "STEAMresponse type:5 response:1"}));

    Steamworks::showOverlay();
    EXPECT_EQ(client->overlays, (std::vector<std::string>{"FOO"}));
    // Leaving disposes of the client; the test's own pointer keeps the object alive so that the
    // flag can be read.
    Steamworks::exit();
    EXPECT_TRUE(client->disposed);
}

TEST_F(SteamworksTest, TheFirstBoardFoundIsTheReferenceAndOthersAreReportedAsDifferent) {
    ASSERT_TRUE(Steamworks::init(*stage, plugin()));
    client->response.dispatch(SteamResponse::LeaderboardFound, 1, {});
    EXPECT_TRUE(logged("getLeaderboardEntryCount(...) == 12"));
    // One search has reached the client by now, counted from `init` through the first found
    // response.
    EXPECT_EQ(client->finds, 1);

    // Emptied so that the next check covers only the second response, which brings the same
    // `board-1` and must not be reported as different.
    lines.clear();
    client->response.dispatch(SteamResponse::LeaderboardFound, 1, {});
    EXPECT_FALSE(logged("FAILURE: findOrCreateLeaderboard() returned different leaderboard"));
    client->board = "board-2";
    client->response.dispatch(SteamResponse::LeaderboardFound, 1, {});
    EXPECT_TRUE(logged("FAILURE: findOrCreateLeaderboard() returned different leaderboard"));
    // A result of 0 is logged as a failed search, even though the fake would still hand out a
    // board.
    client->response.dispatch(SteamResponse::LeaderboardFound, 0, {});
    EXPECT_TRUE(logged("RESPONSE_OnFindLeaderboad: FAILED!"));

    client->response.dispatch(SteamResponse::LeaderboardScoreUploaded, 1, {});
    EXPECT_TRUE(logged("success: true, score: 900, changed: true, rank: 40 -> 12"));
}

}  // namespace
}  // namespace game
