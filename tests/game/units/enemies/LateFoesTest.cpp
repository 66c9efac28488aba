// The beholders' aim and their piercing beams and rings, the varo's charge, and the kamikaze's blow-up, on the
// game's own art.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/core/Weapon.h"
#include "game/model/FollowerTypes.h"
#include "game/projectiles/Bullet.h"
#include "game/town/CoinPowerup.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/Beholder.h"
#include "game/units/enemies/BeholderAttackState.h"
#include "game/units/enemies/Kamikaze.h"
#include "game/units/enemies/Varo.h"
#include "game/units/enemies/VaroAttackState.h"
#include "game/units/followers/Archer.h"
#include "game/units/states/HitState.h"

namespace game::test {
namespace {

// Tests three late enemies by what they leave in the match: the beholder by the angles of its
// shots, the varo by strikes, hits and rebound speed, the kamikaze by damage, coins and its own
// end. The helpers find shots and coins by walking the match's entities, and followerOf() supplies
// targets and attackers of a chosen kind. Some tests let the frames run, while others call
// attack(), suicide() or a state's update() directly, so that a single step can be measured. Unit
// aim and physics angles point opposite ways, so pi is added wherever the two are compared.
class LateFoesTest : public FoesFixture {
protected:
    void SetUp() override {
        FoesFixture::SetUp();
        // Bodies blown apart fly by the stage's height, which the match without a stage leaves at 0.
        Game::height = STAGE_HEIGHT;
        // Rewards spill coins into the town's pickups.
        TownManager::powerupList = std::make_shared<PowerupList>();
    }

    void TearDown() override {
        // The list is static, so it is dropped here before the base takes the match apart.
        TownManager::powerupList.reset();
        FoesFixture::TearDown();
    }

    /// The shots that `shooter` has in the match, oldest first.
    std::vector<std::shared_ptr<Bullet>> shotsOf(const BaseUnit& shooter) const {
        std::vector<std::shared_ptr<Bullet>> shots;
        for (const auto& entity : game->entities()) {
            auto shot = std::dynamic_pointer_cast<Bullet>(entity);
            // Owners are compared by identity, and shots already destroyed are left out because
            // they may still be listed. The entities' order is kept, and the ring test relies on
            // it to tell new shots from old.
            if (shot && shot->owner.get() == &shooter && !shot->isDestroyed()) {
                shots.push_back(shot);
            }
        }
        return shots;
    }

    int coinsInPlay() const {
        int coins = 0;
        for (const auto& entity : game->entities()) {
            coins += std::dynamic_pointer_cast<CoinPowerup>(entity) && !entity->isDestroyed() ? 1 : 0;
        }
        return coins;
    }

    /// A follower of the kind given, standing at (x, y).
    std::shared_ptr<Archer> followerOf(const std::string& kind, double x, double y) {
        // It is an Archer whatever the kind: only the type in its props changes, and that is what
        // rules about the attacker's kind read. It goes to the front of the shared target list,
        // ahead of the targets already there.
        auto archer = add<Archer>(1, x, y);
        archer->isSpawning = false;
        archer->props->type = kind;
        TownManager::allTargets->insert(TownManager::allTargets->begin(), archer);
        return archer;
    }

