// The shop screen's road: what the level select's choices start, and what the screen leaves behind when it goes.

#include "screens/shop/ShopScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hud/HudFixture.h"
#include "game/model/SaveGameData.h"

namespace screens {
namespace {

class ShopScreenTest : public game::test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        slot = std::make_shared<game::SaveGameData>();
        slot->tutorialCompleted = true;
        game::GameModel::setCurrentSave(slot);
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
        open();
        levels().introClicked.dispatch();
        EXPECT_TRUE(shop->showStory());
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
    levels().levelClicked.dispatch(5);
    EXPECT_EQ(game::GameModel::selectedWave, 5);
    wait(2500);
    ASSERT_EQ(shop->shopView()->currentView(), ShopScreenView::PARTY_VIEW);
    shop->startGame();
    shop->startGame();
    EXPECT_EQ(started, std::vector<std::string>{"normal story"});
    EXPECT_EQ(slot->lastStartWave, 0);
}

TEST_F(ShopScreenTest, ALeftShopHearsNoLateShareAndGivesNoGold) {
    ShopScreen::sharing.shareTwitter = [](const std::string&) { return true; };
    open();
    const double gold = game::GameModel::gold();
    shop->onTweetSacClicked();
    shop->onTweetSacClicked();
    EXPECT_EQ(ShopScreen::twitterCompleted.size(), 1u) << "one listener however often the sack is tapped";
    shop->destroy();
    EXPECT_EQ(ShopScreen::twitterCompleted.size(), 0u);
    ShopScreen::twitterCompleted.dispatch();
    EXPECT_EQ(game::GameModel::gold(), gold);
    EXPECT_FALSE(slot->hasTweetedForGold);
    shop.reset();
}

TEST_F(ShopScreenTest, ACompletedShareGivesTheSackOnce) {
    ShopScreen::sharing.shareTwitter = [](const std::string&) { return true; };
    open();
    const double gold = game::GameModel::gold();
    shop->onTweetSacClicked();
    ShopScreen::twitterCompleted.dispatch();
    ShopScreen::twitterCompleted.dispatch();
    EXPECT_EQ(game::GameModel::gold(), gold + ShopScreen::SACK_GOLD);
    EXPECT_TRUE(slot->hasTweetedForGold);
}

}  // namespace
}  // namespace screens
