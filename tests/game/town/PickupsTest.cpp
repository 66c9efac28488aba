/*
 * Drops pickups near or far from a bare hero and runs frames until they are drawn in, applied or
 * lost. A pickup passes through fixed stages: one frame notices the hero and sets isAttracting,
 * later frames fly it to him, and on arrival it pays and is complete. A pickup lying right at the
 * hero therefore needs two frames, which is why several tests call frame() twice. Coins and sacks
 * pay into the wave's gold, notes and fish into the hero's noteCount.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/Physics.h"
#include "game/core/View.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitTypes.h"
#include "game/town/CoinPowerup.h"
#include "game/town/HeroFixture.h"
#include "game/town/Pickups.h"

namespace game {
namespace {

class PickupsTest : public test::HeroTest {
protected:
    template <class P, class... Args>
    std::shared_ptr<P> drop(double x, double y, Args... args) {
        auto pickup = engine::make<P>(args...);
        // The place is set before the pickup joins the game, so its first frame already measures
        // from there.
        pickup->body->position(x, y);
        game->addEntity(pickup);
        return pickup;
    }
};

TEST_F(PickupsTest, APickupComesFromJustInsideTheMagnetRadiusAndIsAppliedOnArrival) {
    standAt(500, 500);
    // Zero-sized pickups: their place is their centre. The magnet reaches 2 u, strictly.
    auto outside = drop<NotePowerup>(500 + 2 * UNIT, 500, 3, 1e9);
    // At 199 px this one is inside the 200 px reach, while the other, at exactly 200 px, is not.
    // The last argument is the time of the first hop; 1e9 keeps hopping out of this test.
    auto inside = drop<NotePowerup>(500, 500 + 2 * UNIT - 1, 4, 1e9);
    frame();
    EXPECT_FALSE(outside->isAttracting);
    EXPECT_TRUE(inside->isAttracting);
    EXPECT_DOUBLE_EQ(inside->physics->vx, 0) << "the first frame of attraction only takes note";
    frame();
    EXPECT_LT(inside->physics->vy, 0) << "it flies toward the hero";
    // A top speed above the hero's own lets the pickup catch him even as he runs away.
    EXPECT_DOUBLE_EQ(inside->maxSpeed, 1.5 * hero->runSpeed());

    // The hero runs off: a flying pickup follows however far he goes, and pays on arrival within 0.2 u.
    standAt(1500, 800);
    int frames = 0;
    // The flight is about 1000 px; the limit of 600 frames, some 10 s, ends the loop if the pickup
    // never arrives.
    while (!inside->isComplete() && frames < 600) {
        frame();
        ++frames;
    }
    ASSERT_TRUE(inside->isComplete());
    EXPECT_TRUE(inside->isDestroyed());
    EXPECT_DOUBLE_EQ(hero->noteCount, 4);
    EXPECT_FALSE(outside->isAttracting) << "the hero ran away from the other";
}

TEST_F(PickupsTest, WithTheHeroDeadPickupsStopAndRest) {
    standAt(500, 500);
    auto coin = drop<CoinPowerup>(500 + UNIT, 500, 5);
    frame();
    frame();
    ASSERT_TRUE(coin->isAttracting);
    const double speed = std::abs(coin->physics->vx);
    // The hero dies while the coin is in flight, so the coin has speed to lose; it must slow down
    // and stay unpaid.
    hero->health->setHits(0);
    frame();
    EXPECT_DOUBLE_EQ(coin->physics->drag, Powerup::REST_DRAG);
    run(500);
    EXPECT_LT(std::abs(coin->physics->vx), speed);
    EXPECT_FALSE(coin->isComplete());
    EXPECT_EQ(gold(), 0);
}

TEST_F(PickupsTest, ACoinNobodyTakesBlinksOutButNotOnceItIsDrawnIn) {
    standAt(100, 100);
    auto lost = drop<CoinPowerup>(1500, 800, 1);
    auto saved = drop<CoinPowerup>(1500, 200, 25);
    auto persistent = drop<CoinPowerup>(1500, 500, 5);
    auto carried = drop<CoinPowerup>(1200, 500, 5);
    persistent->isPersistant = true;
    carried->isCollected = true;
    run(5000);
    EXPECT_TRUE(lost->view->visible()) << "five seconds lying still";
    // This brings the time to 5321 ms, between the first toggle, which hides the coin, and the
    // second, which shows it again.
    run(300);
    EXPECT_FALSE(lost->view->visible()) << "then it blinks";
    EXPECT_FALSE(saved->view->visible());

    // Caught while hidden, a coin shows again and never blinks out.
    standAt(1500, 200);
    frame();
    EXPECT_TRUE(saved->isAttracting);
    EXPECT_TRUE(saved->view->visible());
    run(4700);
    EXPECT_TRUE(saved->isComplete());
    EXPECT_EQ(gold(), 25);
    EXPECT_TRUE(lost->isComplete()) << "gone about 4.9 s after it started to blink";
    EXPECT_FALSE(persistent->isComplete());
    EXPECT_TRUE(persistent->view->visible());
    EXPECT_FALSE(carried->isComplete());
    EXPECT_EQ(gold(), 25) << "a coin that blinks out pays nothing";
}

TEST_F(PickupsTest, ACoinBlinksOutAtTheTwelfthShowing) {
    standAt(100, 100);
    auto coin = drop<CoinPowerup>(1500, 800, 1);
    int shown = 0;
    bool wasVisible = true;
    double gone = 0;
    while (!coin->isComplete() && Game::time < 20000) {
        frame();
        // Completion is tested first, so the frame in which the coin vanishes is not counted as a
        // showing.
        if (!coin->isComplete() && coin->view->visible() && !wasVisible) {
            ++shown;
        }
        wasVisible = coin->view->visible();
        gone = Game::time;
    }
    EXPECT_EQ(shown, 11) << "it vanishes instead of showing the twelfth time";
    // Toggles fall on whole frames, 204 ms apart: about 4.9 s after the blinking began.
    EXPECT_NEAR(gone, 5000 + 24 * 204, 20);
}

TEST_F(PickupsTest, CoinsLookAndWeighByValue) {
    struct Case {
        int value;
        double scale;
        std::size_t frames;
    };
    for (const Case& c : {Case{1, 1.5, 3}, Case{5, 1.5, 2}, Case{25, 1.5, 2}, Case{250, 2.25, 2}}) {
        auto coin = drop<CoinPowerup>(1500, 800, c.value);
        EXPECT_DOUBLE_EQ(coin->view->scale(), c.scale) << c.value;
        EXPECT_EQ(coin->textures.size(), c.frames) << c.value;
        // The body is the picture scaled twice over.
        EXPECT_EQ(coin->body->width, static_cast<int>(12 * c.scale * c.scale)) << c.value;
    }
}

TEST_F(PickupsTest, BaconFeedsTheHeroAndHisPartyButNeverAMeatStack) {
    auto healthyUnit = [](const std::string& kind) {
        auto unit = std::make_shared<BaseUnit>(UnitTypes::FOLLOWER);
        unit->props = std::make_shared<UnitProps>();
        unit->props->type = kind;
        unit->health = std::make_shared<Health>(unit.get(), 20);
        unit->health->hit(10);
        return unit;
    };
    auto archer = healthyUnit(FollowerTypes::ARCHER);
    auto meat = healthyUnit(FollowerTypes::VUZE_DARIV);
    hero->followers = {archer, meat};
    hero->health->hit(6);
    standAt(500, 500);
    auto strip = drop<BaconPowerup>(500, 500);
    frame();
    frame();
    ASSERT_TRUE(strip->isComplete());
    // The strip gives a quarter of full health: 2.5 of the hero's 10 hits and 5 of the archer's
    // 20.
    EXPECT_DOUBLE_EQ(hero->health->hits(), 4 + 2.5);
    EXPECT_DOUBLE_EQ(archer->health->hits(), 15);
    EXPECT_DOUBLE_EQ(meat->health->hits(), 10) << "bacon does not heal bacon";

    // With false as the second argument the strip heals a flat amount instead: 6.5 becomes 7.5 for
    // the hero and 15 becomes 16 for the archer.
    auto survival = drop<BaconPowerup>(500, 500, 1.0, false);
    frame();
    frame();
    ASSERT_TRUE(survival->isComplete());
    EXPECT_DOUBLE_EQ(hero->health->hits(), 7.5) << "one hit, not a share";
    EXPECT_DOUBLE_EQ(archer->health->hits(), 16);
    // These units never joined the game, so its teardown does not reach them. The test empties the
    // party and releases their references itself, because the fixture expects no live entity at
    // the end.
    hero->followers.clear();
    archer->releaseReferences();
    meat->releaseReferences();
}

TEST_F(PickupsTest, FishAndSacksPayTheirWorth) {
    GameModel::goldMultiplier();
    standAt(500, 500);
    auto fish = drop<FishPowerup>(500, 500, 5);
    auto sack = drop<CoinSacPowerup>(520, 500, 200);
    frame();
    frame();
    EXPECT_TRUE(fish->isComplete());
    EXPECT_TRUE(sack->isComplete());
    EXPECT_DOUBLE_EQ(hero->noteCount, 5);
    EXPECT_EQ(gold(), 200) << "no gold multiplier on a sack";
}

TEST_F(PickupsTest, ANoteHopsEveryFourSecondsUntilThePetTakesIt) {
    standAt(100, 100);
    auto note = drop<NotePowerup>(1500, 800, 1, 1000);
    run(1100);
    run(100);
    EXPECT_LT(note->image->y(), 0) << "up in its hop";
    // The first hop was due at 1000 ms, and the next is set 4000 ms after it.
    EXPECT_DOUBLE_EQ(note->jumpTime, 5000);
    EXPECT_DOUBLE_EQ(note->body->y, 800) << "the picture hops, not the body";
    run(600);
    EXPECT_DOUBLE_EQ(note->image->y(), 0);
    note->isCollected = true;
    // This runs past 5000 ms, when the next hop was due; a hop would have moved jumpTime on to a
    // later time.
    run(4500);
    EXPECT_DOUBLE_EQ(note->jumpTime, 5000) << "a carried note stops hopping";
}

}  // namespace
}  // namespace game
