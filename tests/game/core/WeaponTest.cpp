// The weapon's cooldown and the damage it deals: boosts, blows, and which hits may be critical.

#include <gtest/gtest.h>

#include "game/core/MatchFixture.h"
#include "game/core/Weapon.h"
#include "game/model/UnitTypes.h"
#include "game/units/UnitFixture.h"

namespace game::test {
namespace {

/// A unit of a kind that writes down how it was hit.
class Fighter final : public TestUnit {
public:
    Fighter(std::string type, Stats stats = {}) : TestUnit(std::move(type), std::move(stats)) {}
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
    EXPECT_EQ(weapon.cooldownTime(), 666);
    weapon.cooldownBoost1 = 1;
    weapon.cooldownBoost2 = 2;
    EXPECT_EQ(weapon.cooldownTime(), 500);
    weapon.lastAttackTime = 1000;
    Game::time = 1500;
    EXPECT_FALSE(weapon.canAttack());
    Game::time = 1501;
    EXPECT_TRUE(weapon.canAttack());
    weapon.setCooldownTime(0);
    Game::time = 1000;
    EXPECT_TRUE(weapon.canAttack());
    Game::time = 0;
}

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
    weapon->critChance = 1;
    int heard = 0;
    weapon->criticalHit.add(target.get(), [&] { ++heard; });
    weapon->hitEntity(target);
    EXPECT_EQ(target->wasCritical, GetParam().critical);
    EXPECT_NEAR(target->taken, GetParam().critical ? 13 : 10, 1e-9) << "a blow deals the weapon's damage";
    EXPECT_EQ(heard, GetParam().critical ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Categories, CriticalTest,
                         ::testing::Values(CritCase{UnitTypes::FOLLOWER, UnitTypes::ENEMY, true},
                                           CritCase{UnitTypes::PLAYER, UnitTypes::ENEMY, true},
                                           CritCase{UnitTypes::ENEMY, UnitTypes::FOLLOWER, false},
                                           CritCase{UnitTypes::ENEMY, UnitTypes::PLAYER, false},
                                           CritCase{"", UnitTypes::ENEMY, false}));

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

}  // namespace
}  // namespace game::test
