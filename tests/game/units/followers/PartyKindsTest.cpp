// The party's specialists on the game's own art: the black mage's fireball bursts where it was aimed, the healer
// mends everyone hurt at its own cost, the ninja's stars go to the nearest enemies first, the wizard shoots only
// along its own line, the tank turns enemy shots back, and every kind may fall with its shots in the air.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Experience.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/model/UnitProps.h"
#include "game/projectiles/Bullet.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/ArrowView.h"
#include "game/units/followers/BlackMage.h"
#include "game/units/followers/BlackMageView.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/FollowerGuardState.h"
#include "game/units/followers/Healer.h"
#include "game/units/followers/HealerAttackState.h"
#include "game/units/followers/Ninja.h"
#include "game/units/followers/Tank.h"
#include "game/units/followers/TankView.h"
#include "game/units/followers/Wizard.h"
#include "game/units/followers/WizardView.h"
#include "game/units/states/HitState.h"
#include "hearth/Delay.h"

namespace game::test {
namespace {

// Stages one situation per specialist and checks what its weapon or view makes of it. Shots are
// watched through the bulletFired signal or the weapon's current bullet, and bursts by searching
// the match for smash effects. Since a weapon may still be cooling down, tests that need a shot at
// once first backdate its last attack with ready(). The target lists in TownManager and the hero's
// followers are shared, so the looped tests take their units out again before the next round.
class PartyKindsTest : public FoesFixture {
protected:
    // Goblins get this many hits where their death would upset the test.
    static constexpr double GOBLIN_HITS = 10000;

    /// A weapon that has cooled down long ago.
    static void ready(const BaseUnit& unit) { unit.weapon->lastAttackTime = engine::toInt(Game::time) - 100000; }

