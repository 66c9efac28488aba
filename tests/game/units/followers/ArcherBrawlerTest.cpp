// The two basic fighters on the game's own art: a brawler throws three fists that grow with its level, and a
// guard on the roof shoots the first enemy of the list whatever the hero does and through a ceasefire.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/core/Weapon.h"
#include "game/projectiles/Bullet.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/Archer.h"
#include "game/units/followers/Brawler.h"
#include "game/units/followers/FollowerGuardState.h"

namespace game::test {
namespace {

class ArcherBrawlerTest : public FoesFixture {};

TEST_F(ArcherBrawlerTest, ABrawlersThreeFistsGrowWithItsLevelAndLoseForceInFlight) {
    auto goblin = add<Goblin>(1, 1300, 400);
    std::vector<double> sides;
    for (int level : {1, 6}) {
        auto brawler = add<Brawler>(level, 1000, 400);
        std::vector<Bullet*> fists;
        brawler->weapon->bulletFired.add(brawler.get(), [&fists](Bullet* fist) { fists.push_back(fist); });
        brawler->attackTarget = goblin;
        brawler->attack(true, 2.5);
        ASSERT_EQ(fists.size(), 3U) << level;
        // The aimed fist first, then the side ones.
        const Bullet& aimed = *fists[0];
        EXPECT_GT(aimed.physics->vx, 0);
        EXPECT_LT(std::abs(aimed.physics->vy), 0.1 * aimed.physics->vx) << "at the goblin, whatever angle was asked";
        EXPECT_NEAR(fists[1]->physics->angle(), aimed.physics->angle() - 0.15, 1e-9);
        EXPECT_NEAR(fists[2]->physics->angle(), aimed.physics->angle() + 0.15, 1e-9);
        for (Bullet* fist : fists) {
            EXPECT_TRUE(fist->damageDecay);
        }
        sides.push_back(fists[0]->body->width);
        brawler->destroy();
    }
    EXPECT_NEAR(sides[1] / sides[0], 1.1 / 0.6, 0.05) << "level 6 throws fists of 1.1, level 1 of 0.6";
}

TEST_F(ArcherBrawlerTest, AGuardShootsTheFirstEnemyInReachWhateverTheHeroDoes) {
    auto guard = add<Archer>(1, 1000, 400);
    TownManager::followers->clear();
    guard->changeState<FollowerGuardState>();
    auto first = add<Goblin>(1, 1250, 400);
    auto nearer = add<Goblin>(1, 1100, 400);
    GameModel::ceaseFire = true;
    hero->headsBeBanging = true;
    guard->weapon->setCooldownTime(0);
    frame();
    EXPECT_TRUE(stateOf<FollowerGuardState>(*guard).isFiring);
    EXPECT_EQ(guard->attackTarget, first);
}

}  // namespace
}  // namespace game::test
