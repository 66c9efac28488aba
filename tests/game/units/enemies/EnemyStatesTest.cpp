// The enemies' chase and attack on the game's own art: along the lane into the town, the climb out of the bottom
// strip, the attack and the return to the chase, the ceasefire, which angles call for which attack, who may turn
// on the hero, and survival's circling.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/core/Weapon.h"
#include "game/projectiles/Bullet.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/EnemyAttackState.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/enemies/EnemyStrafeMoveState.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/PartyAttacks.h"

namespace game::test {
namespace {

// Follows a goblin from its walk into town, through the choice of target, to the attack and back,
// with the fixture's hero and fountain as the things it can go for. The choice of attack animation
// is a pure function and is tested alone by a table of angles. The other tests place the bodies,
// force or block chance and cooldown so that a single rule decides, run frames, and read the
// current state and the velocity. Those about survival switch the static game mode before they add
// the goblin they examine.
TEST(AttackAnimation, AnglesBeyondHalfARadianAimUpOrDownStrictly) {
    const double pi = std::numbers::pi;
    struct Case {
        double angle;
        bool angled;
        const char* expected;
    };
    // The limit is the slope, whichever way the unit faces: pi - 0.51 is as steep as 0.51 and aims
    // up, while exactly 0.5 from either horizontal stays level. Without angled attacks even 1.2
    // gives the plain one.
    const Case cases[] = {
        {0, true, "attack"},        {0.5, true, "attack"},  {0.51, true, "attackUp"},    {pi - 0.51, true, "attackUp"},
        {pi - 0.5, true, "attack"}, {-0.5, true, "attack"}, {-0.51, true, "attackDown"}, {-(pi - 0.5), true, "attack"},
        {pi, true, "attack"},       {1.2, false, "attack"}, {-1.2, false, "attack"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PartyAttacks::attackAnimation(c.angle, c.angled), c.expected) << c.angle;
    }
    // The third argument is put in front of the name as it is, with no separator.
    EXPECT_EQ(PartyAttacks::attackAnimation(1.2, true, "run"), "runattackUp");
}

class EnemyStatesTest : public FoesFixture {};

TEST_F(EnemyStatesTest, EastOfTheTownItWalksItsLaneWestAndNeitherLooksNorAttacks) {
    auto goblin = add<Goblin>(1, 2400, 300);
    // With a chance of 1, a goblin that does not attack is held back by the rule under test and
    // not by luck.
    goblin->attackChance = 1;
    // The hero stands right beside it, out in the east too.
    hero->body->position(2500, 300);
    // Stops 50 px short of the town's east edge, since the rule holds only outside it, or after 30
    // frames.
    for (int i = 0; i < 30 && goblin->body->x > TownManager::maxX() + 50; ++i) {
        frame();
        ASSERT_FALSE(in<EnemyAttackState>(*goblin));
        EXPECT_EQ(goblin->chaseTarget, fountain);
    }
    EXPECT_TRUE(in<EnemyMoveState>(*goblin));
    EXPECT_LT(goblin->physics->vx, 0);
    EXPECT_NEAR(goblin->physics->vy, 0, 1e-9) << "straight along its lane";
}

TEST_F(EnemyStatesTest, InTheBottomStripItClimbsBeforeHeadingForTheFountain) {
    hero->body->position(1900, 50);
    // The fountain lies lower than the goblin: only the climb takes it up.
    fountain->body->position(-35, 900);
    auto goblin = add<Goblin>(1, 1000, 950);
    run(150);
    ASSERT_TRUE(in<EnemyMoveState>(*goblin));
    // y grows downwards, so a negative vy is a climb. The next check asks for a path steeper than
    // 45 degrees.
    EXPECT_LT(goblin->physics->vy, 0);
    EXPECT_GT(std::abs(goblin->physics->vy), std::abs(goblin->physics->vx));
}

TEST_F(EnemyStatesTest, BesideTheFountainItAttacksThrowsAndTakesUpTheChaseAgain) {
    auto goblin = add<Goblin>(1, 120, 400);
    goblin->attackChance = 1;
    int thrown = 0;
    // Counts bullets as they leave the weapon, so one attack that threw twice, or not at all,
    // would show in the final check.
    goblin->weapon->bulletFired.add(goblin.get(), [&thrown](Bullet*) { ++thrown; });
    bool attacked = false;
    for (int ms = 0; ms < 5000 && !attacked; ms += 17) {
        frame();
        attacked = in<EnemyAttackState>(*goblin);
    }
    ASSERT_TRUE(attacked);
    EXPECT_EQ(goblin->attackTarget, fountain);
    EXPECT_EQ(goblin->physics->vx, 0);
    // A second time limit, for the attack alone: the loop ends as soon as the state is left, and
    // the check after it tells that from running out of time.
    for (int ms = 0; ms < 3000 && in<EnemyAttackState>(*goblin); ms += 17) {
        frame();
    }
    EXPECT_TRUE(in<EnemyMoveState>(*goblin)) << "back to the chase when the throw ends";
    EXPECT_EQ(thrown, 1);
}

TEST_F(EnemyStatesTest, BesideItsTargetAWaiterIdlesButOneThatNeverStopsWalksOn) {
    // The fountain in reach but the weapon never ready: only the waiting rule decides.
    for (bool stops : {true, false}) {
        auto goblin = add<Goblin>(1, 160, 400);
        goblin->attackChance = 1;
        goblin->stopWhenInRange = stops;
        // A million ms is over a quarter of an hour against a run of 300 ms, so the weapon cannot
        // become ready.
        goblin->weapon->setCooldownTime(1000000);
        run(300);
        const double speed = std::abs(goblin->physics->vx) + std::abs(goblin->physics->vy);
        EXPECT_EQ(speed > 1, !stops) << (stops ? "it waits" : "it walks on");
        EXPECT_TRUE(in<EnemyMoveState>(*goblin));
        // Removed before the next round, so that the two goblins never stand in each other's way.
        goblin->destroy();
    }
}

TEST_F(EnemyStatesTest, PartlyOffScreenItNeitherAttacksTheHeroNorChangesCourse) {
    // A camera on the whole field; the goblin half below its bottom edge, the hero beside it.
    auto camera = engine::make<Camera>(nullptr, nullptr);
    Camera::viewPort = {0, 0, FIELD_WIDTH, FIELD_HEIGHT};
    auto goblin = add<Goblin>(2, 800, 940);
    hero->body->position(900, 880);
    goblin->attackChance = 1;
    goblin->weapon->setCooldownTime(0);
    for (int ms = 0; ms < 1000; ms += 17) {
        // Place and speed are set anew before each frame, so the goblin cannot drift into full
        // view. With the drag at 1, a vx that is still 3 afterwards means that nothing steered or
        // braked it.
        goblin->body->y = 940;
        goblin->physics->drag = 1;
        goblin->physics->vx = 3;
        goblin->physics->vy = 0;
        frame();
        ASSERT_FALSE(in<EnemyAttackState>(*goblin));
        ASSERT_EQ(goblin->physics->vx, 3) << "its course is kept";
        // Guards the setup itself: if the goblin were wholly in view or wholly out of it, the
        // checks above would prove nothing.
        ASSERT_TRUE(goblin->isVisible && !goblin->isFullyVisible);
    }
    goblin->body->y = 700;
    run(300);
    EXPECT_TRUE(in<EnemyAttackState>(*goblin)) << "wholly on screen, it attacks";
    camera->destroy();
}

TEST_F(EnemyStatesTest, UnderACeasefireEnemiesWalkAndStopButNeverAttack) {
    // Chance and nearness both favour an attack here, so the ceasefire alone has to prevent it.
    GameModel::ceaseFire = true;
    auto goblin = add<Goblin>(1, 120, 400);
    goblin->attackChance = 1;
    for (int ms = 0; ms < 4000; ms += 17) {
        frame();
        ASSERT_FALSE(in<EnemyAttackState>(*goblin));
    }
    EXPECT_TRUE(in<EnemyMoveState>(*goblin));
}

TEST_F(EnemyStatesTest, OnlyNearTheFountainDoesAMiddlingGoblinTurnOnTheHero) {
    struct Case {
        int level;
        double goblinX;
        double heroX;
        bool mayChase;
    };
    // The fountain's end of the town is its western 15 %, 300 px.
    const Case cases[] = {
        {1, 1500, 100, false}, {1, 100, 1500, false}, {1, 100, 200, true}, {0, 1500, 1500, false}, {2, 1500, 100, true},
    };
    // At level 1 both must be within the 300 px: goblin at 1500 or hero at 1500 fails, 100 and 200
    // passes. Level 0 is refused and level 2 allowed with the goblin out at 1500.
    for (const Case& c : cases) {
        auto goblin = add<Goblin>(c.level, c.goblinX, 400);
        hero->body->position(c.heroX, 400);
        EXPECT_EQ(goblin->canChasePlayer(), c.mayChase) << "level " << c.level << " at " << c.goblinX;
        goblin->destroy();
    }
    Game::mode = GameMode::SURVIVAL;
    // The hero still stands at 100 from the last row, so this is the first row's refused case
    // again; only the mode has changed.
    auto goblin = add<Goblin>(1, 1500, 400);
    EXPECT_TRUE(goblin->canChasePlayer());
}

TEST_F(EnemyStatesTest, InSurvivalItWalksToItsPointThenCirclesIt) {
    Game::mode = GameMode::SURVIVAL;
    TownManager::buildings->townCenter.reset();
    auto goblin = add<Goblin>(1, 100, 100);
    goblin->weapon->setCooldownTime(1000000);  // never ready: only its walk is seen
    run(100);
    ASSERT_TRUE(in<EnemyStrafeMoveState>(*goblin));
    auto& strafe = stateOf<EnemyStrafeMoveState>(*goblin);
    strafe.campPt.reset();
    frame();
    const double toPointX = strafe.targetPt.x - goblin->body->midX();
    const double toPointY = strafe.targetPt.y - goblin->body->midY();
    const double heading = std::atan2(goblin->physics->vy, goblin->physics->vx);
    // The remainder brings the difference into -pi to pi. Without it, headings of 3.1 and -3.1
    // would seem 6.2 apart, though they differ by only about 0.08.
    EXPECT_NEAR(std::remainder(heading - std::atan2(toPointY, toPointX), 2 * std::numbers::pi), 0, 0.05)
        << "far from its point, straight to it";
    // position() sets the top left corner, so half the size is taken off to put the goblin's
    // middle 50 px right of its point.
    goblin->body->position(strafe.targetPt.x - goblin->body->halfWidth + 50,
                           strafe.targetPt.y - goblin->body->halfHeight);
    frame();
    const double circling = std::atan2(goblin->physics->vy, goblin->physics->vx);
    const double toPoint =
        std::atan2(strafe.targetPt.y - goblin->body->midY(), strafe.targetPt.x - goblin->body->midX());
    // The absolute value accepts either way round the point.
    EXPECT_NEAR(std::abs(std::remainder(circling - toPoint, 2 * std::numbers::pi)), std::numbers::pi / 2, 0.05)
        << "near it, a quarter turn from it";
}

}  // namespace
}  // namespace game::test