    // Brings an angle into -pi to pi, so that equal directions compare equal: 2 pi becomes 0.
    static double wrapped(double angle) { return std::remainder(angle, 2 * std::numbers::pi); }
};

TEST_F(LateFoesTest, OnlyTheBeamJustFiredPierces) {
    auto beholder = add<Beholder>(1, 1500, 450);
    beholder->attackTarget = hero;
    beholder->attack(true);
    ASSERT_TRUE(beholder->weapon->currentBullet);
    EXPECT_TRUE(beholder->weapon->currentBullet->passThroughEnemies);
    // A shot refused by the cooldown leaves the earlier beam as it is.
    auto earlier = beholder->weapon->currentBullet;
    // Cleared by hand, so that a refused attack which still touched the current bullet would be
    // seen to set it again.
    earlier->passThroughEnemies = false;
    beholder->attack(false);
    EXPECT_EQ(beholder->weapon->currentBullet, earlier);
    EXPECT_FALSE(earlier->passThroughEnemies);
}

TEST_F(LateFoesTest, ABeholderAttackingTheFountainShootsWhereTheHeroStoodWithItsEyeShut) {
    auto beholder = add<Beholder>(1, 1500, 450);
    run(3000);  // its cooldown has passed
    beholder->attackTarget = fountain;
    beholder->changeState<BeholderAttackState>();
    run(300);
    const double aimed = stateOf<BeholderAttackState>(*beholder).shotAngle;
    const Body& eye = *beholder->body;
    // The angle is taken from the offset between the two middles, not from the hero's place on the
    // field.
    EXPECT_NEAR(aimed, eye.getAngleToPoint(hero->body->midX() - eye.midX(), hero->body->midY() - eye.midY()), 1e-9);
    // The hero steps away; the beam still goes where he stood.
    hero->body->position(1000, 100);
    // The hero moved after the angle was fixed but before the beam left, so a beam aimed at the
    // moment of firing would fail the next check.
    run(700);
    const auto shots = shotsOf(*beholder);
    ASSERT_EQ(shots.size(), 1U);
    // An aim of 0 means west, where a physics angle of pi points. Adding pi to the flight angle
    // gives 2 pi, which wraps back to 0.
    EXPECT_NEAR(wrapped(shots[0]->physics->angle() + std::numbers::pi), wrapped(aimed), 1e-9);
    EXPECT_TRUE(shots[0]->passThroughEnemies);
}

TEST_F(LateFoesTest, TheBigBeholdersRingsOfEightAreTurnedHalfAGapEachTime) {
    auto beholder = add<Beholder>(2, 1500, 450);
    beholder->attackTarget = hero;
    std::vector<double> firstRing;
    std::vector<double> secondRing;
    for (auto* ring : {&firstRing, &secondRing}) {
        // The first ring is still in flight when the second is fired, so only shots from this
        // index on belong to the new one.
        const std::size_t before = shotsOf(*beholder).size();
        beholder->attack(false, 1.0);  // the angle given does not matter
        const auto shots = shotsOf(*beholder);
        ASSERT_EQ(shots.size(), before + Beholder::BURST_SHOTS);
        for (std::size_t i = before; i < shots.size(); ++i) {
            ring->push_back(wrapped(shots[i]->physics->angle() + std::numbers::pi));
        }
    }
    EXPECT_EQ(beholder->attackCount, 2);
    for (int k = 0; k < Beholder::BURST_SHOTS; ++k) {
        // Eight shots lie 45 degrees apart. The first ring starts at 22.5 and the second at 0, so
        // each shot of one goes through a gap of the other. For k = 5 the first gives 247.5
        // degrees, wrapped to -112.5.
        EXPECT_NEAR(firstRing[k], wrapped(std::numbers::pi / 8 + k * std::numbers::pi / 4), 1e-9) << k;
        EXPECT_NEAR(secondRing[k], wrapped(k * std::numbers::pi / 4), 1e-9) << k;
    }
}

TEST_F(LateFoesTest, AVaroChargeStrikesEachTargetOnce) {
    auto varo = add<Varo>(1, 1400, 450);
    auto archer = followerOf(FollowerTypes::ARCHER, 1000, 450);
    // Enough hits to outlive the charge, so that a second strike would still find a target to
    // count.
    archer->health->assignHits(1000);
    int strikes = 0;
    varo->weapon->unitHit.add(varo.get(), [&](Entity* target, Bullet*) { strikes += target == archer.get(); });
    run(1100);
    varo->attackTarget = archer;
    varo->changeState<VaroAttackState>();
    bool charged = false;
    for (int ms = 0; ms < 4000 && in<VaroAttackState>(*varo); ms += 17) {
        frame();
        // Remembered across frames, because the flag is down again by the time the attack is over.
        charged = charged || stateOf<VaroAttackState>(*varo).isCharging;
    }
    EXPECT_TRUE(charged);
    EXPECT_FALSE(in<VaroAttackState>(*varo));
    EXPECT_EQ(strikes, 1);
    // Leaving the charge, it goes back to the fountain.
    EXPECT_FALSE(varo->attackTarget);
    EXPECT_EQ(varo->chaseTarget, fountain);
}

TEST_F(LateFoesTest, AVaroOffTheWestEdgeRamsTheFountainOnlyWhenLevelWithItThenBouncesBack) {
    const double middle = fountain->body->midY();
    struct Case {
        double yOffset;  // of the varo's top from the fountain's middle, in unit sizes
        bool rams;
    };
    // The varo's top is 50 px below the fountain's middle, 140 above it and 200 below it; only the
    // last is too far off to ram.
    for (const Case c : {Case{0.5, true}, Case{-1.4, true}, Case{2, false}}) {
        auto varo = add<Varo>(1, -60, middle + c.yOffset * 100);
        auto& charge = stateOf<VaroAttackState>(*varo);
        varo->changeState<VaroAttackState>();
        // The same direction in both measures: 0 for the aim, pi for the physics, which makes vx
        // -10.
        varo->attackAngle = 0;  // heading west
        varo->physics->setAngle(std::numbers::pi, 10);
        charge.isCharging = true;
        const double before = fountain->health->hits();
        // One update called directly, with no frame around it, so hits and speed show what this
        // step alone did. The vx of -10 comes back as +5.
        charge.update(17);
        EXPECT_EQ(fountain->health->hits() < before, c.rams) << c.yOffset;
        EXPECT_FALSE(charge.isCharging);
        EXPECT_NEAR(varo->physics->vx, 5, 1e-9) << "half speed, turned back east";
        varo->destroy();
    }
}

TEST_F(LateFoesTest, OnlyWizardsAndTheStormKnightsPlainShotPushAVaroBack) {
    auto varo = add<Varo>(1, 1400, 450);
    struct Case {
        std::string kind;
        bool withShot;
        bool pushes;
    };
    const Case cases[] = {{FollowerTypes::WIZARD, false, true},
                          {FollowerTypes::STORM_KNIGHT, true, true},
                          {FollowerTypes::STORM_KNIGHT, false, false},
                          {FollowerTypes::BRAWLER, true, false},
                          {FollowerTypes::ARCHER, true, false}};
    for (const Case& c : cases) {
        auto attacker = followerOf(c.kind, 200, 200);
        attacker->attackTarget = varo;
        attacker->attack(true);
        // The storm knight is tried with and without its shot, since only the shot pushes; the
        // wizard pushes even when no shot is given.
        Bullet* shot = c.withShot ? attacker->weapon->currentBullet.get() : nullptr;
        EXPECT_EQ(varo->allowKnockback(1, 1, attacker.get(), shot), c.pushes) << c.kind << c.withShot;
    }
}

TEST_F(LateFoesTest, AKamikazeBlowsUpOnlyOnWhatStandsWestOfIt) {
    auto kamikaze = add<Kamikaze>(1, 1200, 450);
    auto east = followerOf(FollowerTypes::ARCHER, 1260, 450);
    // Put back before every frame, so that its own walk cannot carry it past the follower, whose
    // left edge is 60 px to the east.
    for (int i = 0; i < 5; ++i) {
        kamikaze->body->position(1200, 450);
        frame();
    }
    EXPECT_FALSE(kamikaze->isExploding);
    // Now 30 px to the west: the distance is smaller too, but the side is what the rule asks
    // about.
    east->body->position(1170, 450);
    kamikaze->body->position(1200, 450);
    frame();
    EXPECT_TRUE(kamikaze->isExploding);
}

TEST_F(LateFoesTest, AKamikazeAtTheFountainHitsTwiceAsHardAndPaysNothing) {
    auto kamikaze = add<Kamikaze>(1, 100, 450);
    // Read before the blow, because the doubling must not stay on the weapon: a damage of 10 takes
    // 20 from the fountain and is 10 again afterwards.
    const double damage = kamikaze->weapon->physicalDamage;
    const double before = fountain->health->hits();
    kamikaze->suicide(fountain);
    EXPECT_NEAR(before - fountain->health->hits(), 2 * damage, 1e-9);
    EXPECT_EQ(kamikaze->weapon->physicalDamage, damage);
    EXPECT_EQ(coinsInPlay(), 0);
    EXPECT_TRUE(kamikaze->isExploding);
    // The pieces fade, and then it is gone; until then it can still be killed.
    EXPECT_FALSE(kamikaze->isDead());
    run(5000);
    EXPECT_TRUE(kamikaze->isDestroyed());
}

TEST_F(LateFoesTest, AKamikazeBlowingUpOnAFollowerPaysAndHitsThoseInTheSmoke) {
    auto kamikaze = add<Kamikaze>(1, 1200, 450);
    auto archer = followerOf(FollowerTypes::ARCHER, 1150, 450);
    // The follower must survive the blast, so that the loss of hits can be read from it.
    archer->health->assignHits(1000);
    kamikaze->suicide(archer);
    EXPECT_GT(coinsInPlay(), 0);
    EXPECT_LT(archer->health->hits(), 1000);
    // Killed while its pieces fade, it dies the ordinary way.
    kamikaze->die();
    EXPECT_TRUE(kamikaze->isDead());
    run(5000);
    EXPECT_TRUE(kamikaze->isDestroyed());
}

}  // namespace
}  // namespace game::test
