// What sets the kinds apart, on the game's own art: the big goblin's fan of rocks, the skeleton's returning bone
// and quick animations, the escape run's imps standing guard and shooting across the road by where they stand.

#include <gtest/gtest.h>

#include <numbers>

#include "game/core/Weapon.h"
#include "game/projectiles/BoomerangBullet.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/EnemyGuardState.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/enemies/Imp.h"
#include "game/units/enemies/ImpEndlessAttackState.h"
#include "game/units/enemies/Skeleton.h"
#include "game/units/enemies/TripleShotWeapon.h"

namespace game::test {
namespace {

// Checks single traits of the enemy kinds, mostly by building one of each level and reading its
// weapon, view or state straight away. The shot's direction is a pure function of height and
// screen height, so it is tested without a match: of 720 px, 216 lies between 180 and 360 and
// gives up, while 180 itself does not. The escape run's imp alone needs frames, because it must
// first pick its target and then wait for its weapon.
TEST(ImpEndlessShot, ShootsUpInTheSecondAndLastQuartersOfTheScreen) {
    struct Case {
        double share;
        bool up;
    };
    const Case cases[] = {{0.1, false}, {0.25, false}, {0.3, true}, {0.5, false},
                          {0.6, false}, {0.75, false}, {0.8, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ImpEndlessAttackState::shootsUp(c.share * 720, 720), c.up) << c.share;
    }
}

class EnemyKindsTest : public FoesFixture {};

TEST_F(EnemyKindsTest, TheBigGoblinThrowsAFanOfThreeRocks) {
    auto goblin = add<Goblin>(2, 800, 400);
    auto fan = std::dynamic_pointer_cast<TripleShotWeapon>(goblin->weapon);
    ASSERT_TRUE(fan);
    EXPECT_NEAR(fan->angleVariance, 0.175 * std::numbers::pi, 1e-12);
    // The cast gives null for any other weapon, so this shows that level 1 carries no fan.
    EXPECT_FALSE(std::dynamic_pointer_cast<TripleShotWeapon>(add<Goblin>(1, 800, 600)->weapon));
}

TEST_F(EnemyKindsTest, ASkeletonsBoneComesBackAndItsAnimationsRunQuick) {
    auto skeleton = add<Skeleton>(1, 800, 400);
    auto big = add<Skeleton>(2, 800, 600);
    EXPECT_EQ(skeleton->weapon->autoSteps, 1);
    EXPECT_EQ(big->weapon->autoSteps, 3);
    EXPECT_EQ(skeleton->unitView->basePlaybackSpeed, 1.2);
    EXPECT_EQ(skeleton->unitView->attackAnimDelay, 587);
    skeleton->attackTarget = hero;
    // The attack is made directly, with no frame run, so the bullet looked at next is the one just
    // thrown.
    skeleton->attack(true);
    EXPECT_TRUE(std::dynamic_pointer_cast<BoomerangBullet>(skeleton->weapon->currentBullet));
}

TEST_F(EnemyKindsTest, InTheEscapeRunAnImpStandsGuardAndVolleysWhenReady) {
    Game::mode = GameMode::ENDLESS;
    auto imp = add<Imp>(1, 800, 100);
    EXPECT_TRUE(in<EnemyGuardState>(*imp));
    // The guard picks its target in its update, so one frame has to pass first.
    frame();
    EXPECT_EQ(imp->attackTarget, hero);
    bool volleyed = false;
    // Counts 17 ms a frame and gives up after 5000, so an imp that never shoots fails the test
    // instead of hanging it.
    for (int ms = 0; ms < 5000 && !volleyed; ms += 17) {
        frame();
        volleyed = in<ImpEndlessAttackState>(*imp);
    }
    EXPECT_TRUE(volleyed);
    // The count is kept in the guard state and can still be read there after the machine has moved
    // on to the attack.
    EXPECT_EQ(stateOf<EnemyGuardState>(*imp).attackCount, 1);
}

}  // namespace
}  // namespace game::test
