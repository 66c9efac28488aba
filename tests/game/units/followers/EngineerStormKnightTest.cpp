// The engineer and the storm knight on the game's own art: the engineer builds a turret while the hero stands
// still, keeps an interrupted build and respects the town's cap; a turret's shells are its life and any blow wrecks
// it; a wrench that is told to shrink away still strikes. The knight's third bolt charges its sword, and the sword
// homes from foe to foe, rebounding, knocking back, for three strikes, and gives up a foe that has gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/Weapon.h"
#include "game/projectiles/BoomerangBullet.h"
#include "game/projectiles/BouncingBullet.h"
#include "game/town/Powerup.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/Engineer.h"
#include "game/units/followers/EngineerBuildState.h"
#include "game/units/followers/EngineerBulletView.h"
#include "game/units/followers/EngineerTurret.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/StormKnight.h"
#include "game/units/followers/StormKnightSwordBulletView.h"
#include "game/units/states/HitState.h"
#include "hearth/Delay.h"
#include "spriter/SpriterClip.h"

namespace game::test {
namespace {

// Caps each loop that waits for a flight or a fight to end. If the awaited event never comes, the
// loop stops after 600 frames and the expectation after it fails, instead of the test hanging.
constexpr int FLIGHT_LIMIT = 600;  // frames

/// A foe that, like the floater's orb, answers for its life by its health alone: taken out of the match, it is not
/// dead.
class Husk final : public Goblin {
public:
    using Goblin::Goblin;
    // A foe with no health object counts as dead, so the pointer is checked before it is read.
    // After destroy() a husk with hits left still answers false, so whoever aims at it has to
    // notice its removal by some other sign.
    bool isDead() const override { return !health || health->hits() <= 0; }
};

class EngineerStormKnightTest : public FoesFixture {
protected:
    // The base fixture goes first because the hero must exist before his animation is set.
    // turretCount is static and would carry a count over from the test before, which could block a
    // build. The hero starts on "idle" because an engineer builds while he stands.
    void SetUp() override {
        FoesFixture::SetUp();
        TownManager::turretCount = 0;
        hero->currentAnimation = "idle";
        // A fallen follower leaves notes behind.
        TownManager::powerupList = std::make_shared<PowerupList>();
    }

    void TearDown() override {
        TownManager::powerupList.reset();
        FoesFixture::TearDown();
    }

    /// A goblin that does not fall to a few blows and stands where it is put.
    std::shared_ptr<Goblin> sturdyGoblin(double x, double y) {
        // With both speeds at 0 the distances a test lays out stay true for as long as it runs,
        // and 1000 hits outlast the blows it deals.
        auto goblin = add<Goblin>(1, x, y);
        goblin->isSpawning = false;
        goblin->health->assignHits(1000);
        goblin->props->walkSpeed = 0;
        goblin->props->runSpeed = 0;
        return goblin;
    }

    /// An engineer of the party standing in its place at the hero's middle, at rest.
    std::shared_ptr<Engineer> restingEngineer() {
        auto engineer = add<Engineer>(1, 0, 0);
        engineer->isSpawning = false;
        // position() takes the top left corner, so half the engineer's size is taken off the
        // hero's middle to bring the two middles together. idle() comes last, once he is already
        // in his place.
        engineer->body->position(hero->body->midX() - engineer->body->halfWidth,
                                 hero->body->midY() - engineer->body->halfHeight);
        engineer->idle();
        return engineer;
    }

    // Makes a sword without going through the knight's charge or cooldown. The foes must be added
    // before this is called, since getTarget() picks the first one here, and the sword must
    // already be in position because the choice depends on distance.
    std::shared_ptr<BouncingBullet> throwSword(const std::shared_ptr<StormKnight>& knight, double x, double y) {
        auto sword = engine::make<BouncingBullet>(knight, &viewOf<StormKnightSwordBulletView>, 5);
        sword->targets = TownManager::enemies;
        sword->body->position(x, y);
        game->addEntity(sword);
        sword->getTarget();
        return sword;
    }

