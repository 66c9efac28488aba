// The projectile base in a bare match: its hits through its shooter's weapon (also after the shooter's end),
// range and damage decay, piercing, spawning allies, and the explosion point.

#include <gtest/gtest.h>

#include "game/core/MatchFixture.h"
#include "game/core/Weapon.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/units/UnitFixture.h"

namespace game::test {
namespace {

// With VIEW_SIDE at 20, a shot starting at x 0 has its centre at 60 after one frame and at 110
// after two.
constexpr double STEP = 50;  // px per frame at frame factor 1

/// A unit as the projectile sees one: a kind, a spawning flag and health, in a square view.
class Target final : public TestUnit {
public:
    Target(std::string type, bool spawning) : TestUnit(std::move(type)), spawning(spawning) {}
    // The flag goes in after the base's ready, so the constructor's choice stands whatever the
    // base does there.
    void ready() override {
        TestUnit::ready();
        isSpawning = spawning;
    }
    /// The blow as it comes, without the damage rules.
    bool hitUnit(double physical, Entity*, Bullet*, bool) override { return health->hit(physical); }
    bool spawning;

protected:
    void primeKindStates() override {}
};

/// Writes down what its projectiles report.
class RecordingWeapon final : public Weapon {
public:
    using Weapon::Weapon;
    // The target is noted before the real weapon deals with the hit, so the report does not depend
    // on what the blow does to target or shot. The base call must stay, since it does the damage
    // the tests measure.
    void bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet) override {
        reports.push_back(target.get());
        Weapon::bulletHit(target, bullet);
    }
    // Bare addresses that keep nothing alive, meant for comparing and not for following. A null
    // entry is a hit without a target.
    std::vector<Entity*> reports;
};

// Shots and targets meet through one shared list, empty at the start of each test.
class BulletTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        shooter = addProbe(1);
        // The weapon gets its shooter as a plain pointer, while the shooter and the fixture both
        // hold the weapon. The fixture's share keeps the reports readable after the shooter is
        // gone.
        weapon = engine::make<RecordingWeapon>(shooter.get());
        shooter->weapon = weapon;
        targets = std::make_shared<EntityList>();
    }
    void TearDown() override {
        shooter.reset();
        weapon.reset();
        targets.reset();
        UnitTest::TearDown();
    }

    // Builds the shot by hand, past the cooldown and head start of fireBullet. It shares the
    // fixture's list, so a target added later can still be hit by a shot already in flight.
    std::shared_ptr<Bullet> fire(double damage = 3) {
        auto bullet = engine::make<Bullet>(shooter, &viewOf<SquareView>, damage);
        bullet->targets = targets;
        game->addEntity(bullet);
        // Set here because fireBullet, which would otherwise do it, is not used.
        weapon->currentBullet = bullet;
        return bullet;
    }

    // Order of calls matters: a shot tries the list from its end, so the target made last is hit
    // first.
    std::shared_ptr<Target> target(double x, std::string type = UnitTypes::ENEMY, bool spawning = false) {
        auto made = engine::make<Target>(std::move(type), spawning);
        made->body->x = x;
        targets->push_back(made);
        game->addEntity(made);
        return made;
    }

    std::shared_ptr<Probe> shooter;
    std::shared_ptr<RecordingWeapon> weapon;
    std::shared_ptr<EntityList> targets;
};

TEST_F(BulletTest, IsSizedByItsViewAndBuiltBeforeItsFirstFrame) {
    auto bullet = fire();
    ASSERT_TRUE(bullet->physics && bullet->view && bullet->body);
    EXPECT_EQ(bullet->body->width, VIEW_SIDE);
    EXPECT_EQ(bullet->body->radius, VIEW_SIDE / 2);
}

TEST_F(BulletTest, AShotOutlivesItsShooterAndLandsThroughTheShootersWeapon) {
    auto enemy = target(5);
    // Held weakly, so that the test itself does not keep the shot or its shooter alive.
    std::weak_ptr<Bullet> watched = fire(3);
    std::weak_ptr<Entity> shooterGone = shooter;
    shooter->destroy();
    shooter.reset();
    // Drops what the engine still holds of destroyed objects, which leaves the shot as the
    // shooter's last holder.
    engine::releaseRetired();
    ASSERT_FALSE(shooterGone.expired()) << "the projectile keeps its shooter";
    frame();
    EXPECT_EQ(enemy->health->hits(), 7);
    EXPECT_EQ(weapon->reports, (std::vector<Entity*>{enemy.get()}));
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(shooterGone.expired());
}

TEST_F(BulletTest, PastItsRangeItDecaysHitsNothingAndShrinksAway) {
    auto bullet = fire();
    // Without a list there is nothing to hit, and the shot must still fly its full range.
    bullet->targets = nullptr;
    bullet->damageDecay = true;
    bullet->physics->vx = STEP;
    // Eight frames of 50 px make 400 px, exactly 4 unit sizes: at the limit but not past it.
    for (int frames = 1; frames <= 8; ++frames) {
        frame();
    }
    EXPECT_FALSE(bullet->decay);
    // Decay starts once more than one unit size (100 px) lies behind it: frames 4 to 8 took 0.05 each.
    EXPECT_NEAR(bullet->damageDecayValue, 0.75, 1e-9);
    frame();
    EXPECT_TRUE(bullet->decay) << "450 px flown, past 4 unit sizes";
    for (int frames = 10; frames <= 21; ++frames) {
        frame();
    }
    EXPECT_FALSE(bullet->isDestroyed());
    // Thirteen more losses of 0.05 from 0.75 would leave 0.10, so 0.25 shows that the loss stops
    // earlier.
    EXPECT_NEAR(bullet->damageDecayValue, 0.25, 1e-9);
    // Frames 9 to 21 made 13 shrinks and left a scale of 0.025; the 14th takes it below zero.
    frame();
    EXPECT_TRUE(bullet->isDestroyed()) << "14 shrinks of 0.075 from scale 1";
    EXPECT_EQ(weapon->currentBullet, nullptr) << "the retired shot was the weapon's current one";
}

