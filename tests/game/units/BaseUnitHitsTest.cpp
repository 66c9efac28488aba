// A unit's blows and death: the damage rules, refusals, the hero's cooldown, the throttled words and blood, the
// push into the hit state, stuns, the kill combo and what a death does.

#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/Experience.h"
#include "game/core/Physics.h"
#include "game/model/GameMode.h"
#include "game/projectiles/Bullet.h"
#include "game/units/UnitFixture.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/states/DeadState.h"
#include "game/units/states/HitState.h"
#include "game/units/states/StunState.h"
#include "game/units/statuseffects/BaseStatusEffect.h"

namespace game::test {
namespace {

/// A death that only lies still, so that the test can look at what the death did.
class LyingStill final : public DeadState {
public:
    using DeadState::DeadState;
    // Skips DeadState's own enter, so its animation and removal do not start. The lock keeps later
    // changes, such as the hit state, from replacing this one.
    void enter() override { stateMachine->setLocked(true); }
};

/// A unit that dies without leaving, and writes down the knockback verdicts it is asked for.
class Victim final : public TestUnit {
public:
    using TestUnit::TestUnit;
    // The base init comes first because it creates the state machine used here. The ready-made
    // LyingStill is then registered, and deathState names it as the state that die() enters.
    void init() override {
        TestUnit::init();
        state->primeStates(engine::make<LyingStill>(this));
        deathState = stateClass<LyingStill>();
    }
    // Notes the question and leaves the answer to BaseUnit, so the rules under test stay
    // unchanged. An empty list means that the blow did not get as far as asking.
    bool allowKnockback(int physical, int magic, Entity* attacker, Bullet* bullet) override {
        asked.push_back({physical, magic});
        return BaseUnit::allowKnockback(physical, magic, attacker, bullet);
    }
    std::vector<std::pair<int, int>> asked;
};

class BaseUnitHitsTest : public UnitTest {
protected:
    // The default of 100 hits lets tests read the damage as 100 minus what is left.
    std::shared_ptr<Victim> victim(const std::string& type, double hits = 100, double x = 0) {
        Stats stats;
        stats.hits = hits;
        return addUnit<Victim>(type, x, stats);
    }
    // The bullet is not added to the match, so it stays where it is put and serves just as an
    // argument. A call may pass bullet(x).get() directly, because the temporary lives until the
    // end of the full expression, but the pointer must not be used after that.
    std::shared_ptr<Bullet> bullet(const std::shared_ptr<Entity>& owner, double x = 0) {
        auto made = engine::make<Bullet>(owner, &viewOf<SquareView>, 1);
        made->body->x = x;
        return made;
    }
};

// One row of the damage table: the settings for a blow of 10, and the range that the loss must
// fall in. Equal bounds mean that no random spread is expected.
struct DamageCase {
    std::string name, type, mode;
    double defence, weakness, attackBoost, defenceBoost;
    int rank;
    double least, most;  // hits lost
};

class DamageTest : public BaseUnitHitsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageTest, TheBlowIsSpreadDefendedBuffedAndWeakened) {
    const DamageCase& c = GetParam();
    Game::mode = c.mode;
    Player::attackBoost = c.attackBoost;
    Player::defenceBoost = c.defenceBoost;
    // Several seeds sample the spread, and a fresh unit for each keeps the losses from adding up.
    for (int seed = 1; seed <= 20; ++seed) {
        engine::random().reseed(seed);
        auto unit = victim(c.type);
        unit->props->physicalDefence = c.defence;
        // Rank 0 stands for leaving the level as the unit was made.
        if (c.rank > 0) {
            unit->experience->setLevel(c.rank);
        }
        // Set right before the blow with no frame between, since a frame puts the multiplier back
        // to 1.
        unit->setWeaknessMultiplier(c.weakness);
        EXPECT_TRUE(unit->hitUnit(10));
        const double lost = 100 - unit->health->hits();
        // The small margin allows for rounding of doubles at the exact bounds.
        EXPECT_GE(lost, c.least - 1e-9) << c.name;
        EXPECT_LE(lost, c.most + 1e-9) << c.name;
        unit->destroy();
    }
}

// The spread is a tenth either way, so 10 becomes 9 to 11, and the factors multiply it: defence
// 0.5 gives 4.5 to 5.5, weakness 1.5 gives 13.5 to 16.5, and rank 4 takes off a quarter. In
// attackBuff the enemy feels the doubled attack but not the defence boost. In followerSurvival the
// party member feels just the defence boost, exactly 5. Enemies keep the spread in survival, while
// the follower there and the hero in endless mode take exact blows.
INSTANTIATE_TEST_SUITE_P(
    Rules, DamageTest,
    ::testing::Values(DamageCase{"enemy", UnitTypes::ENEMY, GameMode::NORMAL, 0, 1, 1, 1, 0, 9, 11},
                      DamageCase{"enemySurvival", UnitTypes::ENEMY, GameMode::SURVIVAL, 0, 1, 1, 1, 0, 9, 11},
                      DamageCase{"defence", UnitTypes::ENEMY, GameMode::NORMAL, 0.5, 1, 1, 1, 0, 4.5, 5.5},
                      DamageCase{"attackBuff", UnitTypes::ENEMY, GameMode::NORMAL, 0, 1, 2, 0.5, 0, 18, 22},
                      DamageCase{"weakness", UnitTypes::ENEMY, GameMode::NORMAL, 0, 1.5, 1, 1, 0, 13.5, 16.5},
                      DamageCase{"followerSurvival", UnitTypes::FOLLOWER, GameMode::SURVIVAL, 0, 1, 2, 0.5, 0, 5, 5},
                      DamageCase{"heroEndless", UnitTypes::PLAYER, GameMode::ENDLESS, 0, 1, 1, 1, 0, 10, 10},
                      DamageCase{"rank4", UnitTypes::FOLLOWER, GameMode::NORMAL, 0, 1, 1, 1, 4, 6.75, 8.25}),
    [](const auto& info) { return info.param.name; });

TEST_F(BaseUnitHitsTest, TheKnockbackVerdictReadsTheDamageBeforeTheWeakness) {
    auto enemy = victim(UnitTypes::ENEMY);
    auto hero = addUnit(UnitTypes::PLAYER, -50);
    enemy->setWeaknessMultiplier(2);
    enemy->hitUnit(10, hero.get());
    ASSERT_EQ(enemy->asked.size(), 1U);
    // The first number is the blow as it was passed in, the second the same blow after the spread.
    // The weakness of 2 shows up only in the loss, which is at least 2 * 9 = 18.
    EXPECT_EQ(enemy->asked[0].first, 10);
    EXPECT_GE(enemy->asked[0].second, 9);
    EXPECT_LE(enemy->asked[0].second, 11);
    EXPECT_GE(100 - enemy->health->hits(), 18);
    EXPECT_EQ(enemy->hitSource, hero);
}

TEST_F(BaseUnitHitsTest, RefusedBlowsChangeOnlyTheLastAttacker) {
    auto follower = victim(UnitTypes::FOLLOWER);
    auto enemy = addUnit(UnitTypes::ENEMY, 200);
    // The hero's invincibility covers followers as well. The attacker is noted before the refusal,
    // but neither the health nor the hit count moves.
    Player::setIsInvincible(true);
    EXPECT_FALSE(follower->hitUnit(10, enemy.get()));
    EXPECT_EQ(follower->health->hits(), 100);
    EXPECT_EQ(follower->lastAttacker, enemy);
    EXPECT_EQ(GameModel::waveStats->hitCount, 0);
    Player::setIsInvincible(false);

    EXPECT_TRUE(follower->hitUnit(10, enemy.get()));
    EXPECT_EQ(GameModel::waveStats->hitCount, 1) << "the party's hits are counted";
    follower->die();
    EXPECT_TRUE(follower->isDead());
    // A blow on the dead still overwrites the last attacker, here with null in place of the enemy.
    EXPECT_FALSE(follower->hitUnit(10, nullptr));
    EXPECT_EQ(follower->lastAttacker, nullptr);
    EXPECT_THROW(follower->hit(1), std::logic_error) << "units take blows through hitUnit only";
}

TEST_F(BaseUnitHitsTest, AUnitWhoseStatsWereLetGoStillTakesBlowsAndWalksAtThePlainPace) {
    Game::mode = GameMode::SURVIVAL;  // no spread
    auto follower = victim(UnitTypes::FOLLOWER);
    // Defence and both speeds are read from props, so each of these paths has to work when it is
    // null. Survival mode makes the loss exactly 10.
    follower->props.reset();  // as a match's teardown leaves every unit
    EXPECT_TRUE(follower->hitUnit(10));
    EXPECT_EQ(follower->health->hits(), 90) << "no defence without stats";
    EXPECT_DOUBLE_EQ(follower->walkSpeed(), Game::moveSpeed);
    EXPECT_DOUBLE_EQ(follower->runSpeed(), Game::moveSpeed);
}

TEST_F(BaseUnitHitsTest, TheHerosCooldownLetsOneBlowThroughEveryTwoSeconds) {
    Game::mode = GameMode::SURVIVAL;  // no spread
    auto hero = victim(UnitTypes::PLAYER);
    hero->health->cooldownDuration = Player::HIT_COOLDOWN;
    // The time since the last blow must exceed the cooldown, not just equal it. At 2000 the gap
    // from 0 is exactly 2000 and the blow is refused; at 3000 it passes.
    Game::time = 2000;
    EXPECT_FALSE(hero->hitUnit(10)) << "the cooldown counts from match time 0";
    Game::time = 3000;
    EXPECT_TRUE(hero->hitUnit(10));
    // Exactly 2000 after the last blow taken, so still refused. The refusal does not restart the
    // count, or the blow at 5001 would fail too.
    Game::time = 5000;
    EXPECT_FALSE(hero->hitUnit(10));
    EXPECT_EQ(hero->health->hits(), 90);
    Game::time = 5001;
    EXPECT_TRUE(hero->hitUnit(10));
    EXPECT_EQ(hero->health->hits(), 80);
    EXPECT_EQ(GameModel::waveStats->hitCount, 2) << "only blows taken are counted";
}

TEST_F(BaseUnitHitsTest, WordsAndBloodAreThrottledPerUnit) {
    auto enemy = victim(UnitTypes::ENEMY);
    auto archer = addUnit(UnitTypes::FOLLOWER, -100);
    // The two fields work differently: lastCritFloaty holds the time from which the next word is
    // allowed, now plus 1000, while lastBloodSpurt holds the time of the last splat.
    Game::time = 1000;
    enemy->hitUnit(5, archer.get(), bullet(archer).get(), true);
    EXPECT_EQ(enemy->lastCritFloaty, 2000);
    EXPECT_EQ(enemy->lastBloodSpurt, 1000);
    // Before 2000, so no word, and 400 ms after the splat, so no blood either.
    Game::time = 1400;
    enemy->hitUnit(5, archer.get(), bullet(archer).get(), true);
    EXPECT_EQ(enemy->lastCritFloaty, 2000) << "one word per second";
    EXPECT_EQ(enemy->lastBloodSpurt, 1000) << "one splat per half second";
    Game::time = 2001;
    enemy->hitUnit(5, archer.get(), bullet(archer).get(), true);
    EXPECT_EQ(enemy->lastCritFloaty, 3001);
    EXPECT_EQ(enemy->lastBloodSpurt, 2001);
    // 999 ms have passed since the last splat, so the throttle would allow another and the missing
    // projectile is what prevents it.
    Game::time = 3000;
    enemy->hitUnit(5, archer.get(), nullptr, false);
    EXPECT_EQ(enemy->lastBloodSpurt, 2001) << "a blow without a projectile draws no blood";
}

TEST_F(BaseUnitHitsTest, AHarmlessBlowIsTakenAndBleedsButNeitherPushesNorRecords) {
    auto enemy = victim(UnitTypes::ENEMY);
    auto hero = addUnit(UnitTypes::PLAYER, -100);
    Game::time = 1000;
    // Zero damage still returns true. The knockback verdict is not even asked for, which is why no
    // source is recorded and no hit state follows.
    EXPECT_TRUE(enemy->hitUnit(0, hero.get(), bullet(hero).get()));
    EXPECT_EQ(enemy->lastBloodSpurt, 1000);
    EXPECT_TRUE(enemy->asked.empty());
    EXPECT_EQ(enemy->hitSource, nullptr);
    EXPECT_FALSE(enemy->state->isCurrent(stateClass<HitState>()));
}

TEST_F(BaseUnitHitsTest, TheHitPointIsTheProjectilesCentreClampedToTheBody) {
    auto enemy = victim(UnitTypes::ENEMY, 100, 100);
    // The shot lies far to the right of the body, so its centre is cut back to the body's right
    // side, while its height already lies within the body. Without a projectile the body's own
    // centre is used.
    auto shot = bullet(enemy, 300);
    const engine::Point far = enemy->hitPoint(shot.get());
    EXPECT_EQ(far.x, 100 + VIEW_SIDE);
    EXPECT_EQ(far.y, VIEW_SIDE / 2);
    const engine::Point own = enemy->hitPoint(nullptr);
    EXPECT_EQ(own.x, 100 + VIEW_SIDE / 2);
}

TEST_F(BaseUnitHitsTest, TheExplosiveFlagFollowsTheLastBlowTaken) {
    auto enemy = victim(UnitTypes::ENEMY);
    auto mage = addUnit(UnitTypes::FOLLOWER, -100);
    auto shot = bullet(mage);
    shot->isExplosive = true;
    // Each blow overwrites the flag instead of adding to it. With a projectile the projectile's
    // flag counts; without one the attacker's weapon decides, so the second blow clears what the
    // first had set.
    enemy->hitUnit(1, mage.get(), shot.get());
    EXPECT_TRUE(enemy->explodeOnDeath);
    enemy->hitUnit(1, mage.get());
    EXPECT_FALSE(enemy->explodeOnDeath) << "a blow takes the attacker's weapon's flag";
    mage->weapon->isExplosive = true;
    enemy->hitUnit(1, mage.get());
    EXPECT_TRUE(enemy->explodeOnDeath);
}

// The attacker's id from its stats, and whether its blow must lead to the hit state.
struct PushCase {
    std::string attacker;
    bool pushes;
};

class KnockbackTest : public BaseUnitHitsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(KnockbackTest, OnlySomeAttackersPush) {
    auto enemy = victim(UnitTypes::ENEMY);
    Stats stats;
    stats.id = GetParam().attacker;
    // The id "hero" also selects the player type; the other ids belong to followers, so among
    // those the id alone makes the difference. Standing at -100 gives a push straight to the
    // right.
    auto attacker = addUnit(GetParam().attacker == "hero" ? UnitTypes::PLAYER : UnitTypes::FOLLOWER, -100, stats);
    enemy->hitUnit(5, attacker.get());
    EXPECT_EQ(enemy->state->isCurrent(stateClass<HitState>()), GetParam().pushes);
    if (GetParam().pushes) {
        EXPECT_NEAR(enemy->physics->vx, BaseUnit::KNOCKBACK_STRENGTH, 1e-9) << "away from the attacker";
        EXPECT_NEAR(enemy->physics->vy, 0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Attackers, KnockbackTest,
                         ::testing::Values(PushCase{"hero", true}, PushCase{"wizard", true},
                                           PushCase{"squidsworth", true}, PushCase{"archer", false},
                                           PushCase{"blackMage", false}),
                         [](const auto& info) { return info.param.attacker; });

TEST_F(BaseUnitHitsTest, AProjectilePushesAlongItsFlightAndASpawningUnitStands) {
    auto enemy = victim(UnitTypes::ENEMY);
    auto hero = addUnit(UnitTypes::PLAYER, -100);
    hero->setKnockBackStrength(4);
    auto shot = bullet(hero);
    // Measured from the attacker, the push would go right with vx at 4. Getting vy at 4 instead
    // shows that the flight gives the direction and the attacker the strength.
    shot->physics->setAngle(std::numbers::pi / 2, 1);  // flying down
    enemy->hitUnit(5, hero.get(), shot.get());
    EXPECT_NEAR(enemy->physics->vx, 0, 1e-9);
    EXPECT_NEAR(enemy->physics->vy, 4, 1e-9) << "the attacker's strength along the projectile's flight";

    auto walkingIn = victim(UnitTypes::ENEMY);
    // A unit still walking in enters the hit state like any other but gets no speed from the blow.
    walkingIn->isSpawning = true;
    walkingIn->hitUnit(5, hero.get());
    EXPECT_TRUE(walkingIn->state->isCurrent(stateClass<HitState>()));
    EXPECT_EQ(walkingIn->physics->vx, 0);
}

TEST_F(BaseUnitHitsTest, AStunLocksRestartsAndGivesWayOnlyToDeath) {
    auto enemy = victim(UnitTypes::ENEMY);
    auto hero = addUnit(UnitTypes::PLAYER, -100);
    // The arguments are the push in x, the push in y and the duration in milliseconds.
    enemy->stun(3, 0, 1000);
    ASSERT_TRUE(enemy->state->isCurrent(stateClass<StunState>()));
    EXPECT_TRUE(enemy->state->locked());
    EXPECT_EQ(enemy->physics->vx, 3);
    EXPECT_EQ(enemy->physics->drag, 0.9);

    enemy->hitUnit(5, hero.get());
    EXPECT_TRUE(enemy->state->isCurrent(stateClass<StunState>())) << "a stunned enemy is not knocked back";
    for (int i = 0; i < 30; ++i) {  // about 500 ms
        frame();
    }
    // The state is locked at this point, yet a new stun must get through and start its time
    // afresh.
    enemy->stun(0, 0, 1000);
    // By the end of this loop about 1170 ms have passed since the first stun but only about 670
    // since the second, so a count that had not restarted would already be over.
    for (int i = 0; i < 40; ++i) {  // about 700 ms: past the first stun's end, not the second's
        frame();
    }
    EXPECT_TRUE(enemy->state->isCurrent(stateClass<StunState>())) << "a second stun restarts the count";
    // Now about 1170 ms after the second stun, so it has run out, released the lock and handed the
    // enemy back to walking.
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_TRUE(enemy->state->isCurrent(stateClass<EnemyMoveState>()));
    EXPECT_FALSE(enemy->state->locked());

    enemy->stun();
    enemy->die();
    EXPECT_TRUE(enemy->isDead());
    // About five seconds, long enough for a leftover stun timer to fire. If it were still pending,
    // it could pull the dead unit back into its walking state.
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    EXPECT_TRUE(enemy->isDead()) << "leaving the stun cancelled its end";
}

TEST_F(BaseUnitHitsTest, BossesAndUnitsOutsideTheTownAreStunnedWhereTheyStand) {
    auto boss = victim(UnitTypes::ENEMY);
    boss->isBoss = true;
    boss->stun(5, 5);
    EXPECT_EQ(boss->physics->vx, 0);
    // The 100 is the default number of hits, written out to reach the position argument, which
    // puts the unit beyond the playfield.
    auto outside = victim(UnitTypes::ENEMY, 100, PLAYFIELD + 10);
    outside->stun(5, 5);
    EXPECT_EQ(outside->physics->vx, 0);
    auto steady = victim(UnitTypes::ENEMY);
    steady->isStunnable = false;
    steady->stun();
    EXPECT_FALSE(steady->state->isCurrent(stateClass<StunState>()));
}

TEST_F(BaseUnitHitsTest, AnEnemysDeathPaysTheComboAndLeavesItsGroupOnce) {
    // With 10 hits, the blow of 10000 below kills whatever the spread draws.
    auto enemy = victim(UnitTypes::ENEMY, 10);
    enemy->group = std::make_shared<EntityList>(EntityList{enemy});
    int deaths = 0;
    enemy->died.add(enemy.get(), [&deaths] { ++deaths; });
    // One short of 4, which the kill must reach, and below the full combo of 5.
    GameModel::setKillCombo(3);
    auto hero = addUnit(UnitTypes::PLAYER, -100);
    Game::time = 1000;
    EXPECT_TRUE(enemy->hitUnit(10000, hero.get(), bullet(hero).get(), true));
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->lastBloodSpurt, 1000) << "a killing blow still bleeds";
    EXPECT_EQ(enemy->lastCritFloaty, 2000) << "and still shows its word";
    EXPECT_FALSE(enemy->state->isCurrent(stateClass<HitState>())) << "but the dead are not pushed";
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(GameModel::killCombo(), 4);
    EXPECT_EQ(GameModel::waveStats->enemiesKilled, 1);
    EXPECT_TRUE(enemy->group->empty());
    // The unit is still there because LyingStill does not remove it. Listeners, combo and group
    // must not be served a second time.
    enemy->die();
    EXPECT_EQ(deaths, 1) << "the health's second death reaches a dead unit, which ignores it";
    EXPECT_EQ(GameModel::killCombo(), 4);

    // Five is the full combo, so one more kill leaves it at 5.
    GameModel::setKillCombo(5);
    victim(UnitTypes::ENEMY, 1)->die();
    EXPECT_EQ(GameModel::killCombo(), 5);
}

TEST_F(BaseUnitHitsTest, ThePartyHurtBreaksAComboThatIsNotFull) {
    auto follower = victim(UnitTypes::FOLLOWER);
    // One below full, so a single hit drops the combo to 0 rather than lowering it by one.
    GameModel::setKillCombo(4);
    follower->hitUnit(1);
    EXPECT_EQ(GameModel::killCombo(), 0);
    GameModel::setKillCombo(5);
    follower->hitUnit(1);
    EXPECT_EQ(GameModel::killCombo(), 5) << "a full combo survives hits";

    Stats healerStats;
    // The exception for the healer goes by the id in its stats, as its unit type is the same as
    // that of any follower.
    healerStats.id = "healer";
    auto healer = addUnit<Victim>(UnitTypes::FOLLOWER, 0, healerStats);
    GameModel::setKillCombo(2);
    healer->hitUnit(1);
    EXPECT_EQ(GameModel::killCombo(), 2) << "the healer's own losses are not counted";
    // Damage to an enemy has no bearing on the combo either; a kill is what raises it.
    auto enemy = victim(UnitTypes::ENEMY);
    enemy->hitUnit(1);
    EXPECT_EQ(GameModel::killCombo(), 2);
}

TEST_F(BaseUnitHitsTest, AFallenFollowerIsCountedAndItsEffectsStop) {
    auto follower = victim(UnitTypes::FOLLOWER, 5);
    // Ten seconds long, and no frame runs in this test, so the effect can be complete only because
    // the death stopped it.
    auto effect = engine::make<BaseStatusEffect>(follower, 10000);
    follower->addStatusEffect(effect);
    follower->hitUnit(100);
    EXPECT_EQ(GameModel::waveStats->unitsKilled, 1);
    EXPECT_TRUE(effect->isComplete()) << "a dying unit stops its effects";
}

}  // namespace
}  // namespace game::test
