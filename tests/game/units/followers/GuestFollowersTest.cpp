// The two caged guests on the game's own art. Dreadback shoots only standing and only along his own line, from his
// cannon's mouth whichever way he faces, goes round burst, rocket and sniper shot, fires no shot of a burst once its
// target has gone, and his rocket bursts where it was aimed; Squidsworth's swing hits everyone in reach and costs him
// dearly, he mends while hurt, and a fall in mid-swing is final. Both may fall with their shots and calls still
// pending.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/core/Experience.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/projectiles/Bullet.h"
#include "game/town/Powerup.h"
#include "game/units/BaseUnitView.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/Dreadback.h"
#include "game/units/followers/DreadbackBulletViews.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/Squidsworth.h"
#include "game/units/followers/SquidsworthSwingState.h"
#include "game/units/states/DeadState.h"
#include "game/units/states/HitState.h"
#include "spriter/SpriterClip.h"

namespace game::test {
namespace {

// The tests start attacks themselves, either through the party state, which plays the clip and
// fires at its set times, or by calling fireBullet() or doSwingDamage() directly, which skips the
// clip. Tests that repeat for several levels or sides clear their units away at the end of each
// pass, so that nothing left over can be aimed at or counted in the next.
class GuestFollowersTest : public FoesFixture {
protected:
    void SetUp() override {
        FoesFixture::SetUp();
        // The fallen leave coins and notes behind.
        TownManager::powerupList = std::make_shared<PowerupList>();
        // The guests attack only when a test tells them to.
        GameModel::ceaseFire = true;
    }

    void TearDown() override {
        TownManager::powerupList.reset();
        FoesFixture::TearDown();
    }

    // Serves as a yardstick too: a goblin still at exactly this value has not been touched.
    static constexpr double STURDY = 1000;  // hits
    // Both sides of an edge are tested with it: band + 20 must be out of the line of fire and band
    // - 20 within it.
    static constexpr double SLACK = 20;     // px: how near the band's edge a goblin is put

    /// A goblin that does not fall to a few blows and stands where it is put.
    std::shared_ptr<Goblin> sturdyGoblin(double x, double y) {
        auto goblin = add<Goblin>(1, x, y);
        goblin->isSpawning = false;
        goblin->health->assignHits(STURDY);
        goblin->props->walkSpeed = 0;
        goblin->props->runSpeed = 0;
        return goblin;
    }

    /// A Dreadback of the party, at rest, his gun cooled long ago.
    std::shared_ptr<Dreadback> gunner(int level, double x, double y) {
        auto unit = add<Dreadback>(level, x, y);
        unit->isSpawning = false;
        unit->idle();
        // The last attack is dated 100 seconds back, so the gun is ready whatever the clock says
        // when the test begins. He is also put to idle, since he cannot attack during other
        // animations.
        unit->weapon->lastAttackTime = engine::toInt(Game::time) - 100000;
        return unit;
    }

    /// Puts a goblin's first hit area's middle `dy` px below Dreadback's middle.
    static void levelWith(const Dreadback& unit, Goblin& goblin, double x, double dy) {
        const Body& area = *goblin.body->hitAreas.front();
        // Aiming goes by the hit area, which need not sit in the middle of the body. If the body
        // is at y 400 and the area's middle at 430, the offset is 30; to bring that middle to 450
        // the body goes to 420.
        const double areaOffset = area.midY() - goblin.body->y;
        goblin.body->position(x, unit.body->midY() + dy - areaOffset);
    }

    /// An attack as the party's brain starts one, firing until the clip completes.
    static void startAttack(const Dreadback& unit) { stateOf<FollowState>(unit).startAttack(); }

