// A unit's frame and its end: status effects and the per-frame factors, the hero's buffs on shots and cooldowns,
// walking into town, the town's bounds, the death state's two ways out, and what a destroyed unit still answers.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/core/Physics.h"
#include "game/model/GameMode.h"
#include "game/units/UnitFixture.h"
#include "game/units/states/DeadState.h"
#include "game/units/states/IdleState.h"
#include "game/units/statuseffects/BaseStatusEffect.h"

namespace game::test {
namespace {

/// Slows and weakens its unit every frame while it lasts.
class Hex final : public BaseStatusEffect {
public:
    // The raw pointer comes from the same target, so it may be used only while the base class
    // still holds that target.
    Hex(std::shared_ptr<BaseUnit> target, int duration) : BaseStatusEffect(target, duration), unit(target.get()) {}
    void update() override {
        // The base runs first and target is tested after it, so a target let go in there is not
        // written to.
        BaseStatusEffect::update();
        if (target) {
            // The minimum and maximum let the strongest effect win instead of stacking: a slow of
            // 0.3 set earlier stays 0.3, and a weakness of 2 stays 2.
            unit->setSlowFactor(std::min(unit->slowFactor(), 0.5));
            unit->setWeaknessMultiplier(std::max(unit->weaknessMultiplier(), 1.5));
        }
    }
    BaseUnit* unit;
};

using BaseUnitFrameTest = UnitTest;

TEST_F(BaseUnitFrameTest, EffectsSlowAndWeakenEachFrameButNeverStretchTheCooldown) {
    auto enemy = addUnit(UnitTypes::ENEMY);
    auto hex = engine::make<Hex>(enemy, 100);
    enemy->addStatusEffect(hex);
    enemy->weapon->lastAttackTime = 0;
    frame();
    EXPECT_EQ(enemy->slowFactor(), 0.5);
    EXPECT_EQ(enemy->weaknessMultiplier(), 1.5);
    EXPECT_DOUBLE_EQ(enemy->walkSpeed(), Game::moveSpeed * 0.5);
    EXPECT_EQ(enemy->weapon->lastAttackTime, 0) << "the slow comes after the weapon's turn";
    // With the frame above this makes eleven, about 180 ms, well past the effect's 100 ms. Both
    // factors must then be back at 1, since nothing writes them any more.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_TRUE(hex->isComplete());
    EXPECT_TRUE(enemy->statusEffects.empty()) << "a finished effect is dropped";
    EXPECT_EQ(enemy->slowFactor(), 1);
    EXPECT_EQ(enemy->weaknessMultiplier(), 1);
}

TEST_F(BaseUnitFrameTest, ASlowThatLastsIntoTheWeaponsTurnStretchesTheCooldown) {
    /// A kind whose slow comes from elsewhere, as the floating boss's does from its parts.
    class Heavy final : public TestUnit {
    public:
        using TestUnit::TestUnit;
        // Overriding the getter makes the slow visible at every point of the frame, including the
        // weapon's turn, unlike a factor that an effect sets later in the frame.
        double slowFactor() const override { return 0.5; }
    };
    auto boss = addUnit<Heavy>(UnitTypes::ENEMY);
    boss->weapon->lastAttackTime = 1000;
    // At half pace, half of the 20 ms is added to the last attack time, 1000 + 10, so the weapon
    // has to wait longer.
    frame(20);
    EXPECT_EQ(boss->weapon->lastAttackTime, 1010);
}

TEST_F(BaseUnitFrameTest, TheHerosSpeedBuffReachesShotsOfAllAndCooldownsOfTheParty) {
    auto follower = addUnit(UnitTypes::FOLLOWER);
    auto enemy = addUnit(UnitTypes::ENEMY);
    // A boost of 2 reaches the weapons as 1.5, not in full. The enemy's shots speed up too, but
    // its cooldown boost stays at 1.
    Player::speedBoost = 2;
    frame();
    EXPECT_EQ(follower->weapon->speed, 1.5);
    EXPECT_EQ(enemy->weapon->speed, 1.5);
    EXPECT_EQ(follower->weapon->cooldownBoost1, 1.5);
    EXPECT_EQ(enemy->weapon->cooldownBoost1, 1);
}

TEST_F(BaseUnitFrameTest, FallenTargetsAreForgotten) {
    auto follower = addUnit(UnitTypes::FOLLOWER);
    auto enemy = addUnit(UnitTypes::ENEMY, 100);
    follower->attackTarget = enemy;
    follower->lastAttacker = enemy;
    // This frame shows that a living target is kept, so the nulls after the next one are due to
    // the destroy.
    frame();
    EXPECT_EQ(follower->attackTarget, enemy);
    enemy->destroy();
    frame();
    EXPECT_EQ(follower->attackTarget, nullptr);
    EXPECT_EQ(follower->lastAttacker, nullptr);
}

TEST_F(BaseUnitFrameTest, EnemiesWalkInThenTheTownHoldsEachKindItsOwnWay) {
    TownManager::innerBounds = {0, 0, 1000, 500};
    auto enemy = addUnit(UnitTypes::ENEMY, 1200);
    enemy->isSpawning = true;
    frame();
    EXPECT_TRUE(enemy->isSpawning) << "still beyond the town's right edge";
    // The 20 px body now spans 970 to 990, wholly inside the town, which ends the walk in.
    enemy->body->x = 970;
    frame();
    EXPECT_FALSE(enemy->isSpawning);
    EXPECT_EQ(enemy->body->x, 970) << "an enemy is held only at the left edge";
    enemy->body->x = -50;
    frame();
    EXPECT_EQ(enemy->body->x, 0);

    // The body would reach 1010, so the follower is set back until its right side lies on 1000.
    auto follower = addUnit(UnitTypes::FOLLOWER, 990);
    frame();
    EXPECT_EQ(follower->body->x, 1000 - VIEW_SIDE);
    // The same start as the enemy that was moved to 0 above, so the flag alone accounts for the
    // difference.
    auto wanderer = addUnit(UnitTypes::ENEMY, -50);
    wanderer->ignoreBounds = true;
    frame();
    EXPECT_EQ(wanderer->body->x, -50);

    Game::mode = GameMode::SURVIVAL;
    follower->body->x = 990;
    frame();
    EXPECT_EQ(follower->body->x, 990) << "only the campaign's town has walls";
}

TEST_F(BaseUnitFrameTest, ATargetCountsWhenItMeetsTheRangeCircleCentredOnTheUnit) {
    auto enemy = addUnit(UnitTypes::ENEMY);  // a circle 100 px across about (10, 10)
    auto near = addUnit(UnitTypes::FOLLOWER, 59);
    auto nearer = addUnit(UnitTypes::FOLLOWER, -30);
    auto far = addUnit(UnitTypes::FOLLOWER, 60);
    EXPECT_EQ(enemy->checkTarget(near), near);
    EXPECT_EQ(enemy->checkTarget(far), nullptr) << "centres 60 px apart only touch radii of 50 and 10";
    EXPECT_EQ(enemy->checkTargets(), nullptr) << "no target list";
    // From the end, far is refused and near is accepted before nearer is looked at. The order of
    // the list decides, not the distance.
    enemy->targets = std::make_shared<EntityList>(EntityList{nearer, near, far});
    EXPECT_EQ(enemy->checkTargets(), near) << "the list is walked from its end";
}

TEST_F(BaseUnitFrameTest, AFollowerLeadsAMovingTargetBeforeTheAimIsCutToWholePixels) {
    auto follower = addUnit(UnitTypes::FOLLOWER);
    auto enemy = addUnit(UnitTypes::ENEMY, 100);
    enemy->body->y = 50;
    // The lead is 7 px per unit of speed. The aim becomes 99.3 by 49.3 and loses its fraction only
    // then, giving 99 and 49.
    enemy->physics->vx = -0.1;  // 0.7 px of lead each way
    enemy->physics->vy = -0.1;
    Game::frameFactor = 1;
    follower->weapon->bulletView = &viewOf<SquareView>;
    enemy->weapon->bulletView = &viewOf<SquareView>;
    follower->attackTarget = enemy;
    follower->attack(true);
    EXPECT_EQ(follower->dx, 99) << "100 - 0.7 px";
    EXPECT_EQ(follower->dy, 49);
    enemy->attackTarget = follower;
    // At the same rate this speed would shift the aim by 7 px to -93 if enemies led their targets.
    follower->physics->vx = 1;
    enemy->attack(true);
    EXPECT_EQ(enemy->dx, -100) << "only followers lead";
}

TEST_F(BaseUnitFrameTest, IdlingStopsTheUnitWithDragAndTheIdleStateIdles) {
    auto hero = addUnit(UnitTypes::PLAYER);
    hero->physics->vx = 10;
    // No frame runs in this test, so the drag must come from the change of state itself.
    hero->changeState<IdleState>();
    EXPECT_EQ(hero->physics->drag, BaseUnit::IDLE_DRAG);
    hero->faceRunDirection();
    EXPECT_TRUE(hero->view->faceRight());
    hero->physics->vx = -0.001;
    hero->faceRunDirection();
    EXPECT_TRUE(hero->view->faceRight()) << "a unit barely moving keeps its facing";
    auto enemy = addUnit(UnitTypes::ENEMY, -100);
    // The target lies to the left, and facing it must work even though the hero is barely moving.
    hero->attackTarget = enemy;
    hero->faceAttackTarget();
    EXPECT_FALSE(hero->view->faceRight());
}

TEST_F(BaseUnitFrameTest, AUnitWithoutAClipGoesAtOnceAndIsDeadForGood) {
    auto enemy = addUnit(UnitTypes::ENEMY);
    enemy->die();
    EXPECT_TRUE(enemy->isDestroyed()) << "no death animation to wait for";
    EXPECT_TRUE(enemy->isDead());
    EXPECT_EQ(enemy->state, nullptr);
    EXPECT_FALSE(enemy->hitUnit(5)) << "a late blow reaches nobody";
    // The state machine is already gone, so changeState and stun have to cope with a null state.
    // The frame after them must also find no trace of the unit in the match.
    enemy->changeState<IdleState>();
    enemy->stun();
    frame();
    EXPECT_EQ(game->entities().size(), 0U);

    auto blown = addUnit(UnitTypes::ENEMY);
    blown->explodeOnDeath = true;
    blown->die();
    EXPECT_TRUE(blown->isDestroyed()) << "nothing to blow apart";
}

TEST_F(BaseUnitFrameTest, TheHeroFallsInOneOfFiveWaysOrAsTheEscapeRunSays) {
    auto hero = addUnit(UnitTypes::PLAYER);
    // The state is built by hand and not entered, so the hero stays alive while its choice of
    // animation is asked for again and again.
    DeadState dying(hero.get());
    std::set<std::string> seen;
    // A hundred draws make it very unlikely that one of five names is missed, and fixed seeds give
    // the same draws on every run.
    for (int seed = 1; seed <= 100; ++seed) {
        engine::random().reseed(seed);
        seen.insert(dying.deathAnimation());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"dead", "dead2", "dead3", "dead4", "dead5"}));
    EXPECT_EQ(DeadState(addUnit(UnitTypes::ENEMY).get()).deathAnimation(), "dead");

    // Here the dice are not used: the answer is dead2 unless the hook supplies another name.
    Game::mode = GameMode::ENDLESS;
    EXPECT_EQ(dying.deathAnimation(), "dead2");
    DeadState::endlessDeathAnimation = [] { return std::string("dead5"); };
    EXPECT_EQ(dying.deathAnimation(), "dead5");
    // The hook is static and would otherwise carry over into later tests.
    DeadState::endlessDeathAnimation = nullptr;
}

}  // namespace
}  // namespace game::test
