/*
 * Runs treasure chests through real frames of a match and checks how they open, throw coins and
 * end. A chest is listed in TownManager::treasureChestList while it has business left, and drops
 * out when it dies or is destroyed. Its coins cannot be attracted until that same moment, so the
 * tests watch the chest's death and the coins' flags together. Gold is then counted by walking the
 * hero over each coin.
 */
#include "game/town/TreasureChest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/town/CoinPowerup.h"
#include "game/town/HeroFixture.h"

namespace game {
namespace {

class TreasureChestTest : public test::HeroTest {
protected:
    // The place is set before the chest joins the match, so its first frame already sees the final
    // position. The tests on overlap and on the right edge rely on this.
    std::shared_ptr<TreasureChest> chestAt(int reward, double x, double y) {
        auto chest = engine::make<TreasureChest>(reward);
        chest->body->position(x, y);
        game->addEntity(chest);
        return chest;
    }
    static bool listed(const TreasureChest& chest) {
        return std::any_of(TownManager::treasureChestList.begin(), TownManager::treasureChestList.end(),
                           [&chest](const auto& listedChest) { return listedChest.get() == &chest; });
    }
    /// Frames until the chest has thrown its coins, at most five seconds.
    void untilCoins(const TreasureChest& chest) {
        // The check on isDead ends the wait for an empty chest, which gets no coins. Callers must
        // still test which of the conditions ended the loop.
        for (int i = 0; i < 300 && chest.coins.empty() && !chest.isDead(); ++i) {
            frame();
        }
    }
};

TEST_F(TreasureChestTest, TouchedItBurstsIntoCoinsThatTheHeroMayTakeOnlyOnceAllHaveLanded) {
    standAt(200, 200);
    auto chest = chestAt(50, 1000, 500);
    ASSERT_TRUE(listed(*chest)) << "unfinished business from the start";
    run(1000);
    EXPECT_FALSE(chest->isOpen);

    // The offsets are half of the chest's 180 by 120 body, which puts the hero at its middle.
    standAt(1000 + 90, 500 + 60);
    frame();
    ASSERT_TRUE(chest->isOpen);
    untilCoins(*chest);
    // 50 gold: one coin of 25 and five of 5, leaving 10 ms apart.
    ASSERT_EQ(chest->coins.size(), 6u);
    // These pointers keep the coins alive after the chest has ended.
    std::vector<std::shared_ptr<CoinPowerup>> coins;
    for (const auto& coin : chest->coins) {
        coins.push_back(std::dynamic_pointer_cast<CoinPowerup>(coin));
    }
    std::sort(coins.begin(), coins.end(), [](const auto& a, const auto& b) { return a->value > b->value; });
    EXPECT_EQ(coins.front()->value, 25);
    EXPECT_EQ(coins.back()->value, 5);

    // The hero stands right on them, yet none flies while any is still in the air.
    int frames = 0;
    // The flags are read before each frame, because the frame that ends the chest also frees the
    // coins. The cap of 600 stops a chest that does not end from hanging the test.
    while (!chest->isDead() && frames < 600) {
        for (const auto& coin : coins) {
            EXPECT_FALSE(coin->canAttract);
            EXPECT_FALSE(coin->isAttracting);
        }
        frame();
        ++frames;
    }
    ASSERT_TRUE(chest->isDead());
    EXPECT_FALSE(listed(*chest));
    EXPECT_TRUE(chest->isDestroyed());
    ASSERT_FALSE(Ground::corpseList.empty());
    EXPECT_EQ(Ground::corpseList.back(), chest) << "it fades on the ground";
    for (const auto& coin : coins) {
        EXPECT_TRUE(coin->canAttract);
        // No frame has run since the chest died, so Game::time is still the moment of release, and
        // blinking is counted from there rather than from the throw.
        EXPECT_DOUBLE_EQ(coin->startBlinkTime, Game::time + CoinPowerup::BLINK_START);
    }
    // They lie scattered about the chest; the hero walks over each.
    for (const auto& coin : coins) {
        standAt(coin->body->midX(), coin->body->midY());
        run(200);
    }
    EXPECT_EQ(gold(), 50);

    // An open chest is never opened again.
    const auto before = TownManager::powerupList->size();
    frame();
    EXPECT_EQ(TownManager::powerupList->size(), before);
}

TEST_F(TreasureChestTest, AChestWithNothingInsideEndsAsSoonAsItIsOpen) {
    standAt(1000, 500);
    auto chest = chestAt(0, 1000, 500);
    frame();
    ASSERT_TRUE(chest->isOpen) << "standing on it while it spawns opens it";
    untilCoins(*chest);
    EXPECT_TRUE(chest->isDead());
    EXPECT_FALSE(listed(*chest)) << "a wave is not held up by an empty chest";
}

TEST_F(TreasureChestTest, AChestTakenAwayMidBurstLetsItsCoinsGo) {
    standAt(1000, 500);
    auto chest = chestAt(30, 1000, 500);
    untilCoins(*chest);
    ASSERT_FALSE(chest->coins.empty());
    frame();
    // Copied first, so the checks do not depend on what destroy() does to the chest's own list.
    auto coins = chest->coins;
    chest->destroy();
    EXPECT_FALSE(listed(*chest));
    for (const auto& coin : coins) {
        EXPECT_TRUE(coin->canAttract);
    }
    for (const auto& coin : coins) {
        standAt(coin->body->midX(), coin->body->midY());
        run(200);
    }
    EXPECT_EQ(gold(), 30) << "free, they come to the hero";
}

TEST_F(TreasureChestTest, AChestPastThePlayfieldsRightEdgeIsPushedBackInside) {
    // With a width of 180 the chest starts 130 px over the edge, and one frame must bring its
    // right side flush with it.
    auto chest = chestAt(50, 20 * UNIT - 50, 500);
    frame();
    EXPECT_DOUBLE_EQ(chest->body->x + chest->body->width, 20 * UNIT);
    EXPECT_EQ(chest->body->width, 180);
    EXPECT_EQ(chest->body->height, 120);
}

}  // namespace
}  // namespace game
