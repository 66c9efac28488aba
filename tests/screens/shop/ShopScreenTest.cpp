// The shop screen's road: what the level select's choices start, and what the screen leaves behind when it goes.

#include "screens/shop/ShopScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hud/HudFixture.h"
#include "game/model/SaveGameData.h"

namespace screens {
namespace {

// Runs the shop screen with its ways out replaced: loadGame notes what would have started, and the
// tests supply their own sharing. These hooks and the twitterCompleted signal are static and
// outlive a test, so TearDown has to empty them or the next test would inherit them.
class ShopScreenTest : public game::test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // rest would run on a fixture that is not set up.
        if (IsSkipped()) {
            return;
        }
        slot = std::make_shared<game::SaveGameData>();
        slot->tutorialCompleted = true;
        game::GameModel::setCurrentSave(slot);
        // Each start becomes one entry: the mode, followed by " story" when the story is to be
        // shown, as in "normal story". The lambda holds this, so it must be cleared before the
        // fixture goes.
        ShopScreen::loadGame = [this](const std::string& mode, bool story) {
            started.push_back(mode + (story ? " story" : ""));
        };
    }
    void TearDown() override {
        if (shop) {
            shop->destroy();
        }
        ShopScreen::loadGame = {};
        ShopScreen::sharing = {};
        ShopScreen::twitterCompleted.removeAll();
        HudFixture::TearDown();
    }

    ShopScreen& open() {
        shop = engine::make<ShopScreen>();
        stage->addChild(shop);
        shop->setSize(WIDTH, HEIGHT);
        shop->transitionIn();
        return *shop;
    }

    /// Play in the store view opens the level select.
    LevelSelectScreen& levels() {
        // A shop must be open already, and the level select is borrowed from it: the reference
        // ends with the shop.
        shop->shopView()->playButton()->dispatchButtonEvent();
        return *shop->levelSelect();
    }

    std::shared_ptr<game::SaveGameData> slot;
    std::shared_ptr<ShopScreen> shop;
    std::vector<std::string> started;
};

TEST_F(ShopScreenTest, TheChallengesNeverStartWithTheStory) {
    // The intro is chosen first, then the player comes back and picks a challenge instead: the story's pictures
    // belong to the campaign's match alone.
    for (const std::string challenge : {"survival", "endless"}) {
        SCOPED_TRACE(challenge);
        started.clear();
        // Each challenge gets a shop of its own, so the story choice of the first round cannot
        // leak into the second.
        open();
        levels().introClicked.dispatch();
        EXPECT_TRUE(shop->showStory());
        // Gives the change of view time to finish before the next step back is asked for.
        wait(2500);
        ASSERT_TRUE(shop->goBack());  // the party view returns to the store
        wait(2500);
        auto& board = levels();
        challenge == "survival" ? board.survivalClicked.dispatch() : board.endlessClicked.dispatch();
        EXPECT_EQ(started, std::vector<std::string>{challenge});
        shop->destroy();
        shop.reset();
    }
}

TEST_F(ShopScreenTest, TheCampaignStartsWithTheStoryOnlyAfterTheIntroAndOnce) {
    open();
    levels().introClicked.dispatch();
    EXPECT_EQ(game::GameModel::selectedWave, 0);
    wait(2500);
    shop->goBack();
    wait(2500);
    // Choosing wave 5 replaces the wave 0 set by the intro but not the wish for the story, so the
    // match still starts with it.
    levels().levelClicked.dispatch(5);
    EXPECT_EQ(game::GameModel::selectedWave, 5);
    wait(2500);
    ASSERT_EQ(shop->shopView()->currentView(), ShopScreenView::PARTY_VIEW);
    shop->startGame();
    // The second call must add nothing: the list is compared as a whole and holds a single start.
    shop->startGame();
    EXPECT_EQ(started, std::vector<std::string>{"normal story"});
    EXPECT_EQ(slot->lastStartWave, 0);
}

TEST_F(ShopScreenTest, ALeftShopHearsNoLateShareAndGivesNoGold) {
    // Returning true says that the share has begun; its completion is a separate signal that the
    // test sends itself.
    ShopScreen::sharing.shareTwitter = [](const std::string&) { return true; };
    open();
    const double gold = game::GameModel::gold();
    shop->onTweetSacClicked();
    shop->onTweetSacClicked();
    EXPECT_EQ(ShopScreen::twitterCompleted.size(), 1u) << "one listener however often the sack is tapped";
    shop->destroy();
    EXPECT_EQ(ShopScreen::twitterCompleted.size(), 0u);
    // Sent after the shop is destroyed. Neither the gold nor the flag may change, since the
    // listener went with the shop.
    ShopScreen::twitterCompleted.dispatch();
    EXPECT_EQ(game::GameModel::gold(), gold);
    EXPECT_FALSE(slot->hasTweetedForGold);
    // Lets go of the destroyed shop so that TearDown does not destroy it twice.
    shop.reset();
}

