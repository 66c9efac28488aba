// The share offer after the first ogre pays only for a share completed while it shows, and the review prompt pays
// once, however often Yes is pressed while it leaves.

#include <gtest/gtest.h>

#include "game/dialogs/DirividPromptView.h"
#include "game/dialogs/OgresShareScreen.h"
#include "game/hud/HudFixture.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/services/PlatformDoubles.h"
#include "game/services/Social.h"
#include "hearth/Delay.h"

namespace game::test {
namespace {

// Social gets a recording double, so a share is written down and its end comes only when a test
// dispatches tweetFinished.
class SharePromptsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Without this check a skip in the base would not stop the rest of this set-up.
        if (IsSkipped()) {
            return;
        }
        GameModel::setCurrentSave(std::make_shared<SaveGameData>());
        Social::init(sharing, "", nullptr);
    }
    void TearDown() override {
        Social::init(nullptr, "", nullptr);
        // The hook is static and may hold a lambda that refers to a local of the test just ended,
        // so it must not outlive the test.
        DirividPromptView::openUrl = nullptr;
        HudFixture::TearDown();
    }

    std::shared_ptr<RecordingSharing> sharing = std::make_shared<RecordingSharing>();
};

TEST_F(SharePromptsTest, TheOgreOfferStopsListeningWhenItClosesAndPaysOnlyWhileItShows) {
    auto offer = engine::make<OgresShareScreen>(WIDTH, HEIGHT);
    stage->addChild(offer);
    int closed = 0;
    offer->closed.add(offer.get(), [&closed] { ++closed; });
    offer->onTwitter();  // the sheet opens; the share is not through yet
    ASSERT_FALSE(sharing->calls.empty());
    EXPECT_EQ(sharing->calls.back().rfind("tweet I just defeated my first Ogre", 0), 0U);
    // One listener waits for the end of the share; closing the offer has to take it away again.
    EXPECT_EQ(Social::twitterCompleted.size(), 1U);
    offer->close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Social::twitterCompleted.size(), 0U);
    EXPECT_EQ(Social::facebookCompleted.size(), 0U);
    // A payout would show as newly scheduled calls, so the number waiting is taken before the late
    // share arrives and compared afterwards.
    const std::size_t scheduled = hearth::Delay::pending();
    sharing->tweetFinished.dispatch();
    wait(10);
    EXPECT_EQ(hearth::Delay::pending(), scheduled) << "a share completed after the offer closed pays nothing";
    offer->destroy();
}

TEST_F(SharePromptsTest, YesPaysTheReviewGoldOnceAndOpensThePageOnce) {
    GameModel::reviewUrl = "https://example.org/review";
    std::vector<std::string> opened;
    DirividPromptView::openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    const double before = GameModel::gold();
    auto prompt = engine::make<DirividPromptView>();
    prompt->setSize(WIDTH, HEIGHT);
    stage->addChild(prompt);
    prompt->transitionIn();
    wait(1000);
    // The first Yes pays and starts the way out. The second Yes and the No fall into that
    // transition and must change nothing, so the gold rises by REWARD once.
    prompt->onYes();
    prompt->onYes();
    prompt->onNo();
    EXPECT_TRUE(prompt->inTransition());
    EXPECT_EQ(GameModel::gold(), before + DirividPromptView::REWARD);
    wait(2500);
    // The page has been opened by the end of the way out, once for both presses, and the prompt
    // has left its parent by itself.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/review"});
    EXPECT_EQ(prompt->parent(), nullptr);
    prompt->destroy();
    GameModel::reviewUrl.clear();
}

}  // namespace
}  // namespace game::test