    // Leaves out craters already destroyed, so finished blasts do not disturb a count. The result
    // is a list of its own that holds the craters, so a caller may destroy them while going
    // through it.
    std::vector<std::shared_ptr<GroundSmashEffect>> craters() const {
        std::vector<std::shared_ptr<GroundSmashEffect>> found;
        for (const auto& entity : game->entities()) {
            if (auto crater = std::dynamic_pointer_cast<GroundSmashEffect>(entity); crater && !crater->isDestroyed()) {
                found.push_back(crater);
            }
        }
        return found;
    }
};

TEST_F(GuestFollowersTest, DreadbackAimsOnlyAlongHisOwnLineAtTheLastLevelEnemy) {
    auto unit = gunner(1, 1000, 400);
    const double band = unit->dreadWeapon->minFireDistance;
    ASSERT_NEAR(band, 1.5 * unit->body->height, 1e-9);
    auto first = sturdyGoblin(0, 0);
    auto later = sturdyGoblin(0, 0);
    const struct {
        double firstDy;
        double laterDy;
        Goblin* chosen;
    } cases[] = {
        {band + SLACK, -band - SLACK, nullptr},     // both just out of the band, above and below
        {band - SLACK, band + SLACK, first.get()},  // only the first is level
        {0, -(band - SLACK), later.get()},          // both level: the later one in the list
    };
    for (const auto& c : cases) {
        // The first goblin stands closer, at 1 unit size against 1.5. When both are level the
        // later one is still chosen, which shows that the place in the list decides and not the
        // distance.
        levelWith(*unit, *first, 1000 + 1.0 * Game::unitSize(), c.firstDy);
        levelWith(*unit, *later, 1000 + 1.5 * Game::unitSize(), c.laterDy);
        frame();
        const EntityList* found = unit->weapon->getTargetsInRange(true, true);
        // With nobody level the answer is a null pointer and not an empty list, so callers must
        // check it before reading. Otherwise it holds exactly one goblin, even when two are level.
        if (c.chosen == nullptr) {
            EXPECT_EQ(found, nullptr) << c.firstDy;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.firstDy;
        ASSERT_EQ(found->size(), 1U);
        EXPECT_EQ(found->front().get(), c.chosen) << c.firstDy;
    }
}

TEST_F(GuestFollowersTest, DreadbackIsReadyOnlyWhileHeStandsIdle) {
    auto unit = gunner(1, 1000, 400);
    EXPECT_TRUE(unit->weapon->canAttack());
    // The gun is cooled through all of these, so the refusal can come from the animation alone.
    // After the loop it is the other way round: he is idle again and the cooldown alone holds him
    // back.
    for (const char* busy : {"run", "hit", "attackSnipe"}) {
        unit->unitView->playAnimation(busy);
        EXPECT_FALSE(unit->weapon->canAttack()) << busy;
    }
    unit->idle();
    unit->weapon->resetCooldown();
    EXPECT_FALSE(unit->weapon->canAttack()) << "idle, but cooling down";
}

TEST_F(GuestFollowersTest, DreadbackGoesRoundBurstRocketAndSniperShot) {
    auto unit = gunner(1, 1000, 400);
    auto goblin = sturdyGoblin(1300, 400);
    levelWith(*unit, *goblin, 1000 + 2 * Game::unitSize(), 0);
    unit->attackTarget = goblin;
    std::vector<std::shared_ptr<Bullet>> shots;
    // The listener is handed a raw pointer, but the list takes shared ownership through self().
    // The shots can then be examined after the run, when they may have hit something and left the
    // game.
    unit->weapon->bulletFired.add(
        unit.get(), [&shots](Bullet* shot) { shots.push_back(std::static_pointer_cast<Bullet>(shot->self())); });
    // Worked out once, before any shot. The slugs of a burst do this much each, while the rocket
    // and the sniper shot do twice as much.
    const double damage = unit->weapon->physicalDamage * unit->experience->damageBoost();
    const struct {
        const std::string& attack;
        std::size_t shots;
        ViewClass view;
        bool explosive;
        bool pierces;
        double damage;
    } cycle[] = {
        {Dreadback::ATTACK_GUN, 3, &viewOf<DreadbackMachineGunBullet>, false, false, damage},
        {Dreadback::ATTACK_ROCKET, 1, &viewOf<DreadbackRocketBullet>, true, false, 2 * damage},
        {Dreadback::ATTACK_SNIPE, 1, &viewOf<DreadbackSniperBullet>, false, true, 2 * damage},
        {Dreadback::ATTACK_GUN, 3, &viewOf<DreadbackMachineGunBullet>, false, false, damage},
    };
    for (const auto& step : cycle) {
        // The type is read here and not set, so the end of each attack must have moved the cycle
        // on. The fourth step is the burst again, which proves that it wraps round after the
        // sniper shot.
        ASSERT_EQ(unit->currentAttackType, step.attack);
        shots.clear();
        startAttack(*unit);
        run(Dreadback::FIRST_SHOT - 60);
        EXPECT_TRUE(shots.empty()) << step.attack << ": nothing leaves before the first shot's time";
        // Long enough for the whole attack: the last shot of a burst has to leave and the clip has
        // to complete, since the next attack type is chosen at the clip's end.
        run(1200);
        ASSERT_EQ(shots.size(), step.shots) << step.attack;
        for (const auto& shot : shots) {
            EXPECT_EQ(shot->viewClass, step.view) << step.attack;
            EXPECT_EQ(shot->isExplosive, step.explosive) << step.attack;
            EXPECT_EQ(shot->passThroughEnemies, step.pierces) << step.attack;
            EXPECT_TRUE(shot->dieOffscreen) << step.attack;
            EXPECT_NEAR(shot->physicalDamage, step.damage, 1e-9) << step.attack;
        }
        unit->idle();
    }
}

TEST_F(GuestFollowersTest, EveryShotLeavesTheCannonsMouthWhicheverWayHeFaces) {
    const double unitSize = Game::unitSize();
    // The whole cycle is fired once to each side. A mouth position that is not mirrored with the
    // unit would pass to the right and fail to the left.
    for (const double side : {1.0, -1.0}) {
        auto unit = gunner(1, 1000, 400);
        auto goblin = sturdyGoblin(0, 0);
        levelWith(*unit, *goblin, 1000 + side * 2 * unitSize, 0);
        unit->attackTarget = goblin;
        struct Leaving {
            engine::Point shot;
            engine::Point mouth;
            engine::Point heading;  // of length 1
            std::string attack;
        };
        std::vector<Leaving> shots;
        // The unit is captured by reference, as the listener lives in the unit's own weapon: a
        // shared pointer copied into it would make the unit keep itself alive. The reference holds
        // because the unit is destroyed within the same pass of the loop.
        unit->weapon->bulletFired.add(unit.get(), [&shots, &unit](Bullet* shot) {
            // The mouth moves with the clip, so it has to be read at the moment of firing. It is
            // given relative to the body's corner, which is why the body's position is added
            // below. A failed assertion here leaves the listener alone and not the whole test.
            const std::optional<engine::Point> mouth = unit->attackPoint();
            ASSERT_TRUE(mouth.has_value());
            shots.push_back({{shot->body->midX() * 1.0, shot->body->midY() * 1.0},
                             {unit->body->x + mouth->x, unit->body->y + mouth->y},
                             {shot->physics->vx / std::hypot(shot->physics->vx, shot->physics->vy),
                              shot->physics->vy / std::hypot(shot->physics->vx, shot->physics->vy)},
                             unit->currentAttackType});
        });
        for (int attack = 0; attack < 3; ++attack) {
            startAttack(*unit);
            run(1200);
            unit->idle();
        }
        // 3 + 1 + 1 shots. The assertion also makes sure that the loop below has all three kinds
        // to look at.
        ASSERT_EQ(shots.size(), 5U) << "a burst of three, a rocket and a sniper shot";
        const Body& body = *unit->body;
        for (const Leaving& leaving : shots) {
            const std::string what = leaving.attack + (side > 0 ? " to the right" : " to the left");
            // The mouth is out in front of him; the burst's is at his chest, well below his eyes, while the rocket
            // leaves from his shoulder and the sniper sights along the bore.
            EXPECT_GT(side * (leaving.mouth.x - body.midX()), 0.25 * body.width) << what;
            if (leaving.attack == Dreadback::ATTACK_GUN) {
                EXPECT_GT(leaving.mouth.y - body.y, 0.4 * body.height) << what;
            }
            // The shot starts there, a frame or two of flight on along its heading.
            const double dx = leaving.shot.x - leaving.mouth.x;
            const double dy = leaving.shot.y - leaving.mouth.y;
            // Splits the way from mouth to shot into a part along the heading and a part across
            // it. For a shot flying straight right, heading 1, 0, that is 12 px ahead and 1 px
            // low, along is 12 and across is -1. Flight may lengthen the first, but the second
            // must stay near 0.
            const double along = dx * leaving.heading.x + dy * leaving.heading.y;
            const double across = dx * leaving.heading.y - dy * leaving.heading.x;
            EXPECT_NEAR(across, 0, 0.1 * unitSize) << what;
            EXPECT_GT(along, -0.1 * unitSize) << what;
            EXPECT_LT(along, unitSize) << what;
        }
        unit->destroy();
        goblin->destroy();
    }
}

TEST_F(GuestFollowersTest, ABurstStopsFiringOnceItsTargetHasGone) {
    auto unit = gunner(1, 1000, 400);
    auto goblin = sturdyGoblin(1300, 400);
    levelWith(*unit, *goblin, 1000 + 2 * Game::unitSize(), 0);
    unit->attackTarget = goblin;
    int shots = 0;
    unit->weapon->bulletFired.add(unit.get(), [&shots](Bullet*) { ++shots; });
    startAttack(*unit);
    // Stops just after the first slug, while the others are still to come. The count of 1 is
    // asserted so that the goblin really goes in the middle of the burst.
    run(Dreadback::BURST_SHOTS[0] + 60);
    ASSERT_EQ(shots, 1);
    goblin->destroy();
    // Long enough for the remaining slugs to come due and for the clip to end. The cut burst still
    // counts as a finished attack, so the rocket is next.
    run(800);
    EXPECT_EQ(shots, 1) << "the rest of the burst needs a target";
    EXPECT_EQ(unit->currentAttackType, Dreadback::ATTACK_ROCKET) << "the cycle goes on at the clip's end";
}

TEST_F(GuestFollowersTest, TheRocketBurstsWhereItWasAimedEvenWhenItsTargetHasMoved) {
    for (int level : {1, 6}) {
        auto unit = gunner(level, 400, 400);
        auto goblin = sturdyGoblin(0, 0);
        levelWith(*unit, *goblin, 400 + 4 * Game::unitSize(), 0);
        unit->attackTarget = goblin;
        unit->currentAttackType = Dreadback::ATTACK_ROCKET;
        // Fires at once, without the clip. The type is set by hand as well, so it agrees with the
        // shot that is asked for.
        unit->fireBullet(Dreadback::ATTACK_ROCKET);
        const auto rocket = unit->weapon->currentBullet;
        ASSERT_TRUE(rocket);
        ASSERT_TRUE(rocket->explosionPoint);
        const Body& area = *goblin->body->hitAreas.front();
        const engine::Point aimed = *rocket->explosionPoint;
        EXPECT_EQ(aimed.x, area.midX());
        // Four fifths of the way down the hit area: one that starts at y 300 and is 100 px high is
        // aimed at 380.
        EXPECT_NEAR(aimed.y, area.calculatedY() + 0.8 * area.height, 1e-9) << "low, at the feet";
        EXPECT_NEAR(std::hypot(rocket->physics->vx, rocket->physics->vy), 0.5 * unit->weapon->speed * Game::moveSpeed,
                    1e-6)
            << "half a shot's pace";
        // The goblin steps out of the way: the rocket comes down where it was sent.
        goblin->body->position(1000, 50);
        // The goblin has been moved off the line after the aim was taken, so a rocket that
        // followed him or waited to touch him would not burst at the aimed point.
        int frames = 0;
        while (!rocket->isDestroyed() && frames < 300) {
            frame();
            ++frames;
        }
        const auto found = craters();
        ASSERT_EQ(found.size(), 1U) << level;
        EXPECT_NEAR(found.front()->center().x, aimed.x, 0.25 * Game::unitSize()) << level;
        EXPECT_NEAR(found.front()->center().y, aimed.y, 0.25 * Game::unitSize()) << level;
        const int base = static_cast<int>(engine::toInt(1.5 * Game::unitSize()));
        // The crater grows by a quarter of its base size for each level, the first included: a
        // base of 100 gives 125 at level 1 and 250 at level 6.
        EXPECT_EQ(found.front()->size(), static_cast<int>(engine::toInt(base + base * 0.25 * level))) << level;
        // A crater left standing would be found again in the second pass, where exactly one is
        // expected.
        for (const auto& crater : found) {
            crater->destroy();
        }
        unit->destroy();
        goblin->destroy();
        TownManager::enemies->clear();
        TownManager::followers->clear();
        frame();
    }
}

TEST_F(GuestFollowersTest, ARocketThatLeavesTheScreenVanishesWithoutABlast) {
    auto unit = gunner(1, 1000, 400);
    auto goblin = sturdyGoblin(1300, 400);
    unit->attackTarget = goblin;
    unit->currentAttackType = Dreadback::ATTACK_ROCKET;
    unit->fireBullet(Dreadback::ATTACK_ROCKET);
    const auto rocket = unit->weapon->currentBullet;
    ASSERT_TRUE(rocket);
    rocket->explosionPoint = engine::Point{5000, 400};  // far beyond the camera's edge
    // With no targets the rocket can hit nobody, and its bursting point now lies far outside the
    // view. What is left to end its flight is the edge of the screen.
    rocket->targets = std::make_shared<EntityList>();
    int frames = 0;
    while (!rocket->isDestroyed() && frames < 300) {
        frame();
        ++frames;
    }
    EXPECT_TRUE(rocket->isDestroyed());
    EXPECT_TRUE(craters().empty());
}

TEST_F(GuestFollowersTest, TheSniperShotHitsEveryoneOnItsLineOnceAndKnocksThemBack) {
    auto unit = gunner(1, 200, 400);
    std::vector<std::shared_ptr<Goblin>> line;
    // The aim is at the last goblin, so the shot has to pass through two others on its way.
    // Spacing them 1.5 unit sizes apart gives the hits a clear order, from the nearest to the
    // farthest.
    for (double ahead : {2.0, 3.5, 5.0}) {  // unit sizes
        line.push_back(sturdyGoblin(0, 0));
        levelWith(*unit, *line.back(), 200 + ahead * Game::unitSize(), 0);
    }
    unit->attackTarget = line.back();
    unit->currentAttackType = Dreadback::ATTACK_SNIPE;
    std::vector<Entity*> struck;
    unit->weapon->unitHit.add(unit.get(), [&struck](Entity* target, Bullet*) { struck.push_back(target); });
    std::vector<bool> pushed(line.size(), false);
    unit->fireBullet(Dreadback::ATTACK_SNIPE);
    const auto shot = unit->weapon->currentBullet;
    ASSERT_TRUE(shot);
    int frames = 0;
    while (!shot->isDestroyed() && frames < 300) {
        frame();
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Each goblin is hit at a different moment and may have recovered by the time the shot
            // is gone, so the push is remembered for each of them frame by frame.
            pushed[i] = pushed[i] || line[i]->state->isCurrent(stateClass<HitState>());
        }
        ++frames;
    }
    // Passing through a goblin can take several frames, and each of those could count as a hit.
    // Three entries for three goblins, in the order of the line, show that none is struck twice.
    ASSERT_EQ(struck.size(), line.size()) << "each once";
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_EQ(struck[i], line[i].get());
        EXPECT_TRUE(pushed[i]) << i;
    }
    // A burst slug hurts but never pushes.
    auto slug = engine::make<Bullet>(unit, &viewOf<DreadbackMachineGunBullet>, 1);
    // Asked directly with the same numbers both times, so the kind of bullet is what makes the
    // difference. The sniper shot has already left the game, but the pointer kept above still
    // holds it.
    EXPECT_FALSE(line.front()->allowKnockback(1, 1, unit.get(), slug.get()));
    EXPECT_TRUE(line.front()->allowKnockback(1, 1, unit.get(), shot.get()));
}

TEST_F(GuestFollowersTest, SquidsworthsSwingHitsEveryoneInReachAndCostsHimEvenWhenItMisses) {
    auto squid = add<Squidsworth>(1, 1000, 400);
    squid->isSpawning = false;
    const double reach = squid->weapon->hitAreas.front()->width;
    const double cx = squid->body->midX();
    auto near = sturdyGoblin(0, 0);
    auto alsoNear = sturdyGoblin(0, 0);
    auto far = sturdyGoblin(0, 0);
    // Places a goblin so that the middle of his hit area, and not of his body, is dx px to the
    // side of Squidsworth's middle and level with it.
    const auto put = [&](Goblin& goblin, double dx) {
        const Body& area = *goblin.body->hitAreas.front();
        goblin.body->position(cx + dx - (area.midX() - goblin.body->x),
                              squid->body->midY() - (area.midY() - goblin.body->y));
    };
    put(*near, 0.5 * reach);
    put(*alsoNear, -0.5 * reach);
    // Just beyond the edge, so the test fails if the swing reaches even a little further than its
    // hit area is wide.
    put(*far, reach + 2);
    frame();
    const double before = squid->health->hits();
    squid->doSwingDamage();
    EXPECT_LT(near->health->hits(), STURDY);
    EXPECT_LT(alsoNear->health->hits(), STURDY) << "not only the attack target: everyone in reach";
    EXPECT_EQ(far->health->hits(), STURDY);
    EXPECT_TRUE(near->doKnockback);
    // The price is a share of his full health and not of what he has left. Out of 100 hits each
    // swing takes 35, whether it strikes three goblins or none.
    EXPECT_NEAR(before - squid->health->hits(), 0.35 * squid->health->maxHits(), 1e-9);

    // Everyone steps away: the swing still costs him.
    for (const auto& goblin : {near, alsoNear}) {
        put(*goblin, reach + 10);
    }
    const double missed = squid->health->hits();
    squid->doSwingDamage();
    EXPECT_NEAR(missed - squid->health->hits(), 0.35 * squid->health->maxHits(), 1e-9);
    EXPECT_FALSE(squid->isDead());
    // From 100 hits the swings leave 65, then 30, then nothing, since 30 is less than 35. No frame
    // runs between the three calls, so he has no chance to mend in between.
    squid->doSwingDamage();
    EXPECT_TRUE(squid->isDead()) << "the third swing from full health is his last";
}

TEST_F(GuestFollowersTest, WhatTheMalletKillsBurstsApartAndItsPushGrowsWithHisLevel) {
    for (int level : {1, 6}) {
        auto squid = add<Squidsworth>(level, 1000, 400);
        // The push doubles between the two levels tested, from 25 at level 1 to 50 at level 6.
        EXPECT_DOUBLE_EQ(squid->knockBackStrength(), level == 1 ? 25 : 50);
        auto goblin = add<Goblin>(1, squid->body->x + 20, squid->body->y);
        // So little health that the swing is sure to kill, whatever the damage drawn for this
        // unit. The flag for bursting apart is then read from a goblin that has really fallen to
        // the mallet.
        goblin->health->assignHits(0.01);
        frame();
        squid->doSwingDamage();
        EXPECT_TRUE(goblin->isDead()) << level;
        EXPECT_TRUE(goblin->explodeOnDeath) << level;
        squid->destroy();
        goblin->destroy();
        TownManager::enemies->clear();
        TownManager::followers->clear();
        // Lets the remains and the delayed calls of this pass run out before the next level
        // begins.
        run(2000);
    }
}

TEST_F(GuestFollowersTest, SquidsworthMendsATenthEveryTwoSecondsOnlyWhileHurt) {
    auto squid = add<Squidsworth>(1, 1000, 400);
    // Longer than the two second pause, so the time for the next mending has already passed while
    // he is unhurt. It must stay in the past, as otherwise a fresh wound would have to wait.
    run(2500);
    const double timer = squid->nextHealTime;
    EXPECT_LT(timer, Game::time) << "at full health the pause does not start again";
    const double full = squid->health->maxHits();
    squid->health->hit(0.5 * full);
    frame();
    // The wound leaves 0.5 of his health and the mending in the very next frame adds 0.1. One
    // second later it is still 0.6, and 2.2 seconds later, with the pause over, it is 0.7.
    EXPECT_NEAR(squid->health->hits(), 0.6 * full, 1e-9) << "a wound after a long calm is answered at once";
    run(1000);
    EXPECT_NEAR(squid->health->hits(), 0.6 * full, 1e-9);
    run(1200);
    EXPECT_NEAR(squid->health->hits(), 0.7 * full, 1e-9);
}

TEST_F(GuestFollowersTest, ASecondCallInMidSwingOnlyRestartsTheCooldownAndAFallEndsTheSwingForGood) {
    auto squid = add<Squidsworth>(1, 1000, 400);
    squid->isSpawning = false;
    frame();
    squid->attack();
    ASSERT_TRUE(in<SquidsworthSwingState>(*squid));
    // Moves the clock on within the swing, so that the second call sets a later attack time that
    // can be told apart from the first.
    run(200);
    const auto first = squid->weapon->lastAttackTime;
    squid->attack();
    EXPECT_TRUE(in<SquidsworthSwingState>(*squid)) << "the swing goes on";
    EXPECT_GT(squid->weapon->lastAttackTime, first);
    // The second call must not have started the swing afresh or left him stuck in it: after this
    // he is back in the follow state.
    run(1500);
    EXPECT_TRUE(in<FollowState>(*squid)) << "back to the party once the swing is done";

    // A fall in mid-swing: no blow lands from the ground, and the end of the fall does not stand him up again.
    auto goblin = sturdyGoblin(squid->body->x + 20, squid->body->y);
    squid->attack();
    // Stops early in the swing, before the blow has landed. The goblin stands within reach, so his
    // untouched health afterwards shows that the fall cancelled the blow.
    run(100);
    squid->die();
    run(1500);
    EXPECT_EQ(goblin->health->hits(), STURDY);
    // He may already have been removed or may still be lying there, and either is fine. What is
    // ruled out is that the swing's end puts him back into the follow state.
    EXPECT_TRUE(squid->isDestroyed() || in<DeadState>(*squid));
}

TEST_F(GuestFollowersTest, BothGuestsFallWithTheirShotsInFlightAndTheirCallsPending) {
    for (int level : {1, 6}) {
        auto goblin = sturdyGoblin(1150, 400);
        auto unit = gunner(level, 1000, 400);
        levelWith(*unit, *goblin, 1150, 0);
        unit->attackTarget = goblin;
        unit->currentAttackType = Dreadback::ATTACK_ROCKET;
        // Puts a rocket in the air first, then starts a burst by the clip and stops right after
        // its first slug. He therefore falls with shots flying and with the rest of the burst
        // still to come.
        unit->fireBullet(Dreadback::ATTACK_ROCKET);
        unit->currentAttackType = Dreadback::ATTACK_GUN;
        startAttack(*unit);
        run(Dreadback::BURST_SHOTS[0] + 30);
        auto squid = add<Squidsworth>(level, 1100, 400);
        // Squidsworth is entered in the party by hand, without the usual joining, so that he falls
        // as a member the hero knows of.
        hero->followers.push_back(squid);
        squid->attack();
        frame();
        unit->die();
        squid->die();
        frame();
        unit->destroy();
        squid->destroy();
        hero->followers.clear();
        // Nothing is expected here. The time lets every delayed call come due after both guests
        // have been destroyed and the party list emptied, and the test passes if none of them
        // fails on that.
        run(1500);
        // Clears what this pass left behind, craters, goblin and lists, so that level 6 starts on
        // an empty field.
        for (const auto& crater : craters()) {
            crater->destroy();
        }
        goblin->destroy();
        TownManager::enemies->clear();
        TownManager::followers->clear();
        frame();
    }
}

}  // namespace
}  // namespace game::test
