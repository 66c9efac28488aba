// The bosses' loose ends on the game's own art: a golem shell that fizzles takes its shadow with it; an egg hatches
// its goblin only while Rex lives; a Rex that dies out of a roar cut short calls no more enemies.

#include <gtest/gtest.h>

#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"
#include "game/effects/Shadow.h"
#include "game/units/FoesFixture.h"
#include "game/units/bosses/BombExplosion.h"
#include "game/units/bosses/EggBullet.h"
#include "game/units/bosses/FireGolemMortarBullet.h"
#include "game/units/bosses/Rex.h"
#include "game/units/bosses/RexStates.h"

namespace game::test {
namespace {

class BossesTest : public FoesFixture {
protected:
    // Rex's reward falls as coins.
    void SetUp() override {
        FoesFixture::SetUp();
        TownManager::powerupList = std::make_shared<PowerupList>();
    }
    void TearDown() override {
        TownManager::powerupList.reset();
        Player::setIsInvincible(false);
        FoesFixture::TearDown();
    }
};

TEST_F(BossesTest, AShellThatFizzlesInTheAirTakesItsShadowWithIt) {
    auto shell = engine::make<FireGolemMortarBullet>(3);
    shell->startTime = Game::time;
    shell->body->position(800, 400);
    game->addEntity(shell);
    run(100);
    ASSERT_TRUE(shell->shadow) << "risen: its shadow marks the spot";
    const std::shared_ptr<Shadow> shadow = shell->shadow;
    // The stun solo's fizzle: the shell shrinks away in flight.
    shell->decay = true;
    run(2000);
    EXPECT_TRUE(shell->isDestroyed());
    EXPECT_TRUE(shadow->isDestroyed());
}

TEST_F(BossesTest, AnEggHatchesItsGoblinOnlyWhileRexLives) {
    for (const bool rexDead : {false, true}) {
        SCOPED_TRACE(rexDead ? "Rex dead" : "Rex alive");
        auto rex = add<Rex>(1, 1500, 300);
        if (rexDead) {
            rex->state->setLocked(false);
            rex->changeState<RexDeadState>();
        }
        auto egg = engine::make<EggBullet>();
        egg->body->position(900, 500);
        game->addEntity(egg);
        // A dead Rex slows the game for its fall, the scheduler with it.
        run(2 * (EggBullet::HATCH_TIME + 800));
        EXPECT_EQ(egg->hatching, !rexDead);
        EXPECT_TRUE(egg->isDestroyed());
        for (const auto& enemy : EntityList(*TownManager::enemies)) {
            enemy->destroy();
        }
        rex->destroy();
        run(50);
    }
}

TEST_F(BossesTest, ARexFelledOutOfARoarCutShortCallsNoMoreEnemies) {
    auto rex = add<Rex>(1, 1500, 300);
    rex->isSpawning = false;
    rex->totalHits = rex->maxHits - 1;
    rex->changeState<RexRoarState>();
    ASSERT_TRUE(in<RexRoarState>(*rex));
    const std::size_t summoned = TownManager::enemies->size();
    // A blast in the middle of the roar: the hurt begins, the rider falls and is struck.
    auto blast = engine::make<BombExplosion>();
    rex->hitUnit(10, blast.get());
    ASSERT_TRUE(in<RexHurtState>(*rex));
    while (!rex->riderFallen) {
        frame();
    }
    rex->hitUnit(1);
    while (!in<RexDeadState>(*rex)) {
        frame();
    }
    const std::size_t atDeath = TownManager::enemies->size();
    EXPECT_GE(atDeath, summoned);
    run(8000);
    EXPECT_TRUE(rex->isDead());
    EXPECT_LE(TownManager::enemies->size(), atDeath) << "the dead beast roars no more";
    blast->destroy();
}

}  // namespace
}  // namespace game::test
