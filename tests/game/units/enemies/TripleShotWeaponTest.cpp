// The fan of three: the aimed shot and two side shots, the side shots even when the aimed one is held back, and a
// weapon that only throws one once its triple mode is off.

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "game/core/MatchFixture.h"
#include "game/projectiles/Bullet.h"
#include "game/units/enemies/TripleShotWeapon.h"

namespace game::test {
namespace {

constexpr double AIM = 0.4;     // rad
constexpr int COOLDOWN = 1000;  // ms

class TripleShotWeaponTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        thrower = addProbe(1);
        weapon = engine::make<TripleShotWeapon>(thrower.get(), COOLDOWN);
        weapon->bulletView = &viewOf<SquareView>;
        weapon->targets = std::make_shared<EntityList>();
        thrower->weapon = weapon;
        weapon->bulletFired.add(
            thrower.get(), [this](Bullet* bullet) { fired.push_back(bullet->physics->angle() + std::numbers::pi); });
    }
    void TearDown() override {
        thrower.reset();
        weapon.reset();
        MatchTest::TearDown();
    }

    /// The aim angles of the shots fired so far, sorted.
    std::vector<double> aims() const {
        std::vector<double> sorted = fired;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }
    /// Past the cooldown; no frame moves the clock more than 100 ms.
    void coolDown() {
        for (int waited = 0; waited <= COOLDOWN; waited += 100) {
            frame(100);
        }
    }

    std::shared_ptr<Probe> thrower;
    std::shared_ptr<TripleShotWeapon> weapon;
    std::vector<double> fired;
};

TEST_F(TripleShotWeaponTest, ThrowsTheAimedShotAndTwoSideShotsWithFewerCriticals) {
    EXPECT_NEAR(weapon->critChance, 0.05 * 0.35, 1e-12);
    EXPECT_NEAR(weapon->critChancePerLevel, 0.05 * 0.35, 1e-12);
    weapon->angleVariance = 0.175 * std::numbers::pi;
    coolDown();
    EXPECT_TRUE(weapon->fireBullet(0, 0, AIM));
    const std::vector<double> angles = aims();
    ASSERT_EQ(angles.size(), 3U);
    EXPECT_NEAR(angles[0], AIM - weapon->angleVariance, 1e-9);
    EXPECT_NEAR(angles[1], AIM, 1e-9);
    EXPECT_NEAR(angles[2], AIM + weapon->angleVariance, 1e-9);
    EXPECT_NEAR(weapon->currentBullet->physics->angle() + std::numbers::pi, AIM + weapon->angleVariance, 1e-9)
        << "the last side shot is the current one";
}

TEST_F(TripleShotWeaponTest, SideShotsGoEvenWhenTheAimedShotIsHeldBack) {
    // A new weapon's last attack is at game time 0: still cooling down.
    EXPECT_FALSE(weapon->fireBullet(0, 0, AIM));
    EXPECT_EQ(aims().size(), 2U);
    weapon->tripleShotMode = false;
    coolDown();
    EXPECT_TRUE(weapon->fireBullet(0, 0, AIM));
    EXPECT_EQ(aims().size(), 3U) << "one more, alone";
}

}  // namespace
}  // namespace game::test
