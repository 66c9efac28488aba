// The hero's entrance in each mode, and the gold it loots floating up as one sum.

#include <gtest/gtest.h>

#include <string>

#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/model/WaveStats.h"
#include "game/town/TextFloaty.h"
#include "game/town/TownBuildings.h"
#include "game/units/hero/HeroFixture.h"
#include "game/units/hero/PlayerSpawnState.h"
#include "game/units/hero/PlayerView.h"
#include "game/units/states/IdleState.h"

namespace game::test {
namespace {

// Puts the hero into its spawn state in three modes and samples position, opacity and animation at
// chosen moments of wall time. The mode is a virtual of the fixture, read during set-up before the
// hero is made, so a test class picks its entrance by overriding it. The survival class also
// covers looted gold, whose sum is read from the floating texts among the match's entities.
class SurvivalSpawnTest : public HeroFixture {};

TEST_F(SurvivalSpawnTest, TheHeroFadesInAtTheArenasHeartWithoutWalking) {
    hero->changeState<PlayerSpawnState>();
    EXPECT_TRUE(hero->isSpawning);
    EXPECT_EQ(hero->body->x, 0.5 * TownManager::innerBounds.width);
    EXPECT_EQ(hero->body->y, 0.4 * TownManager::innerBounds.height);
    EXPECT_EQ(hero->playerView->alpha, 0);
    // The samples bracket the fade: still unseen at 990 ms, partly visible at 1250 and complete by
    // 1550, when the state is left too.
    run(990);
    EXPECT_EQ(hero->playerView->alpha, 0);
    run(260);
    EXPECT_GT(hero->playerView->alpha, 0);
    EXPECT_LT(hero->playerView->alpha, 1);
    EXPECT_TRUE(isIn<PlayerSpawnState>());
    run(300);
    EXPECT_EQ(hero->playerView->alpha, 1);
    EXPECT_FALSE(isIn<PlayerSpawnState>());
    EXPECT_TRUE(hero->isIdle()) << "standing, or jamming already: the jam timer ran from the hero's making";
    EXPECT_FALSE(hero->isSpawning);
    EXPECT_EQ(hero->body->y, 0.4 * TownManager::innerBounds.height);
}

TEST_F(SurvivalSpawnTest, GoldLootedWithinAQuarterSecondFloatsAsOneSumOverTheHero) {
    auto floats = [this] {
        std::string values;
        for (const auto& entity : game->entities()) {
            if (auto* floaty = dynamic_cast<TextFloaty*>(entity.get())) {
                values += floaty->value + " ";
            }
        }
        return values;
    };
    hero->addGold(10);
    run(100);
    hero->addGold(5);
    EXPECT_EQ(floats(), "");
    // The quarter second counts from the first loot: 270 ms after the 10 the sum is out, though
    // the 5 came only 170 ms ago. A window restarted by the 5 would still be open.
    run(170);
    EXPECT_EQ(floats(), "+15 ");
    EXPECT_EQ(GameModel::waveStats->goldCollected, 15);
    // Loot after the sum has appeared opens a new window and a second text; the first one keeps
    // its value.
    hero->addGold(7);
    run(270);
    EXPECT_EQ(floats(), "+15 +7 ");
}

class NormalSpawnTest : public HeroFixture {
protected:
    std::string mode() const override { return "normal"; }
};

TEST_F(NormalSpawnTest, TheHeroWalksDownFromItsDoorOntoTheStreet) {
    TownManager::buildings = std::make_shared<TownBuildings>(20 * UNIT, 10 * UNIT, true);
    // The door is 0.65 * 100 = 65 px above this point, so the walk goes from y 335 to exactly 400.
    TownManager::buildings->heroHomePoint = {700, 400};
    hero->changeState<PlayerSpawnState>();
    EXPECT_EQ(hero->body->x, 700);
    EXPECT_EQ(hero->body->y, 400 - 0.65 * UNIT);
    run(1600);
    EXPECT_EQ(hero->playerView->currentAnimation(), "run");
    EXPECT_LT(hero->body->y, 400);
    EXPECT_TRUE(isIn<PlayerSpawnState>());
    run(1000);
    EXPECT_EQ(hero->body->y, 400);
    EXPECT_FALSE(isIn<PlayerSpawnState>());
    EXPECT_TRUE(hero->isIdle());
    EXPECT_FALSE(hero->isSpawning);
    // The buildings are static and the fixture does not clear them, so they must be dropped here
    // or they would outlive the test.
    TownManager::buildings.reset();
}

class EndlessSpawnTest : public HeroFixture {
protected:
    std::string mode() const override { return "endless"; }
};

TEST_F(EndlessSpawnTest, TheHeroStandsThenLooksScaredWithItsOneHitAndFootBox) {
    // Checked before the spawn state is entered, as these come with the hero's making in this
    // mode.
    EXPECT_EQ(hero->health->maxHits(), 1);
    EXPECT_EQ(hero->attractRange, 0.75);
    ASSERT_TRUE(hero->footHitBox);
    EXPECT_EQ(hero->body->hitAreas.back(), hero->footHitBox);
    EXPECT_EQ(hero->footHitBox->parentBody, hero->body.get());

    hero->changeState<PlayerSpawnState>();
    EXPECT_EQ(hero->playerView->currentAnimation(), "idle");
    EXPECT_EQ(hero->playerView->alpha, 1);
    // The two samples, at 2250 and 2350 ms, bracket the change of animation.
    run(2250);
    EXPECT_EQ(hero->playerView->currentAnimation(), "idle");
    run(100);
    EXPECT_EQ(hero->playerView->currentAnimation(), "scared");
    EXPECT_TRUE(hero->playerView->faceRight());
    EXPECT_TRUE(isIn<PlayerSpawnState>()) << "only the stick starts the run";
}

}  // namespace
}  // namespace game::test
