/*
 * Checks the Ads, Social, ICloud and GooglePlayExpansion facades against platforms that answer as
 * the test tells them. A test configures a facade, calls it, then plays the platform's part by
 * dispatching the double's signals. Time stands still unless wait moves the manual clock and runs
 * the timers. The facades keep state between tests: the fixture clears Ads and Social, while a
 * test that configures ICloud or GooglePlayExpansion switches it off at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformDoubles.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "game/model/GameModel.h"
#include "game/model/SaveFormat.h"
#include "game/services/Ads.h"
#include "game/services/GooglePlayExpansion.h"
#include "game/services/ICloud.h"
#include "game/services/Social.h"

namespace game::test {
namespace {

using Calls = std::vector<std::string>;

class OnlineServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setClock(clock);
        clock->set(engine::Ms{1000});
        engine::setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink points at this fixture, so it must not outlive it. The empty inits let the doubles
    // go, and the listeners are removed because they capture locals of the finished test.
    void TearDown() override {
        engine::setLogSink(nullptr);
        Ads::init({});
        Social::init(nullptr, "", nullptr);
        Ads::videoCompleted.removeAll();
        Social::twitterCompleted.removeAll();
        Social::facebookCompleted.removeAll();
    }
    // Moving the clock alone fires nothing; timers run when update gets the new time. The whole
    // span passes in one update.
    void wait(engine::Ms by) {
        clock->advance(by);
        engine::timers().update(clock->now());
    }

    /// The three networks with ids set, none ready yet.
    void setUpAdverts(bool onIOS = false, bool musicMuted = false) {
        AdPlatform platform;
        platform.onIOS = onIOS;
        platform.appVersion = "1.2";
        platform.musicMuted = [musicMuted] { return musicMuted; };
        AdNetworkPlugins plugins;
        // The factories hand out the fixture's own doubles, so a test can change ready or fails
        // after init and see it on the next call.
        plugins.adColony = [this] { return adColony; };
        plugins.everyPlay = [this] { return impact; };
        plugins.vungle = [this] { return vungle; };
        // Mind the order: the AdColony app and zone come for Android and then for iOS, but
        // Vungle's iOS id stands before its Android one. EveryPlay's single id is last.
        Ads::init(platform, plugins, {"app-a", "zone-a", "app-i", "zone-i", "vungle-i", "vungle-a", "impact"});
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::vector<std::string> logged;
    std::shared_ptr<RecordingAdNetwork> adColony = std::make_shared<RecordingAdNetwork>("adColony");
    std::shared_ptr<RecordingAdNetwork> impact = std::make_shared<RecordingAdNetwork>("everyPlay");
    std::shared_ptr<RecordingAdNetwork> vungle = std::make_shared<RecordingAdNetwork>("vungle");
};

// The order is AdColony, EveryPlay, Vungle: with the last two ready EveryPlay plays, and once
// AdColony is ready it goes first. The second showVideo plays at once, so the three minutes are
// reported by checkTimeout and not enforced by showVideo. After 179 s the answer is no, after 181
// s yes.
TEST_F(OnlineServicesTest, AdvertsPlayFromTheFirstReadyNetworkInOrderAndThreeMinutesApart) {
    setUpAdverts(false, true);
    EXPECT_EQ(adColony->calls, (Calls{"adColony configure version:1.2,store:google;app-a;zone-a"}));
    EXPECT_FALSE(Ads::isVideoAvailable());
    Ads::showVideo();  // none ready: nothing, and no stamp
    EXPECT_TRUE(Ads::checkTimeout());

    vungle->ready = true;
    impact->ready = true;
    Ads::showVideo();
    EXPECT_EQ(impact->calls.back(), "everyPlay play muted");
    EXPECT_TRUE(vungle->calls.size() == 1);
    adColony->ready = true;
    Ads::showVideo();
    EXPECT_EQ(adColony->calls.back(), "adColony play");

    wait(engine::Ms{179'000});
    EXPECT_FALSE(Ads::checkTimeout());
    wait(engine::Ms{2'000});
    EXPECT_TRUE(Ads::checkTimeout());
}

TEST_F(OnlineServicesTest, OnIosOnlyAdColonyAndVunglePlayAndTheirNoticesEndTheVideo) {
    setUpAdverts(true);
    impact->ready = true;
    EXPECT_FALSE(Ads::isVideoAvailable());
    vungle->ready = true;
    Ads::showVideo();
    EXPECT_EQ(vungle->calls.back(), "vungle play");

    int completed = 0;
    std::vector<int> rewards;
    const auto owner = engine::make<engine::Object>();
    Ads::videoCompleted.add(owner.get(), [&completed] { ++completed; });
    Ads::virtualCurrencyRewarded.add(owner.get(), [&rewards](int amount) { rewards.push_back(amount); });
    // The two reward notices both carry 25 and differ in the middle part. One reward arrives, so a
    // notice alone does not pay.
    adColony->notice.dispatch("V4VCReward|false|25");
    adColony->notice.dispatch("V4VCReward|true|25");
    adColony->notice.dispatch("AdFinished|true");
    adColony->notice.dispatch("AdStarted");
    vungle->notice.dispatch("finished");
    EXPECT_EQ(completed, 4);
    EXPECT_EQ(rewards, (std::vector<int>{25}));
}

// The flag is set inside the factory, so the test would notice even a network that was made and
// then dropped for its empty ids.
TEST_F(OnlineServicesTest, AnAdvertNetworkWithoutIdsIsNeverMade) {
    bool made = false;
    AdNetworkPlugins plugins;
    plugins.adColony = [&made] {
        made = true;
        return std::make_shared<RecordingAdNetwork>("adColony");
    };
    Ads::init({}, plugins, {});
    EXPECT_FALSE(made);
    EXPECT_FALSE(Ads::isVideoAvailable());
}

// A start that throws is caught in init, and that network counts as not ready. Vungle has an iOS
// id alone, so on Android it hears nothing although it is ready.
TEST_F(OnlineServicesTest, AFailingNetworkIsNeverReadyAndVungleNeedsThePlatformsOwnId) {
    adColony->fails = true;  // refuses its start
    vungle->ready = true;
    AdNetworkPlugins plugins;
    plugins.adColony = [this] { return adColony; };
    plugins.vungle = [this] { return vungle; };
    AdPlatform android;
    Ads::init(android, plugins, {"app-a", "zone-a", "", "", "vungle-i", "", ""});
    EXPECT_FALSE(Ads::isVideoAvailable());
    EXPECT_TRUE(vungle->calls.empty());

    AdPlatform iOS;
    iOS.onIOS = true;
    Ads::init(iOS, plugins, {"", "", "", "", "vungle-i", "", ""});
    EXPECT_TRUE(Ads::isVideoAvailable());
    // From here isReady throws. The facade takes that as not ready, and as no video plays, no time
    // is stamped and checkTimeout stays true.
    vungle->fails = true;  // gone since its start
    EXPECT_FALSE(Ads::isVideoAvailable());
    EXPECT_NO_THROW(Ads::showVideo());
    EXPECT_TRUE(Ads::checkTimeout());
}

// The return value tells whether the platform's sheet took the message. With the sheet, a finished
// tweet is reported a millisecond later through a timer, so a cancel in that gap still withdraws
// it. With the web page, completion comes within the call itself.
TEST_F(OnlineServicesTest, ATweetCompletesOnceUnlessCancelledAndTheWebPageCompletesAtOnce) {
    auto sharing = std::make_shared<RecordingSharing>();
    std::vector<std::string> opened;
    Social::init(sharing, "fb-app", [&opened](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(Social::isSupported());
    int completed = 0;
    const auto owner = engine::make<engine::Object>();
    Social::twitterCompleted.add(owner.get(), [&completed] { ++completed; });

    EXPECT_TRUE(Social::shareTwitter("first ogre"));
    EXPECT_EQ(completed, 0);
    sharing->tweetFinished.dispatch();
    wait(engine::Ms{1});
    EXPECT_EQ(completed, 1);

    // Finished, then cancelled within the millisecond: nothing.
    EXPECT_TRUE(Social::shareTwitter("again"));
    sharing->tweetFinished.dispatch();
    sharing->tweetCancelled.dispatch();
    wait(engine::Ms{1});
    EXPECT_EQ(completed, 1);

    sharing->sheet = false;
    EXPECT_FALSE(Social::shareTwitter("a b c #d"));
    EXPECT_EQ(completed, 2);
    ASSERT_EQ(opened.size(), 1U);
    // The text must be escaped: a space becomes %20 and the hash %23, since a bare hash would
    // begin the URL's fragment.
    EXPECT_EQ(opened[0], "https://twitter.com/home?status=a%20b%20c%20%23d");
}

// Both shares come before the login, and the second replaces the first as the one that waits. A
// finished dialog is not enough for completion: with an empty post id it counts as nothing shared,
// and so does a failure.
TEST_F(OnlineServicesTest, FacebookWaitsForTheLoginAndSharesOnlyTheLastLinkOnlyWithAPostId) {
    auto sharing = std::make_shared<RecordingSharing>();
    Social::init(sharing, "fb-app", nullptr);
    int completed = 0;
    const auto owner = engine::make<engine::Object>();
    Social::facebookCompleted.add(owner.get(), [&completed] { ++completed; });
    Social::shareFacebook("link-1", "pic-1");
    Social::shareFacebook("link-2", "pic-2");
    sharing->loggedIn = true;
    sharing->facebookLoggedIn.dispatch();
    EXPECT_EQ(std::count(sharing->calls.begin(), sharing->calls.end(), "feed link-2 pic-2"), 1);
    EXPECT_EQ(std::count(sharing->calls.begin(), sharing->calls.end(), "feed link-1 pic-1"), 0);
    sharing->facebookDialogFinished.dispatch(0, "");
    sharing->facebookDialogFailed.dispatch();
    EXPECT_EQ(completed, 0);
    sharing->facebookDialogFinished.dispatch(0, "post-7");
    EXPECT_EQ(completed, 1);

    // An empty application id turns Facebook off, and nothing else.
    auto noFacebook = std::make_shared<RecordingSharing>();
    Social::init(noFacebook, "", nullptr);
    noFacebook->loggedIn = true;
    Social::shareFacebook("link", "pic");
    EXPECT_TRUE(Social::shareTwitter("still tweets"));
    EXPECT_EQ(noFacebook->calls, (Calls{"tweet still tweets"}));
}

TEST_F(OnlineServicesTest, WithoutThePlugInTheTweetTakesTheWebPageAndTheRestDoNothing) {
    Social::init(nullptr, "fb-app", nullptr);
    EXPECT_FALSE(Social::isSupported());
    int completed = 0;
    const auto owner = engine::make<engine::Object>();
    Social::twitterCompleted.add(owner.get(), [&completed] { ++completed; });
    // Facebook adds 10 and the tweet 1, so a final 1 means one tweet and no Facebook completion;
    // both together would give 11.
    Social::facebookCompleted.add(owner.get(), [&completed] { completed += 10; });
    EXPECT_FALSE(Social::shareTwitter("hello"));
    Social::shareFacebook("link", "pic");
    Social::shareGeneric("Riffwarden", "text");
    EXPECT_EQ(completed, 1);
}

// A throw from the factory gives a null instance and is not final: setString asks again and gets
// the store. getString then uses that same store, so the count stays at 2.
TEST_F(OnlineServicesTest, TheCloudMirrorIsMadeOnIosOnlyAndTriesAgainAfterAFailure) {
    auto store = std::make_shared<RecordingCloud>();
    int attempts = 0;
    ICloud::configure(true, [&attempts, store]() -> std::shared_ptr<ICloudStore> {
        if (++attempts == 1) {
            throw std::runtime_error("no account");
        }
        return store;
    });
    EXPECT_EQ(ICloud::instance(), nullptr);
    ICloud::setString("saves", "{}");
    EXPECT_EQ(ICloud::getString("saves"), "{}");
    EXPECT_EQ(attempts, 2);

    ICloud::configure(false, [store] { return store; });
    EXPECT_EQ(ICloud::getString("saves"), std::nullopt);
    ICloud::configure(false, nullptr);
}

TEST_F(OnlineServicesTest, ExpansionFilesCompleteOnceWhateverComesFirst) {
    struct Files : IExpansionFiles {
        std::vector<std::string> calls;
        void requestStatus(int, int) override { calls.push_back("status"); }
        void startDownload(const std::string&) override { calls.push_back("download"); }
        void resumeDownload() override { calls.push_back("resume"); }
    };
    auto files = std::make_shared<Files>();
    int completed = 0;
    GooglePlayExpansion::configure(
        true, [files] { return files; }, "KEY", [] { return true; });
    GooglePlayExpansion::load([&completed] { ++completed; });
    files->status.dispatch("none", false, false);
    EXPECT_EQ(files->calls, (Calls{"status", "download"}));
    // Any progress calls off the time-out, so the 7000 ms below pass without completion, while in
    // the second load 6000 ms without progress end it.
    files->progress.dispatch(10);
    files->state.dispatch("Paused");
    wait(engine::Ms{7000});  // progress stopped the time-out
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(files->calls.back(), "resume");
    files->state.dispatch("Completed");
    files->status.dispatch("ok", true, false);
    files->state.dispatch("Failed");
    EXPECT_EQ(completed, 1);

    // No progress: the time-out ends it, and a later status does not end it again.
    completed = 0;
    GooglePlayExpansion::load([&completed] { ++completed; });
    files->status.dispatch("none", false, false);
    wait(engine::Ms{6000});
    files->status.dispatch("ok", true, false);
    EXPECT_EQ(completed, 1);

    // Without the store's key nothing is downloaded.
    files->calls.clear();
    completed = 0;
    GooglePlayExpansion::configure(
        true, [files] { return files; }, "", [] { return true; });
    GooglePlayExpansion::load([&completed] { ++completed; });
    files->status.dispatch("none", false, false);
    // The status is still asked for, but with an empty key the load ends on the answer, without
    // any wait.
    EXPECT_EQ(files->calls, (Calls{"status"}));
    EXPECT_EQ(completed, 1);
    GooglePlayExpansion::configure(false, nullptr, "", nullptr);
}

// One value serves as Facebook application id and as expansion key, so a single search covers
// both, including the lines written after a Failed state.
TEST_F(OnlineServicesTest, NoKeyOrTokenReachesTheTrace) {
    const std::string secret = "SECRET0123456789";
    auto sharing = std::make_shared<RecordingSharing>();
    Social::init(sharing, secret, nullptr);
    Social::shareFacebook("link", "pic");
    Social::shareGeneric("Riffwarden", "text");
    struct Files : IExpansionFiles {
        void requestStatus(int, int) override {}
        void startDownload(const std::string&) override {}
        void resumeDownload() override {}
    };
    auto files = std::make_shared<Files>();
    GooglePlayExpansion::configure(
        true, [files] { return files; }, secret, [] { return true; });
    GooglePlayExpansion::load([] {});
    files->status.dispatch("none", false, false);
    files->state.dispatch("Failed");
    GooglePlayExpansion::configure(false, nullptr, "", nullptr);
    setUpAdverts();
    adColony->ready = true;
    Ads::showVideo();
    ASSERT_FALSE(logged.empty());
    for (const std::string& line : logged) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        // The hyphen matters: it matches the two Vungle ids but not the network's bare name, which
        // may be logged. The id impact likewise differs from the name everyPlay.
        EXPECT_EQ(line.find("vungle-"), std::string::npos) << line;
        EXPECT_EQ(line.find("impact"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace game::test