    // The result holds its own pointers, so a caller can destroy the smashes while looping over it
    // without touching the game's list.
    std::vector<std::shared_ptr<GroundSmashEffect>> smashes() const {
        std::vector<std::shared_ptr<GroundSmashEffect>> found;
        for (const auto& entity : game->entities()) {
            if (auto smash = std::dynamic_pointer_cast<GroundSmashEffect>(entity)) {
                found.push_back(smash);
            }
        }
        return found;
    }
};

// The staff fires within attack() itself, so the bullet and its aim can be read without running a
// frame.
TEST_F(PartyKindsTest, AFireballBurstsWhereItWasAimedAndACoolingStaffLeavesItAlone) {
    auto goblin = add<Goblin>(1, 1300, 400);
    auto mage = add<BlackMage>(1, 1000, 400);
    mage->attackTarget = goblin;
    ready(*mage);
    mage->attack();
    const auto fireball = mage->weapon->currentBullet;
    ASSERT_TRUE(fireball);
    ASSERT_TRUE(fireball->explosionPoint);
    // Copied by value, so that a later change of the fireball's own point would show against it.
    const engine::Point aimed = *fireball->explosionPoint;
    EXPECT_EQ(aimed.x, goblin->body->midX());
    // Screen y grows downward, so three quarters of the height from the top lies near the feet: a
    // body 100 high at y 400 is aimed at on y 475.
    EXPECT_EQ(aimed.y, engine::toInt(goblin->body->y + 0.75 * goblin->body->height)) << "just above its feet";
    // The goblin steps aside; a second try while the staff cools fires nothing and must not re-aim the first.
    goblin->body->position(1300, 700);
    mage->attack();
    // The goblin has moved 300 down by now, so a new aim would show in y, and a new shot as a
    // different bullet.
    EXPECT_EQ(mage->weapon->currentBullet, fireball);
    EXPECT_EQ(fireball->explosionPoint->y, aimed.y);
}

// The farther goblin is added first, which sets list order against distance and shows which of
// them the guard goes by.
TEST_F(PartyKindsTest, AMageOnGuardThrowsItsOwnFireballAtTheFirstEnemyInReach) {
    auto guard = add<BlackMage>(1, 1000, 400);
    TownManager::followers->clear();
    guard->changeState<FollowerGuardState>();
    auto first = add<Goblin>(1, 1200, 400);
    auto nearer = add<Goblin>(1, 1100, 400);
    for (const auto& goblin : {first, nearer}) {
        // Both goblins must outlive the burst, so that the guard's choice and state are not
        // changed by a death.
        goblin->health->assignHits(GOBLIN_HITS);
    }
    GameModel::ceaseFire = true;
    ready(*guard);
    frame();
    ASSERT_TRUE(stateOf<FollowerGuardState>(*guard).isFiring);
    EXPECT_EQ(guard->attackTarget, first) << "the first of the list, not the nearest";
    int fireballs = 0;
    // The listener is added once the swing has begun but before its shot leaves, so it counts that
    // very fireball.
    guard->weapon->bulletFired.add(guard.get(), [&fireballs](Bullet*) { ++fireballs; });
    run(BlackMageView::SHOT_TIME + 100);
    EXPECT_EQ(fireballs, 1) << "the fireball leaves in mid-swing";
    // The extra second gives the fireball time to fly and burst.
    run(1000);
    EXPECT_FALSE(smashes().empty()) << "and bursts among the goblins";
    EXPECT_TRUE(in<FollowerGuardState>(*guard)) << "a guard never leaves its post";
}

// Both expected sizes fit base * (1 + level / 2). With a base of 80, level 1 gives 120 and level 6
// gives 320.
TEST_F(PartyKindsTest, TheCraterWidensWithTheMagesLevelAndShowsWithNoOneInIt) {
    const int base = static_cast<int>(engine::toInt(0.75 * Game::unitSize()));
    const struct {
        int level;
        int size;
    } cases[] = {{1, static_cast<int>(engine::toInt(base * 1.5))}, {6, 4 * base}};
    for (const auto& c : cases) {
        auto mage = add<BlackMage>(c.level, 1000, 400);
        // With neither an enemy nor a fireball there is no position to take, and the call must do
        // nothing.
        mage->weapon->bulletHit(nullptr, nullptr);
        EXPECT_TRUE(smashes().empty()) << "no fireball, no place to burst";
        auto goblin = add<Goblin>(1, 1300, 400);
        // With an enemy but still no fireball, the burst falls back on the enemy's feet.
        mage->weapon->bulletHit(goblin, nullptr);
        const auto found = smashes();
        ASSERT_EQ(found.size(), 1U) << c.level;
        EXPECT_EQ(found.front()->size(), c.size) << c.level;
        EXPECT_EQ(found.front()->center().y, goblin->body->y + goblin->body->height) << "at the feet";
        EXPECT_TRUE(mage->weapon->isExplosive);
        // The next round begins by expecting no smashes at all, so this round's must be gone.
        for (const auto& smash : found) {
            smash->destroy();
        }
        goblin->destroy();
        mage->destroy();
        frame();
    }
}

// Three are hurt but only two count as patients, and the healer's own loss is compared with what a
// single patient gains.
TEST_F(PartyKindsTest, AHealerMendsEveryoneHurtButPaysOnlyOnceAFrame) {
    auto healer = add<Healer>(1, 1000, 400);
    auto archer = add<Healer>(1, 900, 400);  // a second healer: healers never mend each other
    auto tank = add<Tank>(1, 1100, 400);
    for (const auto& member : {std::static_pointer_cast<BaseUnit>(healer), std::static_pointer_cast<BaseUnit>(archer),
                               std::static_pointer_cast<BaseUnit>(tank)}) {
        hero->followers.push_back(member);
    }
    frame();
    // The hero's animation decides whether healing is allowed: it may go on under "idle" and "jam"
    // and stops under "run".
    hero->currentAnimation = "idle";
    hero->health->cooldownDuration = 0;
    EXPECT_FALSE(healer->healWeapon->canAttack()) << "no one is hurt";
    hero->health->hit(10);
    tank->health->hit(4);
    archer->health->hit(1);
    ASSERT_TRUE(healer->healWeapon->canAttack());
    const EntityList& patients = healer->healWeapon->getTargets();
    ASSERT_EQ(patients.size(), 2U) << "the hero and the tank; not the other healer";
    EXPECT_EQ(patients.front(), hero);

    const double heroBefore = hero->health->hits();
    const double tankBefore = tank->health->hits();
    const double ownBefore = healer->health->hits();
    healer->startHeal();
    frame();
    // The heal weapon's damage is a rate over frame time: 0.02 with a frameDelta of 17 would mend
    // 0.34 hits.
    const double h = healer->healWeapon->physicalDamage * Game::frameDelta;
    // Without this, a heal of zero would satisfy the three comparisons below.
    ASSERT_GT(h, 0);
    EXPECT_NEAR(hero->health->hits() - heroBefore, h, 1e-9);
    EXPECT_NEAR(tank->health->hits() - tankBefore, h, 1e-9);
    // Two patients gain h each, 2h in all, while the healer loses h.
    EXPECT_NEAR(ownBefore - healer->health->hits(), h, 1e-9) << "one price, not one per patient";

    // The hero walks: the heal stops; the healer's particles go with it when it goes.
    hero->currentAnimation = "run";
    // No frame has run since the animation changed, so canAttack() must read it at the moment of
    // the call.
    EXPECT_FALSE(healer->healWeapon->canAttack());
    healer->destroy();
    EXPECT_TRUE(healer->activeParticles.empty());
    // The hero's list shares ownership of its members; clearing it lets go of the destroyed
    // healer.
    hero->followers.clear();
}

// The state is entered by hand, so the test does not depend on the healer choosing to heal.
TEST_F(PartyKindsTest, TheHealersCastHoldsWhileSomeoneIsHurtAndEndsWhenTheHeroMoves) {
    auto healer = add<Healer>(1, 1000, 400);
    hero->followers.push_back(healer);
    healer->isSpawning = false;
    frame();
    hero->currentAnimation = "jam";
    hero->health->cooldownDuration = 0;
    // The wound must outlast 1500 ms of healing, or the cast would end because the hero is whole
    // again.
    hero->health->hit(50);
    healer->changeState<HealerAttackState>();
    run(1500);
    EXPECT_TRUE(in<HealerAttackState>(*healer));
    EXPECT_TRUE(healer->isHealing) << "held past the cast point for as long as the hero is hurt";
    hero->currentAnimation = "run";
    frame();
    EXPECT_FALSE(healer->isHealing);
    // Healing stops within one frame, but the state is given up to a second more to end before the
    // healer is back to following.
    run(1000);
    EXPECT_TRUE(in<FollowState>(*healer));
    hero->followers.clear();
}

// The numbers in order are indexes into xs. With the ninja at 1000, {1300, 1100} gives {1, 0, 1}:
// the nearest, then the farther one, then round to the nearest again, as there are three stars for
// two enemies.
TEST_F(PartyKindsTest, ANinjasStarsGoToTheNearestFirstOneApiece) {
    struct Case {
        std::vector<double> xs;  // the enemies, nearest last
        std::vector<int> order;  // which enemy each star goes to
    };
    const Case cases[] = {
        {{1300, 1200, 1100}, {2, 1, 0}},
        {{1300, 1100}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        auto ninja = add<Ninja>(1, 1000, 400);
        // Widens the reach so that even the goblin 300 away can be chosen.
        ninja->sizeWeaponBody(1000);
        std::vector<std::shared_ptr<Goblin>> goblins;
        for (double x : c.xs) {
            goblins.push_back(add<Goblin>(1, x, 400));
        }
        frame();
        std::vector<Entity*> aimedAt;
        // The ninja changes its target from star to star, so the target has to be noted at the
        // moment a star leaves.
        ninja->weapon->bulletFired.add(ninja.get(), [&](Bullet*) { aimedAt.push_back(ninja->attackTarget.get()); });
        // The attack starts on the farthest goblin, so a nearest-first order can only come from
        // the ninja's own choosing.
        ninja->attackTarget = goblins.front();
        ninja->attack();
        EXPECT_TRUE(aimedAt.empty()) << "the first star waits for the next advance";
        run(300);
        ASSERT_EQ(aimedAt.size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(aimedAt[i], goblins[static_cast<std::size_t>(c.order[i])].get()) << "star " << i;
        }
        ninja->destroy();
        for (const auto& goblin : goblins) {
            goblin->destroy();
        }
        // Goblins left in this list could draw the next case's stars.
        TownManager::enemies->clear();
        frame();
    }
}

// One frame may let the first star out before the ninja dies, hence at most one. The 400 ms that
// follow would be enough for all three, which take no more than 300 in the test above.
TEST_F(PartyKindsTest, AFallenNinjaThrowsNoMoreStars) {
    auto ninja = add<Ninja>(1, 1000, 400);
    auto goblin = add<Goblin>(1, 1200, 400);
    int stars = 0;
    ninja->weapon->bulletFired.add(ninja.get(), [&stars](Bullet*) { ++stars; });
    ninja->attackTarget = goblin;
    ninja->attack();
    frame();
    ninja->die();
    run(400);
    EXPECT_LE(stars, 1);
}

TEST_F(PartyKindsTest, AWizardShootsOnlyAlongItsOwnLineAndItsBoltPierces) {
    auto wizard = add<Wizard>(1, 1000, 400);
    const double band = 0.65 * wizard->body->height;
    // Twice the band above the wizard's line: for a body 100 high the band is 65 and the goblin
    // stands at y 270.
    auto above = add<Goblin>(1, 1200, 400 - band * 2);
    frame();
    // No match is reported as a null pointer, not as an empty list, so callers must check before
    // reading it.
    EXPECT_EQ(wizard->weapon->getTargetsInRange(), nullptr) << "in reach, but not level";
    auto level = add<Goblin>(1, 1250, 400 + wizard->body->height / 2 - 100);
    auto alsoLevel = add<Goblin>(1, 1150, 400 + wizard->body->height / 2 - 100);
    frame();
    const EntityList* chosen = wizard->weapon->getTargetsInRange();
    ASSERT_NE(chosen, nullptr);
    ASSERT_EQ(chosen->size(), 1U);
    EXPECT_EQ(chosen->front(), alsoLevel) << "the later one in the list";

    wizard->attackTarget = level;
    ready(*wizard);
    wizard->attack();
    const auto bolt = wizard->weapon->currentBullet;
    ASSERT_TRUE(bolt);
    EXPECT_TRUE(bolt->passThroughEnemies);
    EXPECT_TRUE(bolt->dieOffscreen);
    EXPECT_NEAR(wizard->weapon->bulletScale, 0.8, 1e-9);
    // The push grows with the level: 25 at level 1.
    EXPECT_DOUBLE_EQ(wizard->knockBackStrength(), 20 + 5 * wizard->props->currentLevel);
}

TEST_F(PartyKindsTest, TheWizardsStaffGlowsWhileABoltIsReadyAndNotInTheHitState) {
    auto wizard = add<Wizard>(1, 1000, 400);
    frame();
    EXPECT_FALSE(wizard->wizView->isStaffGlowing()) << "cooling down from the start";
    ready(*wizard);
    frame();
    EXPECT_TRUE(wizard->wizView->isStaffGlowing());
    wizard->weapon->resetCooldown();
    frame();
    EXPECT_FALSE(wizard->wizView->isStaffGlowing()) << "cooling down after a bolt";
    // The bolt is made ready again, so that only the hit state can keep the staff dark.
    ready(*wizard);
    wizard->changeState<HitState>();
    frame();
    // If the wizard had already left the state, the next check would say nothing about it.
    ASSERT_TRUE(in<HitState>(*wizard));
    EXPECT_FALSE(wizard->wizView->isStaffGlowing()) << "not while it reels";
}

// The rocks are placed on the tank itself, so that both strike in the first frame. No ready() is
// called, because turning shots back must not wait for the weapon.
TEST_F(PartyKindsTest, TheTanksShieldTurnsEveryShotBackAtItsShooter) {
    const int levels[] = {1, 6};
    for (int level : levels) {
        auto goblin = add<Goblin>(1, 1500, 400);
        auto tank = add<Tank>(level, 1000, 400);
        tank->isSpawning = false;
        // The rocks look for victims in this list, so the tank has to be in it.
        TownManager::allTargets->push_back(tank);
        std::vector<Bullet*> turned;
        tank->weapon->bulletFired.add(tank.get(), [&turned](Bullet* shot) { turned.push_back(shot); });
        std::vector<std::shared_ptr<Bullet>> rocks;
        for (int i = 0; i < 2; ++i) {
            auto rock = engine::make<Bullet>(goblin, &viewOf<ArrowView>, 2);
            rock->targets = TownManager::allTargets;
            // Taking off the half width puts the rock's middle on the tank's: a middle at 1050 and
            // a half width of 10 give x 1040.
            rock->body->position(tank->body->midX() - rock->body->halfWidth, tank->body->midY());
            game->addEntity(rock);
            rocks.push_back(rock);
        }
        const double before = tank->health->hits();
        frame();
        ASSERT_EQ(turned.size(), 2U) << "both in one frame, whatever the cooldown";
        EXPECT_NEAR(before - tank->health->hits(), 1.0, 1e-9) << "half a hit each";
        for (const auto& rock : rocks) {
            EXPECT_TRUE(rock->isDestroyed());
        }
        // A tank without experience gets no boost, so the factor falls back to 1.
        const double boost = tank->experience ? tank->experience->damageBoost() : 1;
        // With a boost of 1, a turned shot carries 2 * 2 = 4 at level 1 and 2 * 7 = 14 at level 6.
        EXPECT_NEAR(turned.front()->physicalDamage, 2 * (1 + tank->props->currentLevel) * boost, 1e-9);
        EXPECT_GT(turned.front()->physicalDamage, 0);
        // The goblin stands at 1500 and the tank at 1000, so the way back is to the right.
        EXPECT_GT(turned.front()->physics->vx, 0) << "back toward the goblin";
        EXPECT_FALSE(turned.front()->passThroughEnemies);
        EXPECT_TRUE(tank->tankView->isGlowing);
        EXPECT_GT(tank->tankView->auraGlow->alpha(), 0.9) << "flashed to full this frame";
        run(200);
        EXPECT_FALSE(tank->tankView->isGlowing);
        EXPECT_LT(tank->tankView->auraGlow->alpha(), 1);
        // Taken out by hand, as it was put in by hand; otherwise the next round's rocks would
        // still have this tank among their targets.
        std::erase(*TownManager::allTargets, tank);
        tank->destroy();
        goblin->destroy();
        TownManager::enemies->clear();
        frame();
    }
}

// No value is checked: the test holds if the frames run through without a crash for five kinds at
// two levels each.
TEST_F(PartyKindsTest, EveryKindFallsWithItsShotsInFlightAndItsCallsPending) {
    // Factories are used because each round needs a fresh unit, and the shared return type lets
    // the different kinds sit in one array.
    const std::function<std::shared_ptr<BaseUnit>(int)> kinds[] = {
        [&](int level) { return add<BlackMage>(level, 1000, 400); },
        [&](int level) { return add<Healer>(level, 1000, 400); },
        [&](int level) { return add<Ninja>(level, 1000, 400); },
        [&](int level) { return add<Wizard>(level, 1000, 400); },
        [&](int level) { return add<Tank>(level, 1000, 400); },
    };
    for (const auto& make : kinds) {
        for (int level : {1, 6}) {
            auto goblin = add<Goblin>(1, 1150, 400 + 10);
            goblin->health->assignHits(GOBLIN_HITS);  // the town pays no coins here
            auto unit = make(level);
            hero->followers.push_back(unit);
            // Gives a healer someone to mend; with no one hurt it could not start.
            hero->health->hit(1);
            hero->currentAnimation = "idle";
            frame();
            unit->attackTarget = goblin;
            ready(*unit);
            unit->attack(true);
            if (auto* healer = dynamic_cast<Healer*>(unit.get())) {
                healer->startHeal();
            }
            frame();
            unit->die();
            frame();
            unit->destroy();
            hero->followers.clear();
            // Shots in the air and delayed calls now play out with the unit already destroyed and
            // off the hero's list.
            run(500);
            goblin->destroy();
            TownManager::enemies->clear();
            TownManager::followers->clear();
            frame();
        }
    }
}

}  // namespace
}  // namespace game::test
