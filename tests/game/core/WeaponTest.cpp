// The weapon's cooldown and the damage it deals: boosts, blows, and which hits may be critical.

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Camera.h"
#include "game/core/Experience.h"
#include "game/core/MatchFixture.h"
#include "game/core/Sounds.h"
#include "game/core/Weapon.h"
#include "game/model/UnitTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/units/UnitFixture.h"

namespace game::test {
namespace {

/// A unit of a kind that writes down how it was hit.
class Fighter final : public TestUnit {
public:
    Fighter(std::string type, Stats stats = {}) : TestUnit(std::move(type), std::move(stats)) {}
    // Notes the blow instead of taking it out of the health, and reports it as landed, so a test
    // sees the damage exactly as the weapon sent it.
    bool hitUnit(double physical, Entity*, Bullet*, bool critical) override {
        taken = physical;
        wasCritical = critical;
        return true;
    }
    double taken = 0;
    bool wasCritical = false;
};

TEST(Weapon, TheCooldownIsDividedByTheLargerBoost) {
    Weapon weapon(nullptr, 1000);
    weapon.cooldownBoost1 = 1.5;
    // 1000 / 1.5 is 666.67, and the fraction is dropped. With boosts of 1 and 2, the 2 alone
    // counts: 1000 / 2 = 500.
    EXPECT_EQ(weapon.cooldownTime(), 666);
    weapon.cooldownBoost1 = 1;
    weapon.cooldownBoost2 = 2;
    EXPECT_EQ(weapon.cooldownTime(), 500);
    weapon.lastAttackTime = 1000;
    Game::time = 1500;
    // Exactly 500 ms after the last attack is still too early; the cooldown must be exceeded, not
    // just reached.
    EXPECT_FALSE(weapon.canAttack());
    Game::time = 1501;
    EXPECT_TRUE(weapon.canAttack());
    weapon.setCooldownTime(0);
    // With no cooldown the weapon may attack again at the very moment of its last attack, where
    // the strict comparison alone would refuse.
    Game::time = 1000;
    EXPECT_TRUE(weapon.canAttack());
    // The game's time is shared, so it is put back for the tests that follow.
    Game::time = 0;
}

// An empty shooter stands for an entity that is not a unit; the test then uses a probe in its
// place.
struct CritCase {
    std::string shooter, target;
    bool critical;
};

class CriticalTest : public UnitTest, public ::testing::WithParamInterface<CritCase> {};

TEST_P(CriticalTest, OnlyThePartysBlowsOnEnemiesAreCritical) {
    std::shared_ptr<Entity> shooter;
    if (GetParam().shooter.empty()) {
        shooter = engine::make<Probe>(0, nullptr);
    } else {
        shooter = engine::make<Fighter>(GetParam().shooter);
    }
    auto target = engine::make<Fighter>(GetParam().target);
    auto weapon = engine::make<Weapon>(shooter.get());
    weapon->physicalDamage = 10;
    // A chance of 1 makes the roll certain, so a blow that is not critical was ruled out by who
    // strikes whom and not by luck.
    weapon->critChance = 1;
    int heard = 0;
    weapon->criticalHit.add(target.get(), [&] { ++heard; });
    weapon->hitEntity(target);
    EXPECT_EQ(target->wasCritical, GetParam().critical);
    // A critical blow deals 1.3 times the damage, 10 * 1.3 = 13; the tolerance absorbs the
    // rounding of the product.
    EXPECT_NEAR(target->taken, GetParam().critical ? 13 : 10, 1e-9) << "a blow deals the weapon's damage";
    // The signal goes with the flag: heard once for a critical blow and not at all for a plain
    // one.
    EXPECT_EQ(heard, GetParam().critical ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Categories, CriticalTest,
                         ::testing::Values(CritCase{UnitTypes::FOLLOWER, UnitTypes::ENEMY, true},
                                           CritCase{UnitTypes::PLAYER, UnitTypes::ENEMY, true},
                                           CritCase{UnitTypes::ENEMY, UnitTypes::FOLLOWER, false},
                                           CritCase{UnitTypes::ENEMY, UnitTypes::PLAYER, false},
                                           CritCase{"", UnitTypes::ENEMY, false}));

// The building is no unit, so the blow goes straight to its health: 20 - 4 = 16. The certain
// critical chance changes nothing, as a critical 5.2 would leave 14.8.
TEST_F(MatchTest, ABlowOnABuildingGoesThroughItsHealth) {
    auto building = addProbe(1);
    building->health = std::make_shared<Health>(building.get(), 20);
    auto shooter = engine::make<Fighter>(UnitTypes::FOLLOWER);
    auto weapon = engine::make<Weapon>(shooter.get());
    weapon->physicalDamage = 4;
    weapon->critChance = 1;
    weapon->hitEntity(building);
    EXPECT_EQ(building->health->hits(), 16);
}

class TargetingTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        shooter = addUnit(UnitTypes::FOLLOWER);  // a range circle 100 px across, centred on (10, 10)
        // The shooter and its weapon share this one list, so an enemy added to it later is seen by
        // both without setting the targets again.
        targets = std::make_shared<EntityList>();
        shooter->targets = targets;
        shooter->weapon->targets = targets;
    }
    // The fixture drops its own references first, so that they do not keep the units alive while
    // the base class tears down.
    void TearDown() override {
        shooter.reset();
        targets.reset();
        UnitTest::TearDown();
    }
    // Places an enemy and appends it to the shared list; the height is set afterwards because
    // addUnit is given the x alone.
    std::shared_ptr<TestUnit> enemy(double x, double y = 0) {
        auto made = addUnit(UnitTypes::ENEMY, x);
        made->body->y = y;
        targets->push_back(made);
        return made;
    }
    std::size_t inRange(bool offscreen = false) {
        // The weapon may answer with a null list, which counts as nobody in range.
        const EntityList* found = shooter->weapon->getTargetsInRange(false, offscreen);
        return found != nullptr ? found->size() : 0;
    }