TEST_F(BulletTest, ADecayingShotHitsNothing) {
    auto enemy = target(5);
    auto bullet = fire();
    bullet->decay = true;
    frame();
    EXPECT_EQ(enemy->health->hits(), 10);
}

TEST_F(BulletTest, APiercingShotHitsOneTargetAFrameAndEachOnce) {
    auto first = target(0);
    auto second = target(5);
    auto bullet = fire(1);
    bullet->passThroughEnemies = true;
    frame();
    EXPECT_EQ(second->health->hits(), 9) << "the last in the list goes first";
    EXPECT_EQ(first->health->hits(), 10);
    frame();
    // A third frame, with both targets already hit, must change nothing.
    frame();
    EXPECT_EQ(first->health->hits(), 9);
    EXPECT_EQ(second->health->hits(), 9);
    EXPECT_FALSE(bullet->isDestroyed());
}

TEST_F(BulletTest, ItPassesThroughJoiningAlliesButNotASpawningEnemy) {
    auto follower = target(0, UnitTypes::FOLLOWER, true);
    auto zombie = target(0, UnitTypes::ZOMBOMB, true);
    auto bullet = fire();
    frame();
    EXPECT_EQ(follower->health->hits(), 10);
    EXPECT_EQ(zombie->health->hits(), 10);
    EXPECT_FALSE(bullet->isDestroyed());
    // Joins the list while the shot is in flight. It is spawning like the other two, so only its
    // kind makes the difference.
    auto enemy = target(0, UnitTypes::ENEMY, true);
    frame();
    EXPECT_EQ(enemy->health->hits(), 7);
    EXPECT_TRUE(bullet->isDestroyed());
}

TEST_F(BulletTest, AtItsExplosionPointItReportsAHitWithoutTarget) {
    auto bullet = fire();
    bullet->physics->vx = STEP;
    bullet->explosionPoint = engine::Point{130, 10};
    frame();
    EXPECT_TRUE(weapon->reports.empty()) << "centre at 60, 70 px short of the point";
    // The centre is now at 110, 20 px short of the point, which is near enough. With no targets
    // listed, the report can come only from the point.
    frame();
    EXPECT_EQ(weapon->reports, (std::vector<Entity*>{nullptr}));
    EXPECT_TRUE(bullet->isDestroyed());
}

struct HeadStartCase {
    double frameFactor;
    // Whole moves the shot is expected to have made by the time fireBullet returns.
    int steps;
};

class FireTest : public BulletTest, public ::testing::WithParamInterface<HeadStartCase> {};

TEST_P(FireTest, AShotStartsItsTargetFramesAheadWhateverTheFrameRate) {
    weapon->bulletView = &viewOf<SquareView>;
    weapon->targets = targets;
    Game::frameFactor = GetParam().frameFactor;
    // Aimed from the left, so it flies right at 1 x the base speed of 10.
    ASSERT_TRUE(weapon->fireBullet(100, 100, M_PI, true));
    const auto& bullet = weapon->currentBullet;
    ASSERT_NE(bullet, nullptr);
    // The 90 is the muzzle at 100 less half the view's side. At factor 1 five moves of 10 give
    // 140; at factor 2 two moves of 20 give 130, as a part of a move is not made.
    EXPECT_NEAR(bullet->body->x, 90 + 10 * Game::frameFactor * GetParam().steps, 1e-9);
    EXPECT_EQ(bullet->body->y, 90);
    EXPECT_EQ(bullet->targets, targets);
    EXPECT_EQ(bullet->owner, shooter);
    EXPECT_EQ(game->entities().back(), bullet);
    Game::frameFactor = 1;
}

// At 5.5 a single move would already exceed the five frames of head start, and at 0 the clock
// stands still, so both shots stay at the muzzle.
INSTANTIATE_TEST_SUITE_P(FrameFactors, FireTest,
                         ::testing::Values(HeadStartCase{1, 5}, HeadStartCase{2, 2}, HeadStartCase{5.5, 0},
                                           HeadStartCase{0, 0}));

TEST_F(BulletTest, AWeaponNeedsItsCooldownAndTargetsUnlessForced) {
    weapon->bulletView = &viewOf<SquareView>;
    weapon->setCooldownTime(500);
    weapon->bulletRange = 3;
    EXPECT_FALSE(weapon->fireBullet()) << "no target list";
    weapon->targets = targets;
    Game::time = 400;
    EXPECT_FALSE(weapon->fireBullet());
    EXPECT_TRUE(weapon->fireBullet(0, 0, 0, true));
    EXPECT_EQ(weapon->currentBullet->range, 5) << "3 x 1.75 cut to whole unit sizes";
    // Exactly 500 ms after the forced shot at 400 is still too early; the wait must be exceeded,
    // as it is at 901.
    Game::time = 900;
    EXPECT_FALSE(weapon->fireBullet()) << "the forced shot restarted the cooldown";
    Game::time = 901;
    EXPECT_TRUE(weapon->fireBullet());
    Game::time = 0;
}

}  // namespace
}  // namespace game::test