TEST_F(ShopScreenTest, ACompletedShareGivesTheSackOnce) {
    ShopScreen::sharing.shareTwitter = [](const std::string&) { return true; };
    open();
    const double gold = game::GameModel::gold();
    shop->onTweetSacClicked();
    ShopScreen::twitterCompleted.dispatch();
    // A repeated completion pays nothing more: the gold rises by one SACK_GOLD in total.
    ShopScreen::twitterCompleted.dispatch();
    EXPECT_EQ(game::GameModel::gold(), gold + ShopScreen::SACK_GOLD);
    EXPECT_TRUE(slot->hasTweetedForGold);
}

TEST_F(ShopScreenTest, TheSecondDayIsIntroducedOnceAndTheFlagIsSavedAtOnce) {
    // The won campaign and the finished end dialog are both in the save before the shop opens.
    for (int wave = 0; wave < game::SaveGameData::CAMPAIGN_WAVES; ++wave) {
        slot->completeWave(wave, 1);
    }
    slot->isEndGameDialogComplete = true;
    open();
    auto& board = levels();
    EXPECT_TRUE(slot->isDay2AnimationComplete) << "set before the banner has faded in";
    // No time has passed since the level select opened, so the banner is still fading in while the
    // flag is already set.
    EXPECT_LT(board.day2Button()->alpha(), 1);
    // The banner's own focus press waits for the end of its fade; its play part does not.
    std::vector<int> chosen;
    board.day2Clicked.add(shop.get(), [&chosen] { chosen.push_back(20); });
    board.day2Button()->dispatchButtonEvent();
    EXPECT_TRUE(chosen.empty());
    board.day2Button()->button()->dispatchButtonEvent();
    EXPECT_EQ(chosen, std::vector<int>{20});
    // The 20 in the list comes from the test's own listener; this one is set by the shop in answer
    // to the same click.
    EXPECT_EQ(game::GameModel::selectedWave, 20);
}

TEST_F(ShopScreenTest, ANewSlotOffersMorningAndTheChallengesOnly) {
    open();
    auto& board = levels();
    const auto& waves = board.waveButtons();
    EXPECT_TRUE(waves[0]->enabled());
    EXPECT_FALSE(waves[1]->enabled() || waves[2]->enabled() || waves[3]->enabled());
    EXPECT_FALSE(board.day2Button()->visible());
    std::vector<std::string> clicked;
    waves[2]->clicked.add(shop.get(), [&clicked](const std::string& type) { clicked.push_back(type); });
    // Tries both ways in, the direct button event and a press with release. The locked button must
    // not be left in its pressed state either.
    waves[2]->dispatchButtonEvent();
    waves[2]->press();
    waves[2]->release();
    EXPECT_TRUE(clicked.empty()) << "a locked time of day takes neither a focus press nor a touch";
    EXPECT_FALSE(waves[2]->isMouseDown());
}

TEST_F(ShopScreenTest, APressDraggedOutOfTheMarginIsGivenUp) {
    open();
    auto& morning = *levels().waveButtons()[0];
    // The position is read after the wait, so a movement still running cannot shift the button
    // away from the measured box.
    wait(1500);
    std::vector<std::string> clicked;
    morning.clicked.add(shop.get(), [&clicked](const std::string& type) { clicked.push_back(type); });
    // The frame on the stage; the label above it is no part of the button's box.
    const engine::Point topLeft = morning.localToGlobal({0, 0});
    // The height of 100 serves to find a y halfway down; what the test measures is the distance
    // past the right edge.
    const engine::Rect bounds{topLeft.x, topLeft.y, static_cast<double>(morning.viewWidth()), 100};
    const double margin = morning.paddingSize();
    // Just outside the picture but inside the margin, the release still fires.
    morning.press();
    // Taken as a share of the margin, so the test holds for any size: with a margin of 20, a point
    // 18 past the edge still counts and one 22 past it gives the press up.
    morning.dragTo(bounds.x + bounds.width + margin * 0.9, bounds.y + bounds.height / 2);
    morning.release();
    EXPECT_EQ(clicked.size(), 1u);
    // Out past the margin and back: nothing fires.
    morning.press();
    morning.dragTo(bounds.x + bounds.width + margin * 1.1, bounds.y + bounds.height / 2);
    // Coming back inside does not revive a press that was given up, so the count stays at the one
    // click from before.
    morning.dragTo(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    morning.release();
    EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
}  // namespace screens