    std::shared_ptr<TestUnit> shooter;
    std::shared_ptr<EntityList> targets;
};

TEST_F(TargetingTest, TheRangeCircleStandsAtTheOwnersCornerPlusItsOffset) {
    auto near = enemy(50);
    enemy(200);
    EXPECT_EQ(inRange(), 1U);
    // The circle's offset counts from the owner's centre, so it reaches further right and down than left.
    auto left = enemy(-90);
    EXPECT_EQ(inRange(), 1U);
    left->body->x = -40;
    EXPECT_EQ(inRange(), 2U);

    near->isVisible = false;
    EXPECT_EQ(inRange(), 1U) << "an enemy off screen is out of reach";
    EXPECT_EQ(inRange(true), 2U) << "unless the weapon aims off screen";
    near->isVisible = true;
    near->skipCollision = true;
    EXPECT_EQ(inRange(), 1U);
    near->skipCollision = false;

    // The enemy at 50 now stands beyond the town's edge and drops out, while the one at -40 still
    // counts. The shared bounds are widened again at once, since the checks below need both
    // enemies.
    TownManager::innerBounds.width = PLAYFIELD + 40;  // the town ends at x = 40
    EXPECT_EQ(inRange(), 1U) << "an enemy still walking in is out of reach";
    TownManager::innerBounds.width = 2 * PLAYFIELD;

    auto box = Body::create(shooter.get());
    box->setSize(10, 10);
    box->x = 40;  // from the centre: the box spans x 50 to 60
    shooter->weapon->addHitArea(box);
    // Added twice on purpose: the circle and one box make two areas, not three.
    shooter->weapon->addHitArea(box);
    EXPECT_EQ(shooter->weapon->hitAreas.size(), 2U) << "an area is added once";
    // The enemy at 50 is reached by both the circle and the box and the one at -40 by the circle
    // alone, which makes three entries. Code that walks this list can meet the same target twice.
    EXPECT_EQ(inRange(), 3U) << "a target is listed once per area that reaches it";
    // A dead target loses its entries for both areas at once, so the count falls from 3 to 1.
    near->die();
    EXPECT_EQ(inRange(), 1U);
}

TEST_F(TargetingTest, AnEndedOwnersWeaponLetsGoOfTheTargetsItLastFoundInReach) {
    // The weapon stays with its ended owner, which a foe's kept weapon may hold in turn: nothing of the list it
    // last found may last, or the two hold each other for good.
    std::weak_ptr<Entity> watched;
    {
        auto foe = enemy(50);
        // This search is part of the setup as well: it fills the list the weapon keeps, which is
        // what could hold on to the foe.
        ASSERT_EQ(inRange(), 1U);
        watched = foe;
        // With the shared list cleared and the local pointer gone at the end of the scope, a foe
        // still alive afterwards is held by something inside the game.
        targets->clear();
        foe->destroy();
    }
    shooter->destroy();
    // Retired objects are released before the check, so that a reference the engine still keeps
    // for a while is not mistaken for a lasting one.
    engine::releaseRetired();
    EXPECT_NE(shooter->weapon, nullptr) << "the weapon stays";
    EXPECT_TRUE(watched.expired()) << "nothing outlives the match in a circle of weapons";
}

TEST_F(TargetingTest, TheClosestLivingTargetIsFoundWithinTheDistanceAsked) {
    // Wide camera bounds for the search; they are shared, so they are reset at the end of the
    // test.
    Camera::bounds = Body::create(nullptr);
    Camera::bounds->setSize(5000, 5000);
    auto far = enemy(300);
    auto near = enemy(-150, 40);
    EXPECT_EQ(shooter->weapon->targetClosest(targets), nullptr) << "a distance of 0 finds nothing";
    // The near enemy is sqrt(150² + 40²), about 155 px away, so a reach of 200 finds it and one of
    // 100 does not, while the other stands at 300.
    EXPECT_EQ(shooter->weapon->targetClosest(targets, 200), near);
    EXPECT_EQ(shooter->weapon->closestTarget, near);
    // The angle runs from the target towards the owner: 0 - (-150) = 150 across and 0 - 40 = -40
    // down.
    EXPECT_NEAR(shooter->weapon->angleToClosest, std::atan2(-40, 150), 1e-9);
    EXPECT_EQ(shooter->weapon->targetClosest(targets, 100), nullptr) << "155 px is too far";
    // An ignored unit is passed over though it is nearer and alive, so the search goes on to the
    // far one.
    near->setIgnoreMe(true);
    EXPECT_EQ(shooter->weapon->targetClosest(targets, -1), far) << "negative is any distance";
    far->die();
    EXPECT_EQ(shooter->weapon->targetClosest(targets, -1), nullptr);
    // A search that finds nothing also clears the remembered target, so no dead unit stays behind
    // in it.
    EXPECT_EQ(shooter->weapon->closestTarget, nullptr);
    Camera::bounds.reset();
}

TEST_F(TargetingTest, ARankedShotHitsHarderAndTheWeaponIsBuiltFromTheStats) {
    Weapon& weapon = *shooter->weapon;
    EXPECT_EQ(weapon.physicalDamage, 2);
    EXPECT_EQ(weapon.cooldownTime(), 500);
    EXPECT_EQ(shooter->weaponCooldown, 500);
    EXPECT_EQ(weapon.bulletRange, 0.75);
    const Body& circle = *weapon.hitAreas.front();
    EXPECT_EQ(circle.width, 100);
    EXPECT_EQ(circle.x, -40) << "centred on the body, measured from its corner";
    EXPECT_EQ(weapon.shotSound, Sounds::FX_SHOOT_FIST3);

    // The view is chosen before the first shot, as each bullet fired below is drawn with it.
    weapon.bulletView = &viewOf<SquareView>;
    shooter->experience->setLevel(4);
    ASSERT_TRUE(weapon.fireBullet(0, 0, 0, true));
    // At level 4 the bullet carries 2 * 1.25 = 2.5. The bonus is checked on the bullet, not on the
    // weapon's own damage.
    EXPECT_DOUBLE_EQ(weapon.currentBullet->physicalDamage, 2.5);
    shooter->attackTarget = enemy(50);
    // Far past the 500 ms cooldown, so the attack is not held back by it.
    Game::time = 10000;
    shooter->attack();
    // 500 / 1.35 is 370.37, cut to 370. The attack also records its time, from which the next
    // cooldown is counted.
    EXPECT_EQ(weapon.cooldownTime(), 370) << "500 ms over the rank's fire rate of 1.35";
    EXPECT_EQ(weapon.lastAttackTime, 10000);
}

}  // namespace
}  // namespace game::test
