// The video offer closes once when its video ends, at once when no video is ready, and ignores a late notice.

#include "screens/shop/SupportGameView.h"

#include <gtest/gtest.h>

#include "game/hud/HudFixture.h"
#include "game/services/Ads.h"
#include "game/services/PlatformDoubles.h"

namespace screens {
namespace {

// Runs the video offer against one recording ad network, so a test decides through its ready flag
// whether a video can play and sends the end of the video by hand.
class SupportGameViewTest : public game::test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // set-up would go on without its world.
        if (IsSkipped()) {
            return;
        }
        game::AdNetworkPlugins plugins;
        plugins.vungle = [this] { return network; };
        game::Ads::init({}, plugins, {.vungleAndroid = "vungle-a"});
        view = engine::make<SupportGameView>();
        view->closed.add(view.get(), [this] { ++closed; });
    }
    void TearDown() override {
        // Null when the set-up was skipped.
        if (view) {
            view->destroy();
        }
        // Ads is static and its plugin captures this fixture, so it is initialised anew without
        // plugins before the fixture goes away.
        game::Ads::init({});
        HudFixture::TearDown();
    }
    void show() {
        stage->addChild(view);
        view->setSize(WIDTH, HEIGHT);
        view->transitionIn();
    }

    // Shared with the plugin above, so the test sees the very calls that Ads makes.
    std::shared_ptr<game::test::RecordingAdNetwork> network =
        std::make_shared<game::test::RecordingAdNetwork>("vungle");
    std::shared_ptr<SupportGameView> view;
    int closed = 0;
};

TEST_F(SupportGameViewTest, TheVideoEndingClosesTheOfferOnceAndALateNoticeChangesNothing) {
    network->ready = true;
    // The view exists but has not been shown, so this notice must not count as its own video
    // ending.
    game::Ads::videoCompleted.dispatch();  // not shown yet
    EXPECT_EQ(closed, 0);
    show();
    view->watchAdButton()->triggered.dispatch();
    EXPECT_EQ(network->calls.back(), "vungle play");
    EXPECT_NE(view->parent(), nullptr);
    network->notice.dispatch("finished");
    network->notice.dispatch("finished");
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(SupportGameViewTest, WatchingWithoutAReadyVideoClosesAtOnce) {
    show();
    view->watchAdButton()->triggered.dispatch();
    // The one call comes from the set-up; a play would have been the second.
    EXPECT_TRUE(network->calls.size() == 1);  // configured, never played
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace screens
