// The two spell-casters of the party on the game's own art: the necromancer's curse bites by its stacks and
// raises zombombs that blow up on the enemies they touch, and the voodoo's strikes true plant totems that slow and
// weaken whoever stands by them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/projectiles/Bullet.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/bosses/Rex.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/Necromancer.h"
#include "game/units/followers/Voodoo.h"
#include "game/units/followers/VoodooTotem.h"
#include "game/units/followers/VoodooTotemState.h"
#include "game/units/followers/Zombomb.h"
#include "game/units/statuseffects/CurseStatusEffect.h"
#include "game/units/statuseffects/PukePuddleEffect.h"
#include "game/units/statuseffects/VoodooStatusEffect.h"
#include "hearth/Delay.h"
#include "spriter/SpriterClip.h"

namespace game::test {
namespace {

// Puts the two casters, their zombombs and their totems through staged fights and checks the
// numbers that come out. A test sets its units up, sets a spell off directly through a weapon
// call, a status effect or a dispatched signal, then moves the game on with frame() or run() and
// reads health, effects and entities back. Timings are taken as differences of Game::time, which
// keeps running from case to case. The lists in TownManager are shared too, so the looped cases
// destroy their units and empty the zombie list before the next one begins.
constexpr double TOUGH = 100000;  // hit points of an enemy that outlives every curse

class NecromancerVoodooTest : public FoesFixture {
protected:
    // The goblin serves as a measuring post: it starts past its spawning phase, with hits far
    // above what the spells take, so that a change in its health or factors can be put down to the
    // spell under test.
    std::shared_ptr<Goblin> toughGoblin(double x = 1300, double y = 400) {
        auto goblin = add<Goblin>(1, x, y);
        goblin->health->assignHits(TOUGH);
        goblin->isSpawning = false;
        // It stands and holds its fire, so only the spells move its numbers.
        goblin->props->walkSpeed = 0;
        goblin->props->runSpeed = 0;
        goblin->props->reward = 0;
        // The old list is replaced, not cleared, because other holders of that list would lose
        // their entries too. The weapon keeps its own pointer and must be given the same empty
        // list.
        goblin->targets = std::make_shared<EntityList>();
        goblin->weapon->targets = goblin->targets;
        return goblin;
    }

