// The imp's volleys on the game's own art: three fireballs 750 ms apart after its wind-up and back to the chase;
// a shot still pending when the imp has gone does nothing; the rocket's head start goes only to a rocket that has
// just left, and its recoil comes even without one; a rocket bursts on the ground, but only hits the fountain.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/projectiles/Bullet.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/ImpAttackState.h"
#include "game/units/enemies/ImpRocketWeapon.h"
#include "game/units/followers/Archer.h"

namespace game::test {
namespace {

class ImpTest : public FoesFixture {
protected:
    /// An imp in the middle of the town with the hero in its sights, starting its attack now.
    std::shared_ptr<Imp> attackingImp(int level) {
        auto imp = add<Imp>(level, 800, 400);
        imp->weapon->bulletFired.add(imp.get(), [this](Bullet*) { shotTimes.push_back(Game::time); });
        imp->attackTarget = hero;
        imp->changeState<ImpAttackState>();
        return imp;
    }

    std::size_t smashes() const {
        return std::count_if(game->entities().begin(), game->entities().end(), [](const auto& entity) {
            return std::dynamic_pointer_cast<GroundSmashEffect>(entity) != nullptr;
        });
    }

    std::vector<double> shotTimes;
};

TEST_F(ImpTest, ASmallImpGlowsThenThrowsThreeFireballsAndTakesUpTheChase) {
    auto imp = attackingImp(1);
    const double start = Game::time;
    run(2000);
    EXPECT_TRUE(in<ImpAttackState>(*imp));
    run(1500);
    ASSERT_EQ(shotTimes.size(), 3U);
    // Wind-up, then a throb and the shot 100 ms after it; a frame's slack each.
    EXPECT_NEAR(shotTimes[0] - start, 500 + 100, 40);
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 750, 20);
    EXPECT_NEAR(shotTimes[2] - shotTimes[1], 750, 20);
    EXPECT_TRUE(in<EnemyMoveState>(*imp));
    EXPECT_EQ(imp->attackTarget, nullptr);
}

TEST_F(ImpTest, AShotStillPendingWhenTheImpHasGoneDoesNothing) {
    auto imp = attackingImp(1);
    auto& volley = stateOf<ImpAttackState>(*imp);
    while (!volley.attackStarted || volley.attackTimes.size() == 3) {
        frame();
    }
    ASSERT_TRUE(shotTimes.empty()) << "the head has throbbed; its shot is due 100 ms later";
    imp->destroy();
    imp.reset();
    run(300);
    EXPECT_TRUE(shotTimes.empty());
}

TEST_F(ImpTest, OnlyARocketJustFiredGetsItsHeadStartAndTheRecoilComesAnyway) {
    auto imp = add<Imp>(2, 800, 400);
    imp->attackTarget = hero;
    ASSERT_TRUE(imp->fireball());
    const double plain = imp->weapon->currentBullet->view->scale();
    imp->rocketAttack();
    std::shared_ptr<Bullet> rocket = imp->weapon->currentBullet;
    ASSERT_TRUE(rocket);
    EXPECT_NEAR(rocket->view->scale(), plain * 1.5, 1e-9) << "a head start in its growth";
    frame();
    const double flying = rocket->view->scale();
    imp->physics->vx = 0;
    imp->physics->vy = 0;
    imp->attackTarget.reset();
    imp->rocketAttack();
    EXPECT_EQ(imp->weapon->currentBullet, rocket);
    EXPECT_EQ(rocket->view->scale(), flying) << "the rocket in the air is left alone";
    EXPECT_LT(imp->physics->vx, 0) << "kicked back, away from the hero on its right";
}

TEST_F(ImpTest, ARocketBurstsOnTheGroundButOnlyHitsTheFountain) {
    auto imp = add<Imp>(2, 800, 400);
    auto rockets = std::dynamic_pointer_cast<ImpRocketWeapon>(imp->weapon);
    ASSERT_TRUE(rockets);
    EXPECT_EQ(rockets->size, 2);
    EXPECT_FALSE(rockets->tripleShotMode);
    imp->attackTarget = fountain;
    imp->fireball();
    std::shared_ptr<Bullet> rocket = imp->weapon->currentBullet;
    const double before = fountain->health->hits();
    rockets->bulletHit(fountain, rocket.get());
    EXPECT_LT(fountain->health->hits(), before);
    EXPECT_EQ(smashes(), 0U);
    auto archer = add<Archer>(1, 700, 400);
    rockets->bulletHit(archer, rocket.get());
    EXPECT_EQ(smashes(), 1U);
}

}  // namespace
}  // namespace game::test