    // The raw pointer is meant for comparing identity: two calls that give the same address show
    // the same texture. A piece the view lacks gives null.
    static const engine::Texture* pieceTexture(const BaseUnit& unit, const std::string& piece) {
        const engine::Image* image = unit.spriterView()->getImage(piece);
        return image != nullptr ? image->texture().get() : nullptr;
    }
};

TEST_F(EngineerStormKnightTest, TheThirdBoltChargesTheSwordAndTheNextAttackThrowsIt) {
    auto knight = add<StormKnight>(1, 900, 400);
    auto goblin = sturdyGoblin(1300, 400);
    const engine::Texture* plainHead = pieceTexture(*knight, "stormknight_head");
    knight->attackTarget = goblin;
    // The charge is checked before each bolt, so the test fails if the knight is ready even one
    // bolt early. After the loop exactly BOLTS_PER_THROW bolts have been spent.
    for (int bolt = 0; bolt < StormKnight::BOLTS_PER_THROW; ++bolt) {
        EXPECT_FALSE(knight->canAttack2()) << bolt;
        knight->attack(true);
    }
    EXPECT_TRUE(knight->canAttack2());
    EXPECT_NE(pieceTexture(*knight, "stormknight_head"), plainHead) << "the charged head shows";

    // The charge has to survive an attack that finds no target, because the real throw further
    // down uses this same charge and no more bolts are fired in between.
    knight->attackTarget.reset();
    knight->attack2();
    EXPECT_TRUE(knight->canAttack2()) << "without a target nothing is thrown and the charge stays";

    // With no cooldown on the second weapon, the charge and the target are what decide whether the
    // sword leaves. The listener is added after the attempt without a target and collects what the
    // one real throw fires.
    knight->weapon2->setCooldownTime(0);
    std::vector<Bullet*> thrown;
    knight->weapon2->bulletFired.add(knight.get(), [&thrown](Bullet* sword) { thrown.push_back(sword); });
    knight->attackTarget = goblin;
    knight->attack2();
    ASSERT_EQ(thrown.size(), 1U);
    auto* sword = dynamic_cast<BouncingBullet*>(thrown[0]);
    ASSERT_NE(sword, nullptr);
    EXPECT_NEAR(sword->physicalDamage, 2 * knight->props->damage(), 1e-9);
    EXPECT_EQ(sword->currentTarget(), goblin);
    EXPECT_FALSE(knight->canAttack2());
    EXPECT_EQ(pieceTexture(*knight, "stormknight_head"), plainHead);
}

TEST_F(EngineerStormKnightTest, ALoneFoeTakesAllThreeStrikesOneAfterEachReboundAndIsKnockedBack) {
    auto knight = add<StormKnight>(1, 400, 400);
    auto goblin = sturdyGoblin(1000, 400);
    int strikes = 0;
    bool pushed = false;
    // Although the sword was made by hand, its strikes are counted on the knight's first weapon,
    // because it carries the knight as its owner.
    knight->weapon->unitHit.add(knight.get(), [&](Entity*, Bullet*) { ++strikes; });
    auto sword = throwSword(knight, 600, 450);
    int frames = 0;
    while (!sword->isDestroyed() && frames < FLIGHT_LIMIT) {
        frame();
        // The hit state can pass within the flight, so it is looked for after every frame and
        // remembered. A single look after the loop could come too late.
        pushed = pushed || goblin->state->isCurrent(stateClass<HitState>());
        ++frames;
    }
    EXPECT_TRUE(sword->isDestroyed()) << "gone after its third strike";
    EXPECT_EQ(strikes, 3);
    EXPECT_TRUE(pushed) << "every strike that hurts pushes";
}

TEST_F(EngineerStormKnightTest, TheSwordGivesUpAFoeThatHasGoneAndVanishesWhenNoneIsLeft) {
    auto knight = add<StormKnight>(1, 100, 400);
    // Seen from the sword at x 500, the husk at 900 is 400 px off and the goblin at 1700 is 1200
    // px off, so the husk is the first choice.
    auto near = add<Husk>(1, 900, 400);
    near->health->assignHits(1000);
    auto far = sturdyGoblin(1700, 400);
    auto sword = throwSword(knight, 500, 450);
    ASSERT_EQ(sword->currentTarget(), near);
    near->destroy();
    // Guards the point of the test: the husk still says it is alive, so a sword that asked for
    // isDead() alone would go on chasing it.
    ASSERT_FALSE(near->isDead());
    frame();
    EXPECT_EQ(sword->currentTarget(), far);
    far->destroy();
    frame();
    EXPECT_TRUE(sword->isDestroyed());
}

TEST_F(EngineerStormKnightTest, OfTwoFoesEquallyFarTheLaterInTheListIsChosen) {
    auto knight = add<StormKnight>(1, 100, 100);
    auto first = sturdyGoblin(600, 400);
    auto later = sturdyGoblin(1400, 400);
    // Both goblins have their middle the same w px from their left edge, so the sum is 600 + w +
    // 1400 + w and half of it is 1000 + w exactly. The integer division loses nothing that would
    // tip the balance.
    const int middle = (first->body->midX() + later->body->midX()) / 2;
    auto sword = throwSword(knight, 0, 0);
    // The sword's size is known only once it exists, so it is centred after the throw. The choice
    // throwSword() made from the corner at 0, 0 no longer counts, and getTarget() is asked again.
    sword->body->position(middle - sword->body->halfWidth, first->body->midY() - sword->body->halfHeight);
    EXPECT_EQ(sword->getTarget(), later);
}

TEST_F(EngineerStormKnightTest, AnIdleEngineerBuildsWhileTheHeroStandsAndKeepsAnInterruptedBuild) {
    auto engineer = restingEngineer();
    frame();
    ASSERT_TRUE(in<EngineerBuildState>(*engineer));
    run(1000);
    const double progress = engineer->buildProgress;
    EXPECT_GT(progress, 0.15);

    hero->currentAnimation = "run";
    frame();
    EXPECT_TRUE(in<FollowState>(*engineer)) << "the hero moved off";
    // One more frame has passed since the progress was noted, so this is a lower bound and not an
    // equality. It fails if leaving the build state resets the work.
    EXPECT_GE(engineer->buildProgress, progress) << "what was built stays";

    hero->currentAnimation = "idle";
    engineer->idle();
    frame();
    ASSERT_TRUE(in<EngineerBuildState>(*engineer)) << "no rest after an interrupted build";
    // The build resumes from more than 15 percent, and the turret must stand within these 4500 ms.
    // Then the engineer is back with the party and a pause of at most half a build time has begun.
    run(4500);
    EXPECT_EQ(TownManager::turretCount, 1);
    ASSERT_EQ(TownManager::turrets->size(), 1U);
    EXPECT_TRUE(in<FollowState>(*engineer));
    EXPECT_GT(engineer->buildCooldown, 0);
    EXPECT_LE(engineer->buildCooldown, Engineer::BUILD_TIME / 2);
}

TEST_F(EngineerStormKnightTest, NoBuildStartsWhileTheTownHasItsFillOfTurrets) {
    // The count is set by hand with no turret standing. At the cap no build starts; one below it,
    // the same engineer, sent to rest again, starts within a frame.
    TownManager::turretCount = TownManager::maxTurretCount;
    auto engineer = restingEngineer();
    frame();
    EXPECT_FALSE(in<EngineerBuildState>(*engineer));
    TownManager::turretCount = TownManager::maxTurretCount - 1;
    engineer->idle();
    frame();
    EXPECT_TRUE(in<EngineerBuildState>(*engineer));
}

TEST_F(EngineerStormKnightTest, ATurretsShellsAreItsLifeAndItsFallIsCountedAfterItsBuildersEnd) {
    auto engineer = restingEngineer();
    auto goblin = sturdyGoblin(1400, 500);
    engineer->addTurret();
    ASSERT_EQ(TownManager::turrets->size(), 1U);
    auto turret = std::dynamic_pointer_cast<EngineerTurret>(TownManager::turrets->front());
    ASSERT_TRUE(turret);
    const int shells = static_cast<int>(turret->health->maxHits());
    EXPECT_EQ(shells, static_cast<int>(engine::toInt(engineer->props->damage())) + EngineerTurret::SPARE_HITS);
    int fired = 0;
    turret->weapon->bulletFired.add(turret.get(), [&fired](Bullet*) { ++fired; });
    // The builder goes before the turret has fired at all, so its shooting, its leaving the list
    // and the lowering of the count must work without him.
    engineer->destroy();
    int frames = 0;
    while (!turret->isDead() && frames < FLIGHT_LIMIT) {
        frame();
        ++frames;
    }
    // Each shot costs the turret one hit. Were the fall handled before the shot, the count would
    // end one short of maxHits().
    EXPECT_EQ(fired, shells) << "the last shell still leaves";
    EXPECT_TRUE(TownManager::turrets->empty());
    EXPECT_EQ(TownManager::turretCount, 0);
}

TEST_F(EngineerStormKnightTest, ARestingTurretHasADragOfItsOwn) {
    auto turret = engine::make<EngineerTurret>(6);
    game->addEntity(turret);
    turret->idle();
    EXPECT_DOUBLE_EQ(turret->physics->drag, 0.85);
}

TEST_F(EngineerStormKnightTest, AnyBlowWrecksATurret) {
    auto goblin = sturdyGoblin(1400, 500);
    auto turret = engine::make<EngineerTurret>(6);
    game->addEntity(turret);
    ASSERT_EQ(TownManager::turrets->size(), 1U);
    // A tenth of a hit is enough, and no frame runs before the checks, so the turret must die and
    // leave the town's list within this call.
    turret->hitUnit(0.1, goblin.get());
    EXPECT_TRUE(turret->isDead());
    EXPECT_TRUE(TownManager::turrets->empty());
}

TEST_F(EngineerStormKnightTest, AWrenchToldToShrinkAwayStillStrikes) {
    auto engineer = add<Engineer>(1, 300, 400);
    auto goblin = sturdyGoblin(1000, 400);
    auto wrench = engine::make<BoomerangBullet>(engineer, &viewOf<EngineerBulletView>, 5);
    wrench->targets = TownManager::enemies;
    wrench->decay = true;
    // The wrench is centred on the goblin, so it overlaps him from the start and one frame is
    // enough to show whether the decay flag keeps it from striking.
    wrench->body->position(goblin->body->midX() - wrench->body->halfWidth,
                           goblin->body->midY() - wrench->body->halfHeight);
    game->addEntity(wrench);
    const double before = goblin->health->hits();
    frame();
    EXPECT_LT(goblin->health->hits(), before);
}

TEST_F(EngineerStormKnightTest, EachKindFallsWithItsShotsInFlightAndItsCallsPending) {
    auto goblin = sturdyGoblin(1000, 400);
    auto knight = add<StormKnight>(1, 400, 400);
    auto sword = throwSword(knight, 800, 450);
    int frames = 0;
    while (!sword->isRebounding && frames < FLIGHT_LIMIT) {
        frame();
        ++frames;
    }
    ASSERT_TRUE(sword->isRebounding);
    // The rebound leaves a delayed call waiting. The knight has to fall while it is pending,
    // otherwise the end of this test would prove nothing.
    EXPECT_GT(hearth::Delay::pending(), 0U);
    auto engineer = restingEngineer();
    engineer->attackTarget = goblin;
    engineer->attack(true);
    engineer->addTurret();
    frame();
    knight->die();
    engineer->die();
    // Nothing is expected after this. Three seconds let the waiting calls come due after both
    // owners have fallen, and the test passes if none of them trips over that.
    run(3000);
}

}  // namespace
}  // namespace game::test
