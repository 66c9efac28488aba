// The developer's demo aids in a campaign match: followers that arrive within half a second (and not once their
// match has ended), enemies in the middle lane or beside the hero, the big demo fight, and the director's demo start.
#include <gtest/gtest.h>

#include "game/core/Body.h"
#include "game/core/RiffwardenMatchFixture.h"
#include "game/model/EnemyTypes.h"
#include "game/model/FollowerTypes.h"
#include "game/model/ShopItemData.h"
#include "game/modes/DemoMode.h"

namespace game::test {

class DemoModeTest : public RiffwardenMatchFixture {
protected:
    std::size_t partySize() const { return TownManager::followers->size(); }
    std::size_t enemyCount() const { return TownManager::enemies->size(); }
};

TEST_F(DemoModeTest, FollowersArriveWithinHalfASecondEvenWhilePaused) {
    untilHeroArrives();
    DemoMode::gimmeUnits({FollowerTypes::ARCHER, FollowerTypes::HEALER}, 3);
    EXPECT_EQ(partySize(), 0U);
    match->pause(true);
    host.run(engine::Ms{DemoMode::FOLLOWER_SPREAD_MS});
    EXPECT_EQ(partySize(), 6U);
    match->pause(false);
}

TEST_F(DemoModeTest, AFollowerDueAfterItsMatchHasEndedStaysAway) {
    untilHeroArrives();
    DemoMode::gimmeUnits({FollowerTypes::ARCHER}, 5);
    match->isEnding = true;
    host.run(engine::Ms{DemoMode::FOLLOWER_SPREAD_MS});
    EXPECT_EQ(partySize(), 0U);
    EXPECT_TRUE(traced("[DemoMode] A archer comes too late"));

    // A match torn down takes its late followers with it: none is made for a town that has gone (the teardown
    // counts every entity still alive).
    match->isEnding = false;
    DemoMode::gimmeUnits({FollowerTypes::ARCHER}, 5);
    match->stop();
    match->destroy();
    match.reset();
    hero.reset();
    host.run(engine::Ms{DemoMode::FOLLOWER_SPREAD_MS});
    engine::releaseRetired();
    EXPECT_EQ(Entity::liveCount(), 0U);
}

TEST_F(DemoModeTest, EnemiesGoToTheMiddleLaneOrBesideTheHero) {
    untilHeroArrives();
    // The first wave may have sent its own enemies by now.
    const std::size_t before = enemyCount();
    DemoMode::gimmeEnemies({EnemyTypes::GOBLIN, EnemyTypes::IMP}, 2);
    ASSERT_EQ(enemyCount(), before + 4);
    const double u = Game::unitSize();
    for (std::size_t i = before; i < enemyCount(); ++i) {
        const auto& enemy = TownManager::enemies->at(i);
        EXPECT_GE(enemy->body->y, (TownManager::minY() + TownManager::maxY()) / 2 - 0.75 * u - 1);
        EXPECT_LE(enemy->body->y,
                  (TownManager::minY() + TownManager::maxY()) / 2 + 0.75 * u + 1);  // the lane spreads 1.5 units down
    }
    DemoMode::gimmeEnemies({EnemyTypes::KAMIKAZE}, 1, true);
    const Body& kamikaze = *TownManager::enemies->back()->body;
    EXPECT_GE(kamikaze.x - hero->body->x, 4 * u - 1);
    EXPECT_LE(kamikaze.x - hero->body->x, 12 * u + 1);
    EXPECT_LE(std::abs(kamikaze.y - hero->body->y), 4 * u + 1);
}

TEST_F(DemoModeTest, TheFountainAttackStandsThreeEnemiesBesideTheHero) {
    untilHeroArrives();
    const std::size_t before = enemyCount();
    DemoMode::fountainAttack();
    ASSERT_EQ(enemyCount(), before + 3);
    const double u = Game::unitSize();
    const char* kinds[] = {"goblin", "goblin", "imp"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto unit = std::dynamic_pointer_cast<BaseUnit>(TownManager::enemies->at(before + i));
        EXPECT_EQ(unit->props->type, kinds[i]);
        const double dx = unit->body->x - hero->body->x;
        EXPECT_GE(dx, 6 * static_cast<int>(0.5 * u) - 1);
        EXPECT_LE(dx, 6 * u + 1);
        EXPECT_GT(unit->body->y, hero->body->y);
    }
}

TEST_F(DemoModeTest, ArmageddonUpgradesTheHeroAndBringsThirtyNineEnemiesAndThePartyOfGuests) {
    untilHeroArrives();
    GameModel::enableIndieUnits = true;
    const std::size_t before = enemyCount();
    DemoMode::armaggedon();
    EXPECT_EQ(enemyCount(), before + 39);
    EXPECT_EQ(hero->noteCount, 5000);
    host.run(engine::Ms{DemoMode::FOLLOWER_SPREAD_MS});
    // Twelve kinds three times each; the kinds this build cannot raise are traced instead.
    std::size_t raisable = 0;
    for (const char* kind : {"stormKnight", "archer", "blackMage", "dwarf", "engineer", "healer", "vuzeDariv", "tank",
                             "vuzeDariv", "dreadBack", "voodoo", "wizard"}) {
        raisable += TownManager::canRaise(kind) ? 3 : 0;
    }
    EXPECT_EQ(partySize(), raisable);
}

TEST_F(DemoModeTest, UpgradeUnitsSetsTheLevelOfTheNamedKindsOnly) {
    DemoMode::upgradeUnits({FollowerTypes::ARCHER}, 3);
    for (const auto& item : GameModel::unitShopItems) {
        if (item->followerType == FollowerTypes::ARCHER) {
            EXPECT_EQ(item->currentLevel, 3);
        } else if (item->followerType == FollowerTypes::HEALER) {
            EXPECT_NE(item->currentLevel, 3);
        }
    }
}

class DemoStartTest : public DemoModeTest {
protected:
    void SetUp() override {
        GameManager::demo = true;
        DemoModeTest::SetUp();
    }
    void TearDown() override {
        GameManager::demo = false;
        DemoModeTest::TearDown();
    }
    bool tutorialDone() const override { return false; }
};

TEST_F(DemoStartTest, TheDirectorsDemoStartSkipsTheTutorialAndSendsAKamikazeEveryThreeSeconds) {
    EXPECT_TRUE(GameModel::currentSave()->tutorialCompleted);
    EXPECT_EQ(enemyCount(), 0U);
    run(3050);
    std::size_t kamikazes = 0;
    for (const auto& enemy : *TownManager::enemies) {
        kamikazes += std::dynamic_pointer_cast<BaseUnit>(enemy)->props->type == EnemyTypes::KAMIKAZE ? 1 : 0;
    }
    EXPECT_EQ(kamikazes, 1U);
}

}  // namespace game::test
