/*
 * Drives a fountain through its damage levels, burst, hiding and bobbing, then a guild door's
 * timing and the modes without a town. The fountain tests get theirs from one helper that fixes
 * its hits, so blows translate directly into shares of health. Time moves in the fixture's 17 ms
 * frames, so each wait below is rounded up to whole frames.
 */
#include "game/town/Fountain.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/core/Health.h"
#include "game/town/Guilds.h"
#include "game/town/PicturesFixture.h"
#include "game/town/TownBuildings.h"

namespace game {
namespace {

class FountainTest : public test::PicturesTest {
protected:
    std::shared_ptr<Fountain> fountainOf(int hits) {
        // The hits are set before the fountain joins the game, so a test picks its arithmetic:
        // with 100, a blow of 20 leaves a share of 0.8, while with 10 a blow of 10 is fatal.
        auto fountain = engine::make<Fountain>();
        fountain->health->assignHits(hits);
        game->addEntity(fountain);
        fountain->setY(500);
        return fountain;
    }
};

TEST_F(FountainTest, TheGemCracksAsTheTownsHealthFalls) {
    struct Case {
        double share;
        int level;
    };
    // The values stand on both sides of each limit, because a limit belongs to the worse level:
    // 0.81 is still level 0, but exactly 0.8 is level 1.
    for (const Case& c : {Case{1, 0}, Case{0.81, 0}, Case{0.8, 1}, Case{0.51, 1}, Case{0.5, 2}, Case{0.21, 2},
                          Case{0.2, 3}, Case{0, 3}}) {
        EXPECT_EQ(Fountain::damageLevelFor(c.share), c.level) << c.share;
    }
    auto fountain = fountainOf(100);
    const auto entities = game->entities().size();
    EXPECT_TRUE(fountain->hit(20));
    EXPECT_EQ(fountain->fountainView->damageLevel(), 1) << "exactly 80 % left";
    EXPECT_EQ(fountain->fountainView->gem->texture(), fountain->fountainView->damageTextures[1]);
    EXPECT_EQ(game->entities().size(), entities) << "a blow without a projectile leaves no splat";
    fountain->hit(30);
    EXPECT_EQ(fountain->fountainView->damageLevel(), 2);
    fountain->hit(30);
    EXPECT_EQ(fountain->fountainView->damageLevel(), 3);
}

TEST_F(FountainTest, TheGemBurstsOnceWhateverHitsItAfterItsFall) {
    auto fountain = fountainOf(10);
    int deaths = 0;
    fountain->health->died.add(engine::application(), [&deaths] { ++deaths; });
    fountain->hit(10);
    EXPECT_TRUE(fountain->isDead());
    // This is 12 frames, or 204 ms, just short of the delay; the next 6 frames bring it to 306 ms.
    run(200);
    EXPECT_FALSE(fountain->fountainView->isExploding) << "the burst waits 250 ms of game time";
    run(100);
    EXPECT_TRUE(fountain->fountainView->isExploding);
    // Blows on the burst gem must not add a second burst layer, which the child count of 3 below
    // would show.
    fountain->hit(10);
    fountain->hit(10);
    run(1000);
    ASSERT_NE(fountain->fountainView->explodeLayer, nullptr);
    EXPECT_FALSE(fountain->fountainView->gem->visible());
    // The two pieces and 100 shards fly from one layer.
    EXPECT_EQ(fountain->fountainView->explodeLayer->numChildren(), 2 + 100);
    EXPECT_EQ(fountain->view->sprite->numChildren(), 3) << "the glow, the gem and one burst";
    fountain->health->died.removeOwner(engine::application());
}

TEST_F(FountainTest, OffCameraTheGemHidesButTheBasinStays) {
    auto fountain = fountainOf(10);
    fountain->view->setVisible(false);
    EXPECT_FALSE(fountain->view->sprite->visible());
    EXPECT_TRUE(fountain->fountainView->base->visible());
    EXPECT_TRUE(fountain->fountainView->water->visible());
}

TEST_F(FountainTest, TheGemBobsBetweenItsLimitsAndTheGlowFollows) {
    auto fountain = fountainOf(10);
    auto& view = *fountain->fountainView;
    double lowest = view.gem->y();
    double highest = view.gem->y();
    for (int i = 0; i < 200; ++i) {
        frame();
        // Y grows downward, so the lowest place of the gem is the largest y.
        lowest = std::max(lowest, view.gem->y());
        highest = std::min(highest, view.gem->y());
    }
    EXPECT_NEAR(highest, view.floatYTop, 0.5);
    EXPECT_NEAR(lowest, view.floatYBottom, 0.5);
    EXPECT_GE(view.glow->alpha(), 0.2 - 1e-9);
    EXPECT_LE(view.glow->alpha(), 0.7 + 0.05);
}

TEST_F(FountainTest, ADoorOpensOnceForSeveralSummonsAndClosesASecondAfterTheLast) {
    auto hall = engine::make<FightersGuild>();
    game->addEntity(hall);
    EXPECT_FALSE(hall->isOpen);
    hall->openDoor();
    run(600);
    EXPECT_DOUBLE_EQ(hall->door->scaleX(), 1) << "swung open";
    // The second summons comes 612 ms after the first and restarts the second's wait. The next
    // check, 901 ms later, is 1513 ms after the first summons, so a door that heeded only the
    // first would already be shut.
    hall->openDoor();
    const double lastSummon = Game::time;
    run(900);
    EXPECT_TRUE(hall->isOpen);
    run(200);
    EXPECT_FALSE(hall->isOpen);
    EXPECT_GT(Game::time, lastSummon + 1000);
    run(500);
    EXPECT_DOUBLE_EQ(hall->door->scaleX(), GuildHall::DOOR_SHUT_SCALE);
}

TEST_F(FountainTest, OutsideTheCampaignThereIsNoTown) {
    for (const char* mode : {"survival", "endless"}) {
        Game::mode = mode;
        // Empty layers will do here, since in these modes nothing is built to put on them.
        TownBuildings town(12000, 6000, false, {});
        EXPECT_EQ(town.townCenter, nullptr);
        EXPECT_TRUE(town.buildings.empty());
        EXPECT_TRUE(town.isFountainDead());
    }
    Game::mode = "normal";
}

}  // namespace
}  // namespace game
