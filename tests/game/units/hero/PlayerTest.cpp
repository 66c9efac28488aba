// The hero steered by the stick, standing, jamming and gathering notes; its hits, its death and its party.

#include "game/units/hero/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/model/FollowerTypes.h"
#include "game/model/UnitProps.h"
#include "game/model/UnitTypes.h"
#include "game/units/hero/HeroFixture.h"
#include "game/units/hero/PlayerJamState.h"
#include "game/units/hero/PlayerRunState.h"
#include "game/units/hero/PlayerView.h"
#include "game/units/states/IdleState.h"

namespace game::test {
namespace {

// Steers a hero in the survival match through the same fields and calls the game uses, then reads
// back its state, physics, view and health after some frames. Input takes effect at a tick, so a
// frame follows a change of stick or notes before it is checked. Time limits such as the jam and
// the hit cooldown are measured in match time and sampled just before and just after the mark.
// Boosts and invincibility are static, shared by all heroes, which is why a new hero must clear
// them.
class PlayerTest : public HeroFixture {};

TEST_F(PlayerTest, TheStickRunsTheHeroOnlyPastItsDeadZoneAndWithStrength) {
    struct Case {
        int dx;
        int dy;
        double walkFactor;
        bool runs;
    };
    // Half the summed length must pass 0.15 unit sizes (15 px); a walk factor of 0 never runs.
    for (const Case& c : {Case{30, 0, 1, false}, Case{31, 0, 1, false}, Case{32, 0, 1, true}, Case{0, -40, 0.5, true},
                          Case{360, 0, 0, false}, Case{-360, 200, 0.25, true}}) {
        hero->setMoveTarget(c.dx, c.dy);
        hero->walkFactor = c.walkFactor;
        frame();
        EXPECT_EQ(isIn<PlayerRunState>(), c.runs) << c.dx << "," << c.dy << " at " << c.walkFactor;
        // Letting go of the stick returns the hero to standing, so no case inherits the run of the
        // one before.
        hero->setMoveTarget(0, 0);
        frame();
        EXPECT_TRUE(isIn<IdleState>());
    }
}

TEST_F(PlayerTest, RunningFollowsTheStickAndTurnsTheFormationAndTheFacing) {
    hero->walkFactor = 1;
    hero->setMoveTarget(-360, 0);
    frame();
    frame();
    // The run uses the whole-number part of the walk speed, so the expected value is cut the same
    // way.
    const double speed = std::trunc(hero->walkSpeed());
    EXPECT_NEAR(hero->physics->vx, -speed, 1e-9);
    EXPECT_NEAR(hero->physics->vy, 0, 1e-9);
    EXPECT_NEAR(hero->moveAngle, 0, 1e-9) << "the heading points back from the run";
    EXPECT_TRUE(hero->playerView->faceRight()) << "the flag is set while the hero runs left";
    EXPECT_EQ(hero->playerView->currentAnimation(), "run");

    // Straight down keeps the facing; a light push jogs.
    hero->walkFactor = 0.64;
    hero->setMoveTarget(0, 360);
    frame();
    // The heading is the opposite of the motion: running left gives 0 and running down gives minus
    // a quarter turn. Formation offsets with positive x are thus behind the hero.
    EXPECT_NEAR(hero->moveAngle, -std::numbers::pi / 2, 1e-9);
    EXPECT_TRUE(hero->playerView->faceRight());
    EXPECT_EQ(hero->playerView->currentAnimation(), "run_slow");
    // The step between jog and run lies between 0.64 and 0.65, with 0.65 already a run.
    hero->walkFactor = 0.65;
    frame();
    EXPECT_EQ(hero->playerView->currentAnimation(), "run");

    const double before = hero->body->x;
    hero->walkFactor = 1;
    hero->setMoveTarget(360, 0);
    run(200);
    EXPECT_GT(hero->body->x, before);
    EXPECT_FALSE(hero->playerView->faceRight());
}

TEST_F(PlayerTest, StandingStillForHalfASecondAndASecondJamsAndDoublesTheNotes) {
    hero->walkFactor = 1;
    hero->setMoveTarget(200, 0);
    frame();
    hero->setMoveTarget(0, 0);
    frame();
    ASSERT_TRUE(isIn<IdleState>());
    // Taken once the hero is standing, as the 500 + 1000 ms count from there: still idle at 1450,
    // jamming by 1520.
    const double stoppedAt = Game::time;
    while (Game::time < stoppedAt + 1450) {
        frame();
    }
    EXPECT_TRUE(isIn<IdleState>());
    while (Game::time <= stoppedAt + 1520) {
        frame();
    }
    ASSERT_TRUE(isIn<PlayerJamState>());
    EXPECT_TRUE(hero->isIdle());
    EXPECT_TRUE(hero->playerView->isJamming());

    // Alone with few notes the jam recharges at four times the rate; with plenty, at twice.
    hero->noteCount = 10;
    const double rate = hero->noteRechargeRate;
    frame();
    EXPECT_EQ(hero->noteBonus, 4);
    EXPECT_NEAR(hero->noteCount, 10 + rate * 4 * Game::frameFactor, 1e-9);
    hero->noteCount = 50;
    frame();
    EXPECT_EQ(hero->noteBonus, 2);

    // A run ends the jam.
    hero->setMoveTarget(200, 0);
    frame();
    EXPECT_TRUE(isIn<PlayerRunState>());
    EXPECT_FALSE(hero->playerView->isJamming());
}

TEST_F(PlayerTest, NotesAboveTheCapFallBackAtTheNextFrame) {
    // With no recharge the cap is the one thing that can change the stock. Setting it to 203.5 is
    // accepted, and the cut to 199 comes with the tick.
    hero->noteRechargeRate = 0;
    hero->noteCount = 198.5 + 5;
    EXPECT_EQ(hero->noteCount, 203.5);
    frame();
    EXPECT_EQ(hero->noteCount, 199);
}

TEST_F(PlayerTest, AtMostOneHitLandsEveryTwoSecondsAndNoneWhileInvincible) {
    ASSERT_EQ(hero->health->hits(), 3);
    EXPECT_FALSE(hero->hitUnit(1)) << "the match's first two seconds count as the cooldown";
    runGameTime(2000);
    EXPECT_TRUE(hero->hitUnit(1));
    EXPECT_FALSE(hero->hitUnit(1)) << "within the cooldown";
    // The refused hits do not restart the cooldown: it still runs from the hit that landed, so
    // 1950 ms is too early and 50 more are enough.
    runGameTime(1950);
    EXPECT_FALSE(hero->hitUnit(1));
    runGameTime(50);
    // Switched on when the cooldown is over, so the refusal below can come from the invincibility
    // alone.
    Player::setIsInvincible(true);
    EXPECT_TRUE(Player::isInvincible());
    EXPECT_FALSE(hero->hitUnit(1));
    Player::setIsInvincible(false);
    EXPECT_TRUE(hero->hitUnit(1));
    EXPECT_EQ(hero->health->hits(), 1);
    EXPECT_NE(sounds.find("davuHurt"), std::string::npos);
    // Three hits less the two that landed leave one; the refused ones are not counted in the
    // wave's statistics either.
    EXPECT_EQ(GameModel::waveStats->hitCount, 2);
}

TEST_F(PlayerTest, TheDeadHeroIsIgnoredEndsItsSoloAndDropsTheCombo) {
    runGameTime(2000);
    GameModel::setKillCombo(3);
    hero->startSummonSolo();
    ASSERT_TRUE(hero->isSoloing());
    hero->health->setHits(1);
    // Goes to the health directly, because a solo shields the hero from hitUnit. The death then
    // has to undo the slow motion and the zoom itself, as the solo's clip will not end it.
    hero->health->hit(1);
    EXPECT_TRUE(hero->isDead());
    EXPECT_TRUE(hero->ignoreMe());
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_EQ(Game::slowFactor, 1);
    EXPECT_EQ(Camera::targetScale(), Camera::baseScale());
    EXPECT_EQ(GameModel::killCombo(), 0);
    EXPECT_NE(sounds.find("davuDead"), std::string::npos);
}

TEST_F(PlayerTest, ANewHeroStartsFreeOfTheBoostsAndShieldOfTheMatchBefore) {
    // The last match ended in the middle of a power solo, with the final boss fallen.
    Player::speedBoost = 1.35;
    Player::attackBoost = 2;
    Player::defenceBoost = 0.35;
    Player::setIsInvincible(true);
    auto next = engine::make<Player>(false);
    EXPECT_EQ(Player::speedBoost, 1);
    EXPECT_EQ(Player::attackBoost, 1);
    EXPECT_EQ(Player::defenceBoost, 1);
    EXPECT_FALSE(Player::isInvincible());
    // This hero never joined the match, so the match's teardown would not destroy it and the count
    // of live entities would be off.
    next->destroy();
}

TEST_F(PlayerTest, ThePartyJoinsInItsOrderAndStandsInFormation) {
    auto member = [this](const std::string& type, const std::string& kind, bool backRow) {
        auto unit = engine::make<BaseUnit>(type);
        unit->props->type = kind;
        unit->isBackRow = backRow;
        game->addEntity(unit);
        return unit;
    };
    auto a = member(UnitTypes::PET, FollowerTypes::ARCHER, true);
    auto b = member(UnitTypes::PET, FollowerTypes::BRAWLER, false);
    auto z = member(UnitTypes::ZOMBOMB, "zombomb", false);
    auto c = member(UnitTypes::PET, FollowerTypes::HEALER, true);
    // The tank has the same unit type and row as the brawler, so its kind is what sends it to the
    // heavy end.
    auto t = member(UnitTypes::PET, FollowerTypes::TANK, false);
    hero->followDistance = 1;
    int joined = 0;
    hero->followerAdded.add(owner.get(), [&joined](const std::shared_ptr<BaseUnit>&) { ++joined; });
    for (const auto& unit : {a, b, z, c, t}) {
        hero->addFollower(unit);
    }
    // Joining again moves nobody, yet the signal fires, which makes six calls for five members.
    hero->addFollower(a);
    EXPECT_EQ(hero->followers, (std::vector<std::shared_ptr<BaseUnit>>{b, a, c, z, t}));
    EXPECT_EQ(joined, 6) << "a member joining again is told again";

    // Back row: a and c, one pair behind; front row: b, z, t, one row of three ahead.
    const int s = static_cast<int>(hero->followDistance * UNIT * 1.1);
    EXPECT_EQ(a->offsetY, static_cast<int>(-s * 0.5));
    EXPECT_EQ(c->offsetY, static_cast<int>(s * 0.5));
    EXPECT_GT(a->offsetX, 0);
    EXPECT_EQ(a->offsetX, c->offsetX);
    EXPECT_LT(b->offsetX, 0);
    EXPECT_EQ(z->offsetY, 0);
    EXPECT_EQ(t->offsetY, static_cast<int>(-0.75 * s));

    // Removal lays the formation out anew: b and t are now a front row of two, so t moves in from
    // -82 to -55.
    hero->removeFollower(*z);
    EXPECT_EQ(hero->followers, (std::vector<std::shared_ptr<BaseUnit>>{b, a, c, t}));
    EXPECT_EQ(t->offsetY, static_cast<int>(-0.5 * s)) << "the row of two re-forms";
}

}  // namespace
}  // namespace game::test