    // Finds by dynamic type, so the first match in list order wins and a subclass of E matches
    // too. The result is null when the unit has no such effect. The pointer is borrowed from the
    // unit's list and goes stale once the effect is dropped.
    template <class E>
    static E* effectOn(const BaseUnit& unit) {
        for (const auto& effect : unit.statusEffects) {
            if (auto* found = dynamic_cast<E*>(effect.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Counts only what game->entities() lists, by dynamic type. That is a different count from
    // TownManager::zombies, which a zombomb enters as soon as it is made.
    template <class T>
    std::size_t countInMatch() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            game->entities(), [](const auto& entity) { return dynamic_cast<T*>(entity.get()) != nullptr; }));
    }

    /// The game ms of every blow the unit takes, and what it cost.
    struct Bites {
        std::vector<double> times;
        std::vector<double> damage;
    };
    // Works out the cost of a blow from the health left after it: 100000 before and 99990 after
    // gives 10. The listener keeps references to the unit and to bites, so both must outlive the
    // last blow.
    void record(BaseUnit& unit, Bites& bites) {
        // Shared ownership lets the last reading live on inside the listener after record() has
        // returned.
        auto last = std::make_shared<double>(unit.health->hits());
        unit.health->hurt.add(&unit, [&bites, &unit, last](Entity*) {
            bites.times.push_back(Game::time);
            bites.damage.push_back(*last - unit.health->hits());
            *last = unit.health->hits();
        });
    }
};

// The curse is laid straight on the goblin with a damage of 10, so that a bite should cost about
// 10 times the stacks alive at that moment.
TEST_F(NecromancerVoodooTest, ACurseBitesOnceASecondByItsStacksAndEndsWithItsLatestStack) {
    struct Case {
        const char* name;
        double secondHitAt;  // game ms; 0 is none
        std::vector<int> stacksPerBite;
        double endsAfter;
    };
    // In the second case the first stack runs from 0 to about 3050 ms and the second from 1500 to
    // about 4550. The bites near 1000, 2000, 3000 and 4000 ms therefore find 1, 2, 2 and 1 stacks.
    const Case cases[] = {
        {"one hit", 0, {1, 1, 1}, 3050},
        {"a second hit at 1500 ms", 1500, {1, 2, 2, 1}, 4550},
    };
    for (const Case& c : cases) {
        auto goblin = toughGoblin();
        Bites bites;
        record(*goblin, bites);
        const double start = Game::time;
        auto curse = engine::make<CurseStatusEffect>(goblin, Necromancer::CURSE_DURATION, 10);
        goblin->addStatusEffect(curse);
        // With no second hit planned the flag starts out true, so the loop below never stacks.
        bool stacked = c.secondHitAt == 0;
        double endedAt = 0;
        // Six seconds outlast the longer case, which ends near 4550 ms, so a bite too many would
        // be caught as well.
        while (Game::time - start < 6000) {
            if (!stacked && Game::time - start >= c.secondHitAt) {
                curse->stack(Necromancer::CURSE_DURATION);
                stacked = true;
            }
            frame();
            // Only the first frame that finds the curse over is kept; the zero stands for "not
            // yet".
            if (endedAt == 0 && curse->hasEnded()) {
                endedAt = Game::time - start;
            }
        }
        // This has to be fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(bites.times.size(), c.stacksPerBite.size()) << c.name;
        for (std::size_t i = 0; i < bites.times.size(); ++i) {
            // Each bite comes on the first frame past its time, and the next is timed from there.
            const double lateness = 17.0 * static_cast<double>(i + 1);
            // At 17 ms a frame the third bite (i = 2) may be up to 51 ms late, so it is expected
            // at 3025.5 ms, give or take 30.5.
            EXPECT_NEAR(bites.times[i] - start, 1000.0 * static_cast<double>(i + 1) + lateness / 2, lateness / 2 + 5)
                << c.name << " bite " << i;
            // The blow's own spread is 0.9 to 1.1.
            EXPECT_NEAR(bites.damage[i], 10.0 * c.stacksPerBite[i], 1.1 * c.stacksPerBite[i])
                << c.name << " bite " << i;
        }
        EXPECT_NEAR(endedAt, c.endsAfter, 40) << c.name;
        EXPECT_EQ(goblin->doKnockback, false) << "a bite never pushes";
        goblin->destroy();
        frame();
    }
}

// No frame runs between the two hits and the checks, so the curse has no time to bite and the
// health can be compared exactly.
TEST_F(NecromancerVoodooTest, ABoltCursesOnceAndThenStacksWithoutHurtingOrBlinking) {
    auto necromancer = add<Necromancer>(1, 1000, 400);
    auto goblin = toughGoblin();
    const double before = goblin->health->hits();
    necromancer->weapon->hitEntity(goblin);
    necromancer->weapon->hitEntity(goblin);
    ASSERT_EQ(std::ranges::count_if(goblin->statusEffects,
                                    [](const auto& e) { return dynamic_cast<CurseStatusEffect*>(e.get()); }),
              1);
    EXPECT_EQ(effectOn<CurseStatusEffect>(*goblin)->stacks(), 2U);
    EXPECT_DOUBLE_EQ(goblin->health->hits(), before);
    EXPECT_FALSE(goblin->doKnockback);
    EXPECT_GT(effectOn<CurseStatusEffect>(*goblin)->damage(), 0) << "the necromancer's damage feeds the curse";
}

// The curse is laid with a damage of 2, which gives the risen zombomb its 40 * 2 = 80. The rise
// itself is a delayed call, so the cases look at the match both before and after it falls due.
TEST_F(NecromancerVoodooTest, ACursedEnemyRisesAsAZombombUnlessAZombombKilledItOrSixAreAbout) {
    struct Case {
        const char* name;
        int zombiesAbout;
        bool killedByZombomb;
        bool destroyedFirst;
        bool rises;
    };
    const Case cases[] = {
        {"killed by the curse's owner's friends", 0, false, false, true},
        {"its body gone before the rise", 0, false, true, true},
        {"killed by a zombomb", 0, true, false, false},
        {"six about already", 6, false, false, false},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Entity>> about;
        for (int i = 0; i < c.zombiesAbout; ++i) {
            // Making a zombomb is enough to register it in TownManager::zombies, so these six fill
            // the limit without being added to the match.
            about.push_back(engine::make<Zombomb>());
        }
        auto goblin = toughGoblin();
        goblin->addStatusEffect(engine::make<CurseStatusEffect>(goblin, Necromancer::CURSE_DURATION, 2));
        auto killer = engine::make<Zombomb>();
        // The killer registered itself as well. Left in the list it would take up one of the six
        // places and throw off the size check below.
        TownManager::unregisterZombie(*killer);
        // Twice the hits kills even at the low end of the spread: 0.9 * 200000 is still 180000.
        // The cast gives both arms of the choice one pointer type.
        goblin->hitUnit(2 * TOUGH, c.killedByZombomb ? static_cast<Entity*>(killer.get()) : hero.get());
        ASSERT_TRUE(goblin->isDead()) << c.name;
        if (c.destroyedFirst) {
            goblin->destroy();
        }
        const std::size_t zombiesBefore = countInMatch<Zombomb>();
        // The two runs bracket the delay of a second: nothing may have risen at 900 ms, and at
        // 1100 ms the rise must be over.
        run(900);
        EXPECT_EQ(countInMatch<Zombomb>(), zombiesBefore) << c.name << ": a second passes first";
        run(200);
        EXPECT_EQ(countInMatch<Zombomb>(), zombiesBefore + (c.rises ? 1 : 0)) << c.name;
        EXPECT_EQ(TownManager::zombies->size(), static_cast<std::size_t>(c.zombiesAbout) + (c.rises ? 1 : 0)) << c.name;
        // A copy is walked because the loop destroys zombombs, and the game's own list may change
        // under it.
        const EntityList risen = game->entities();
        for (const auto& entity : risen) {
            if (auto* zombie = dynamic_cast<Zombomb*>(entity.get())) {
                EXPECT_DOUBLE_EQ(zombie->explodeDamage, 80) << c.name << ": 40 times the curse's damage";
                // The goblin may be destroyed by now, but the test's own pointer keeps its body
                // readable.
                EXPECT_EQ(zombie->body->x, goblin->body->midX()) << c.name;
                zombie->destroy();
            }
        }
        for (auto& zombie : about) {
            zombie->destroy();
        }
        killer->destroy();
        goblin->destroy();
        // The list outlives the case, and the next one expects to count from zero.
        TownManager::zombies->clear();
        frame();
    }
}

// The goblins stand on the zombomb from the start, so the first half shows that touching alone
// does not set it off while it is still spawning.
TEST_F(NecromancerVoodooTest, AZombombRisesFollowsAndOnceSettledBlowsUpOnEveryEnemyItTouches) {
    auto zombie = place(engine::make<Zombomb>(30), 1000, 400);
    TownManager::followers->clear();
    EXPECT_EQ(zombie->health->maxHits(), 1);
    EXPECT_EQ(TownManager::zombies->size(), 1U);
    auto first = toughGoblin(1000, 400);
    auto second = toughGoblin(1010, 410);
    run(1200);
    EXPECT_TRUE(in<FollowState>(*zombie)) << "it follows once it has risen";
    EXPECT_DOUBLE_EQ(first->health->hits(), TOUGH) << "a zombomb still joining cannot explode";
    zombie->isSpawning = false;
    // The zombomb may have walked off while following, so all three are put on one spot to make
    // both goblins touch it in the same frame.
    zombie->body->position(first->body->x, first->body->y);
    second->body->position(first->body->x, first->body->y);
    frame();
    EXPECT_LT(first->health->hits(), TOUGH);
    EXPECT_LT(second->health->hits(), TOUGH);
    EXPECT_TRUE(zombie->isDead());
    EXPECT_TRUE(zombie->explodeOnDeath);
    EXPECT_TRUE(TownManager::zombies->empty()) << "unregistered at its death";
    EXPECT_EQ(countInMatch<GroundSmashEffect>(), 2U) << "smoke for each enemy";
}

// A blow of 0.01 is far less than the single hit a zombomb has, yet it must kill.
TEST_F(NecromancerVoodooTest, AZombombDiesOfAnyBlowEvenWhileTheHeroIsInvincible) {
    auto zombie = place(engine::make<Zombomb>(), 1000, 400);
    Player::setIsInvincible(true);
    EXPECT_TRUE(zombie->hitUnit(0.01));
    // The flag is static and would carry over into later tests. The check above is an EXPECT,
    // which does not leave the test when it fails, so this reset is reached either way.
    Player::setIsInvincible(false);
    EXPECT_TRUE(zombie->isDead());
    EXPECT_FALSE(zombie->explodeOnDeath) << "a zombomb felled falls, it does not go off";
    EXPECT_TRUE(TownManager::zombies->empty());
}

// The critical hit signal is dispatched by hand, so no real strike has to land. The voodoo changes
// state within the dispatch, before any frame runs.
TEST_F(NecromancerVoodooTest, AStrikeTrueConjuresOneTotemAtTheLatestSpotAndGoesBackToFollowing) {
    auto voodoo = add<Voodoo>(1, 1000, 400);
    voodoo->isSpawning = false;
    auto goblin = toughGoblin();
    voodoo->weapon->criticalHit.dispatch(goblin.get());
    ASSERT_TRUE(in<VoodooTotemState>(*voodoo));
    EXPECT_TRUE(voodoo->state->locked());
    const double firstX = voodoo->totemSpawnX;
    goblin->body->x += 300;
    voodoo->weapon->criticalHit.dispatch(goblin.get());
    // The goblin moved 300 to the right, so the new spot should lie about that far on; 200 leaves
    // some slack.
    EXPECT_GT(voodoo->totemSpawnX, firstX + 200) << "a second strike moves the spot only";
    int frames = 0;
    // The frame limit ends the loop if the voodoo never leaves the state, and the check after it
    // then fails.
    while (in<VoodooTotemState>(*voodoo) && ++frames < 300) {
        frame();
    }
    EXPECT_TRUE(in<FollowState>(*voodoo));
    ASSERT_EQ(countInMatch<VoodooTotem>(), 1U);
    for (const auto& entity : game->entities()) {
        if (dynamic_cast<VoodooTotem*>(entity.get()) != nullptr) {
            EXPECT_DOUBLE_EQ(entity->body->x, voodoo->totemSpawnX);
        }
    }
}

TEST_F(NecromancerVoodooTest, AStrikeTrueOnRexPlantsNothing) {
    auto voodoo = add<Voodoo>(1, 1000, 400);
    auto rex = add<Rex>(1, 1200, 100);
    voodoo->weapon->criticalHit.dispatch(rex.get());
    EXPECT_FALSE(in<VoodooTotemState>(*voodoo));
}

// Two totems share one spot to show that their hexes do not pile up on a unit standing by both.
TEST_F(NecromancerVoodooTest, ATotemSlowsAndWeakensWhoeverStandsByItButRexAndLetsGoAfterItsTime) {
    auto totem = engine::make<VoodooTotem>();
    totem->body->position(1000, 400);
    game->addEntity(totem);
    auto second = engine::make<VoodooTotem>();
    second->body->position(1000, 400);
    game->addEntity(second);
    const double cx = totem->body->midX();
    const double cy = totem->body->midY();
    auto inside = toughGoblin(cx - 30, cy - 60);
    auto outside = toughGoblin(cx + 600, cy);
    auto rex = add<Rex>(1, cx - 100, cy - 200);
    frame();
    frame();
    EXPECT_DOUBLE_EQ(inside->slowFactor(), VoodooTotem::SLOW);
    EXPECT_DOUBLE_EQ(inside->weaknessMultiplier(), VoodooTotem::WEAKNESS);
    EXPECT_EQ(std::ranges::count_if(inside->statusEffects,
                                    [](const auto& e) { return dynamic_cast<VoodooStatusEffect*>(e.get()); }),
              1)
        << "two totems, one hex";
    EXPECT_DOUBLE_EQ(outside->slowFactor(), 1);
    // Rex is judged only if a hex has reached it: the effect may sit on it, but its slow must not
    // count.
    if (effectOn<VoodooStatusEffect>(*rex) != nullptr) {
        EXPECT_DOUBLE_EQ(rex->slowFactor(), 1) << "Rex shrugs the hex off";
    }
    rex->destroy();
    // Stepping out: the hex holds on while its wisps fade, then lets go.
    inside->body->x += 800;
    frame();
    EXPECT_DOUBLE_EQ(inside->slowFactor(), VoodooTotem::SLOW);
    run(3000);
    EXPECT_DOUBLE_EQ(inside->slowFactor(), 1);
    EXPECT_EQ(effectOn<VoodooStatusEffect>(*inside), nullptr);
    // Past its time the totem fades out in about twenty frames.
    int fading = 0;
    // The totem must still be within its time when this loop starts, after the three seconds
    // above, or the first fading frames would go uncounted.
    for (int frames = 0; !totem->isDestroyed() && frames < 1000; ++frames) {
        frame();
        fading += Game::time > totem->endTime ? 1 : 0;
    }
    EXPECT_NEAR(fading, 20, 2);
}

// A smaller slow factor is the stronger slow, while a larger multiplier is the stronger weakness.
// The winners thus come from different effects: 0.4 from the hex and 2 from the puddle, not the
// products 0.2 and 3.
TEST_F(NecromancerVoodooTest, TheStrongestSlowAndTheStrongestWeaknessWin) {
    auto goblin = toughGoblin();
    goblin->addStatusEffect(engine::make<VoodooStatusEffect>(goblin, 1000, 0.4, 1.5));
    goblin->addStatusEffect(engine::make<PukePuddleEffect>(goblin, 1000, 0.5, 2));
    // Read before any slowed frame, so that a last attack time shifted by the slow would show up
    // in the comparison.
    const std::int64_t lastShot = goblin->weapon->lastAttackTime;
    frame();
    EXPECT_DOUBLE_EQ(goblin->slowFactor(), 0.4);
    EXPECT_DOUBLE_EQ(goblin->weaknessMultiplier(), 2);
    frame();
    EXPECT_EQ(goblin->weapon->lastAttackTime, lastShot) << "a slow stretches no weapon's cooldown";
    auto rex = add<Rex>(1, 1200, 100);
    rex->addStatusEffect(engine::make<PukePuddleEffect>(rex, 1000, 0.5, 2));
    frame();
    EXPECT_DOUBLE_EQ(rex->slowFactor(), 0.5) << "the puddle holds even Rex";
}

TEST_F(NecromancerVoodooTest, EachKindDiesWithItsShotsInFlightAndItsCallsPending) {
    auto necromancer = add<Necromancer>(6, 1000, 400);
    auto voodoo = add<Voodoo>(6, 1000, 500);
    auto goblin = toughGoblin(1200, 420);
    // The casts give the list one element type, as the two pointers differ.
    for (auto& unit : {std::static_pointer_cast<BaseUnit>(necromancer), std::static_pointer_cast<BaseUnit>(voodoo)}) {
        unit->attackTarget = goblin;
        unit->attack(true);
    }
    necromancer->weapon->hitEntity(goblin);
    voodoo->weapon->criticalHit.dispatch(goblin.get());
    // The caster falls mid-conjuring: the totem is planted all the same.
    voodoo->die();
    necromancer->die();
    // No frame has run since the voodoo died, so the totem was planted by the death itself and not
    // by a later step of the conjuring.
    EXPECT_EQ(countInMatch<VoodooTotem>(), 1U);
    frame();
    necromancer->destroy();
    voodoo->destroy();
    // The curse outlives its caster, and its zombomb rises after the body has gone.
    goblin->hitUnit(2 * TOUGH, hero.get());
    goblin->destroy();
    // The rise must be waiting as a pending call at this point, or the zombomb counted below would
    // prove nothing about the delay.
    EXPECT_GT(hearth::Delay::pending(), 0U);
    run(1100);
    EXPECT_EQ(countInMatch<Zombomb>(), 1U);
    // Gives calls still pending time to run with the casters and the goblin already destroyed.
    run(500);
}

}  // namespace
}  // namespace game::test
