// The dwarf and the meat stack on the game's own art. The dwarf's hammer turns for home at its first hit, stuns the
// enemies it strikes and comes home charged when it struck any unit; a charged dwarf smashes the ground when an
// enemy steps close, calling its hammer back first, and the crater hurts everyone in it five hammer blows' worth.
// The meat stack bleeds after every blow, even a harmless one, hits harder and faster the more it is hurt, shows its
// near-death heads below two fifths of its health, is struck low on its body and speeds the hero while it bleeds.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/core/Experience.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "game/projectiles/Bullet.h"
#include "game/town/Powerup.h"
#include "game/units/FoesFixture.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/followers/Dwarf.h"
#include "game/units/followers/DwarfBulletView.h"
#include "game/units/followers/DwarfCrushState.h"
#include "game/units/followers/DwarfView.h"
#include "game/units/followers/FollowState.h"
#include "game/units/followers/HammerBullet.h"
#include "game/units/followers/VuzeDariv.h"
#include "game/units/followers/VuzeDarivBlood.h"
#include "game/units/followers/VuzeDarivView.h"
#include "game/units/followers/Zombomb.h"
#include "game/units/states/HitState.h"
#include "game/units/states/IdleState.h"
#include "game/units/states/StunState.h"
#include "hearth/Delay.h"
#include "spriter/SpriterClip.h"

namespace game::test {
namespace {

// Bounds the loops that wait on a hammer, so one that never comes home fails its test instead of
// hanging the run.
constexpr int FLIGHT_LIMIT = 600;  // frames
// Goblins start from this health, so a test reads the damage dealt as STURDY minus the hits left.
constexpr double STURDY = 1000;    // hits

// The helpers build units with spawning switched off and with a known health, and the tests then
// step the game frame by frame. Several checks need a frame to pass first, because heads, hand and
// fire rate follow a change only when the game next runs.
class DwarfVuzeDarivTest : public FoesFixture {
protected:
    void SetUp() override {
        FoesFixture::SetUp();
        // The party rests where it stands, so the tests throw; the dwarf still smashes and the meat still bleeds.
        hero->headsBeBanging = true;
        // Each test gets an empty list of its own, which TearDown drops again because the pointer
        // is static.
        TownManager::powerupList = std::make_shared<PowerupList>();
    }

    void TearDown() override {
        // The followers, the speed boost and the invincibility are changed by single tests. The
        // last two are static and would carry over into the next test, so they are put back before
        // the base fixture is torn down.
        hero->followers.clear();
        Player::speedBoost = 1;
        Player::setIsInvincible(false);
        TownManager::powerupList.reset();
        FoesFixture::TearDown();
    }

    /// A goblin that does not fall to a few blows and stands where it is put.
    std::shared_ptr<Goblin> sturdyGoblin(double x, double y) {
        auto goblin = add<Goblin>(1, x, y);
        goblin->isSpawning = false;
        goblin->health->assignHits(STURDY);
        goblin->props->walkSpeed = 0;
        goblin->props->runSpeed = 0;
        return goblin;
    }

    /// A sturdy goblin whose middle stands a little beside the unit's.
    std::shared_ptr<Goblin> goblinBeside(const BaseUnit& unit) {
        auto goblin = sturdyGoblin(0, 0);
        // The position is that of the body's corner, so half the goblin's size is taken off the
        // wanted middle. With the unit's middle at x 400 and a goblin 40 wide, the corner goes to
        // 390 and the goblin's middle to 410.
        goblin->body->position(unit.body->midX() + 10 - goblin->body->halfWidth,
                               unit.body->midY() - goblin->body->halfHeight);
        return goblin;
    }

    // A dwarf whose second weapon, the one that deals the smash, cannot roll a critical. The smash
    // test allows a spread of a tenth around the plain blow, and a critical would fall outside it.
    std::shared_ptr<Dwarf> restingDwarf(double x, double y) {
        auto dwarf = add<Dwarf>(1, x, y);
        dwarf->isSpawning = false;
        dwarf->weapon2->critChance = 0;
        dwarf->weapon2->critChancePerLevel = 0;
        return dwarf;
    }

    /// The hammer thrown at the target, or along `angle`; it must leave.
    static std::shared_ptr<HammerBullet> throwHammer(Dwarf& dwarf, const std::shared_ptr<Entity>& target,
                                                     double angle = engine::NaN) {
        // NaN stands for no angle given, since 0 is a real direction that some tests ask for. The
        // target is set first because the attack reads it from the dwarf.
        dwarf.attackTarget = target;
        dwarf.attack(true, angle);
        auto hammer = std::dynamic_pointer_cast<HammerBullet>(dwarf.weapon->currentBullet);
        // A fatal assertion is not possible in a function that returns a value, so a failure here
        // is recorded and the caller may receive null.
        EXPECT_TRUE(hammer);
        return hammer;
    }

    // Steps the game until the hammer is destroyed, which is how a catch shows. The fatal
    // assertion at the end leaves this helper only; the calling test runs on.
    void flyHome(const std::shared_ptr<HammerBullet>& hammer) {
        for (int frames = 0; !hammer->isDestroyed() && frames < FLIGHT_LIMIT; ++frames) {
            frame();
        }
        ASSERT_TRUE(hammer->isDestroyed()) << "the hammer came home";
    }

    // Collects the smash effects among the game's entities. The result shares ownership, so an
    // effect stays readable while the list is held.
    std::vector<std::shared_ptr<GroundSmashEffect>> craters() const {
        std::vector<std::shared_ptr<GroundSmashEffect>> found;
        for (const auto& entity : game->entities()) {
            if (auto smash = std::dynamic_pointer_cast<GroundSmashEffect>(entity)) {
                found.push_back(smash);
            }
        }
        return found;
    }

    int drops() const {
        int found = 0;
        for (const auto& entity : game->entities()) {
            // The whole conjunction is the condition of the conditional, so an entity adds 1 when
            // it is a drop and is not yet destroyed. A destroyed drop that is still listed counts
            // as 0.
            found += dynamic_cast<const VuzeDarivBlood*>(entity.get()) != nullptr && !entity->isDestroyed() ? 1 : 0;
        }
        return found;
    }

    /// A meat stack brought to that share of its health in one harmless step.
    std::shared_ptr<VuzeDariv> hurtMeat(double share, double x = 600, double y = 400) {
        // Health is emptied and then healed up to the share, so a share of 0.3 leaves three tenths
        // of the maximum. No blow is struck, and so no bleed starts. The heads catch up only after
        // a frame.
        auto meat = add<VuzeDariv>(1, x, y);
        meat->isSpawning = false;
        meat->health->setHits(0);
        meat->health->heal(meat->health->maxHits() * share);
        return meat;
    }

    // Textures are told apart by address, so the pointer serves for comparison only. A piece
    // without an image gives null.
    static const engine::Texture* pieceTexture(const BaseUnit& unit, const std::string& piece) {
        const engine::Image* image = unit.spriterView()->getImage(piece);
        return image != nullptr ? image->texture().get() : nullptr;
    }
};

// -- The dwarf.

TEST_F(DwarfVuzeDarivTest, WhatTheHammerMeetsDecidesTheStunAndTheCharge) {
    // One row for each thing the hammer can meet: a struck enemy is stunned, any struck unit
    // charges the dwarf, and a throw that meets nothing does neither.
    struct Case {
        const char* meets;
        bool stuns;
        bool charges;
    };
    for (const Case c :
         {Case{"an enemy", true, true}, Case{"a unit of the party", false, true}, Case{"nothing", false, false}}) {
        SCOPED_TRACE(c.meets);
        auto dwarf = restingDwarf(400, 400);
        // Read before the throw, as the reference for both the empty hand and the charged one.
        const engine::Texture* plainHand = pieceTexture(*dwarf, "crusher_handhammer");
        std::shared_ptr<BaseUnit> struck;
        // The name is turned into a string because comparing two char pointers would compare
        // addresses, not text.
        if (std::string(c.meets) == "an enemy") {
            struck = sturdyGoblin(dwarf->body->midX() + 150, dwarf->body->y);
        } else if (std::string(c.meets) == "a unit of the party") {
            auto zombomb = place(engine::make<Zombomb>(), dwarf->body->midX() + 150, dwarf->body->y);
            zombomb->health->assignHits(STURDY);
            zombomb->isSpawning = false;
            // The dwarf's targets are swapped for a list holding just the zombomb, so that the
            // hammer can strike a unit of its own party.
            dwarf->targets = std::make_shared<EntityList>(EntityList{zombomb});
            struck = zombomb;
        }
        // With nothing to meet it is thrown to the left, away from everyone.
        auto aim = struck ? struck : sturdyGoblin(1800, 400);
        // A hammer with something to meet gets no angle and flies at the target. Without one,
        // angle 0 overrides the far goblin, which is still passed as the target.
        auto hammer = throwHammer(*dwarf, aim, struck ? engine::NaN : 0);
        ASSERT_TRUE(hammer);
        EXPECT_TRUE(dwarf->waitingForHammer);
        EXPECT_NE(dwarf->spriterView()->getImage("crusher_handhammer"), nullptr);
        frame();
        EXPECT_NE(pieceTexture(*dwarf, "crusher_handhammer"), plainHand) << "the hand is empty while it flies";
        flyHome(hammer);
        EXPECT_FALSE(dwarf->waitingForHammer);
        EXPECT_EQ(dwarf->smashEnabled(), c.charges);
        if (struck) {
            EXPECT_EQ(struck->state->isCurrent(stateClass<StunState>()), c.stuns);
            // A stunned unit carries the dwarf's own stun time; one that was merely struck keeps
            // the default of every unit.
            EXPECT_EQ(struck->stunDuration, c.stuns ? Dwarf::STUN_TIME : BaseUnit::STUN_DURATION);
        }
        frame();
        // Both sides are truth values: the hand must show the plain hammer exactly when there is
        // no charge. After an empty throw it is plain again; after a hit it differs.
        EXPECT_EQ(pieceTexture(*dwarf, "crusher_handhammer") == plainHand, !c.charges)
            << "the hand holds the charged hammer while the charge holds";
        if (dwarf->targets != TownManager::enemies) {
            dwarf->targets = TownManager::enemies;
        }
        // The cases share one game, so the units are cleared away before the next case puts its
        // own in the same places. Aim and struck are the same unit except when nothing is met,
        // where struck is null.
        for (const auto& unit : {std::static_pointer_cast<BaseUnit>(dwarf), aim, struck}) {
            if (unit) {
                unit->destroy();
            }
        }
        frame();
    }
}

TEST_F(DwarfVuzeDarivTest, TheCooldownIsHeldWhileTheHammerFliesAndRunsFromTheCatch) {
    auto dwarf = restingDwarf(400, 400);
    auto goblin = sturdyGoblin(1800, 400);
    // A cooldown far shorter than a throw that flies its whole way.
    dwarf->weaponCooldown = 100;
    auto hammer = throwHammer(*dwarf, goblin, 0);
    const double thrown = Game::time;
    bool ready = false;
    // The readiness is gathered over every frame, the one of the catch included, so a single ready
    // moment during the flight is enough to fail.
    for (int frames = 0; !hammer->isDestroyed() && frames < FLIGHT_LIMIT; ++frames) {
        frame();
        ready = ready || dwarf->weapon->canAttack();
    }
    ASSERT_TRUE(hammer->isDestroyed());
    // Without this the check below would prove little: a flight shorter than the cooldown would
    // find the weapon unready anyway.
    ASSERT_GT(Game::time - thrown, 4 * dwarf->weapon->cooldownTime());
    EXPECT_FALSE(ready) << "no second hammer while the first is out";
    const double caught = Game::time;
    while (!dwarf->weapon->canAttack()) {
        frame();
    }
    // The clock moves in whole frames, so the measured wait may fall a little short of the
    // cooldown; 20 ms covers that.
    EXPECT_GE(Game::time - caught, dwarf->weapon->cooldownTime() - 20) << "a whole cooldown from the catch";
}

TEST_F(DwarfVuzeDarivTest, TheFirstHitTurnsTheHammerWhichSparesThatFoeAndStrikesOneMetOnTheWayBack) {
    auto dwarf = restingDwarf(300, 400);
    auto first = sturdyGoblin(dwarf->body->midX() + 150, dwarf->body->y);
    auto later = sturdyGoblin(0, 0);
    // Kept out of collisions until the hammer has turned, so that a strike on it can only come
    // from the way back.
    later->skipCollision = true;
    std::map<Entity*, int> strikes;
    // Counts strikes per unit. Looking up a unit that was not struck adds it with 0, which lets
    // the loop below read the count before the first hit.
    dwarf->weapon->unitHit.add(dwarf.get(), [&strikes](Entity* struck, Bullet*) { ++strikes[struck]; });
    auto hammer = throwHammer(*dwarf, first);
    for (int frames = 0; strikes[first.get()] == 0 && frames < FLIGHT_LIMIT; ++frames) {
        frame();
    }
    ASSERT_EQ(strikes[first.get()], 1);
    EXPECT_TRUE(hammer->isReturning) << "it turns at once";
    // A second foe steps in where the hammer is, on its way back.
    later->body->position(hammer->body->midX() - later->body->halfWidth,
                          hammer->body->midY() - later->body->halfHeight);
    // Switched on only once the goblin stands centred on the hammer, so the next frame finds the
    // two overlapping.
    later->skipCollision = false;
    flyHome(hammer);
    EXPECT_EQ(strikes[first.get()], 1) << "the foe that turned it is not struck again";
    EXPECT_EQ(strikes[later.get()], 1);
}

TEST_F(DwarfVuzeDarivTest, AChargedDwarfCallsItsHammerBackAndSmashesAFoeThatStepsClose) {
    auto dwarf = restingDwarf(400, 400);
    auto far = sturdyGoblin(1700, 400);
    auto hammer = throwHammer(*dwarf, far);
    // The charge is given by hand while the hammer is still out, which brings together the two
    // things the call-back needs.
    dwarf->setSmashEnabled(true);
    frame();
    // The hammer must still be flying here, or its end below could be a plain catch rather than
    // the call-back.
    ASSERT_FALSE(hammer->isDestroyed());
    EXPECT_FALSE(in<DwarfCrushState>(*dwarf)) << "no foe is close";

    // One foe at its side, one a crater's width away.
    auto close = goblinBeside(*dwarf);
    auto outside = sturdyGoblin(dwarf->body->midX() + 500, dwarf->body->y);
    std::map<Entity*, int> blows;
    dwarf->weapon2->unitHit.add(dwarf.get(), [&blows](Entity* struck, Bullet*) { ++blows[struck]; });
    // A single frame has to do it all: drop the hammer, clear the waiting, enter the crush and
    // turn the target from the far goblin to the close one.
    frame();
    EXPECT_TRUE(hammer->isDestroyed()) << "the hammer in the air vanishes";
    EXPECT_FALSE(dwarf->waitingForHammer) << "and counts as caught";
    EXPECT_TRUE(in<DwarfCrushState>(*dwarf));
    EXPECT_EQ(dwarf->attackTarget, close);
    EXPECT_TRUE(craters().empty()) << "the hammer lands later";

    // The crater appears at the impact time, not when the state begins; the extra 50 carries the
    // run past that moment.
    run(DwarfCrushState::IMPACT_TIME + 50);
    ASSERT_EQ(craters().size(), 1U);
    // The size is a whole number and the cast drops the fraction, so a product of 150.7 gives 150.
    EXPECT_EQ(craters().front()->size(), static_cast<int>(Dwarf::CRATER_SIZE * Game::unitSize()));
    EXPECT_FALSE(dwarf->smashEnabled()) << "the smash spends the charge";
    EXPECT_EQ(blows[close.get()], 1);
    EXPECT_EQ(blows[outside.get()], 0);
    // The smash scales the thrown hammer's damage, less what the foe's defence takes. With a
    // factor of 5, a hammer damage of 10 and a defence of 0.2 the blow is 40, and any loss from 36
    // to 44 passes.
    const double blow = Dwarf::SMASH_DAMAGE * dwarf->weapon->physicalDamage * (1 - close->props->physicalDefence);
    EXPECT_GE(STURDY - close->health->hits(), 0.9 * blow - 1e-9);
    EXPECT_LE(STURDY - close->health->hits(), 1.1 * blow + 1e-9);
    EXPECT_FALSE(close->state->isCurrent(stateClass<HitState>())) << "nothing of the dwarf knocks back";
    EXPECT_DOUBLE_EQ(outside->health->hits(), STURDY);

    run(1000);
    EXPECT_FALSE(in<DwarfCrushState>(*dwarf)) << "the swing over, it goes back to what it did";
    EXPECT_FALSE(dwarf->state->locked());
}

TEST_F(DwarfVuzeDarivTest, ASmashWhoseFoeHasGoneStrikesAtTheDwarfsOwnFeet) {
    auto dwarf = restingDwarf(400, 400);
    dwarf->setSmashEnabled(true);
    auto close = goblinBeside(*dwarf);
    frame();
    ASSERT_TRUE(in<DwarfCrushState>(*dwarf)) << "also while the party rests";
    // The foe goes after the swing has begun and before it lands, so the impact finds no target
    // and has to fall back on the dwarf's own place.
    close->destroy();
    run(DwarfCrushState::IMPACT_TIME + 50);
    ASSERT_EQ(craters().size(), 1U);
    const Body& own = *dwarf->body;
    // The fallback point is the middle of the body across and four fifths of the way down. A body
    // 40 wide and 50 high at (400, 300) gives (420, 340).
    EXPECT_DOUBLE_EQ(craters().front()->center().x, own.calculatedX() + 0.5 * own.width);
    EXPECT_DOUBLE_EQ(craters().front()->center().y, own.calculatedY() + 0.8 * own.height);
}

// -- The meat stack.

TEST_F(DwarfVuzeDarivTest, EveryBlowStartsABleedAndAHarmlessOneDealsNothing) {
    auto meat = hurtMeat(1);
    EXPECT_FALSE(meat->isBleeding());
    // The return value tells of damage done, not of the bleed: a blow of 0 gives false and still
    // starts one.
    EXPECT_FALSE(meat->hitUnit(0));
    EXPECT_TRUE(meat->isBleeding());
    EXPECT_DOUBLE_EQ(meat->stopBleedTime, Game::time + 4000) << "on a strong desktop";
    EXPECT_DOUBLE_EQ(meat->health->hits(), meat->health->maxHits());

    auto other = hurtMeat(1, 900);
    // A second stack is needed because the first already bleeds. The flag sits on the player
    // class, yet it shields this follower too.
    Player::setIsInvincible(true);
    EXPECT_FALSE(other->hitUnit(3));
    EXPECT_TRUE(other->isBleeding()) << "a refused blow still bleeds it";
    EXPECT_DOUBLE_EQ(other->health->hits(), other->health->maxHits());
}

TEST_F(DwarfVuzeDarivTest, TheMoreHurtTheHarderAndFasterItWeepsAndTheBiggerItsTears) {
    struct Case {
        double share;
        double extra;     // damage on top of the level's
        double factor;    // on the whole
        double fireRate;  // the weapon's second boost
        bool hurtHeads;
        double tearScale;  // of the world scale
    };
    // The extra damage is the share of health lost, 1 minus the share left: 0.1 left adds 0.9. The
    // factor touches only the last row, where a level damage of 2 gives (2 + 0.97) * 1.25 =
    // 3.7125. The rows at 0.5 and 0.1 lie on either side of the two fifths where the heads change.
    for (const Case c : {Case{1, 0, 1, 1, false, 2}, Case{0.5, 0.5, 1, 1, false, 2.25}, Case{0.1, 0.9, 1, 2, true, 2.5},
                         Case{0.03, 0.97, 1.25, 3, true, 3}}) {
        SCOPED_TRACE(c.share);
        auto meat = hurtMeat(c.share);
        // The fire rate follows the heads, which change at the end of a frame.
        frame();
        frame();
        EXPECT_NEAR(meat->weapon->physicalDamage, (meat->props->damage() + c.extra) * c.factor, 1e-9);
        EXPECT_DOUBLE_EQ(meat->weapon->cooldownBoost2, c.fireRate);
        EXPECT_EQ(meat->isDamaged(), c.hurtHeads);
        auto goblin = sturdyGoblin(1500, 400);
        meat->attackTarget = goblin;
        meat->attack(true);
        ASSERT_TRUE(meat->weapon->currentBullet);
        EXPECT_NEAR(meat->weapon->currentBullet->view->scale(), c.tearScale * Game::scale, 1e-9);
        // The tear and both units go before the next row, so that each row starts with a fresh
        // stack and no shot in the air.
        meat->weapon->currentBullet->destroyAndPool();
        meat->destroy();
        goblin->destroy();
        frame();
    }
}

TEST_F(DwarfVuzeDarivTest, TheHeadsChangeOnlyAcrossTwoFifthsOfItsHealth) {
    auto meat = hurtMeat(0.3);
    const engine::Texture* plainHead = nullptr;
    {
        // The plain head is read from a second stack at full health, since the first is already
        // below the threshold.
        auto fresh = hurtMeat(1, 1200);
        plainHead = pieceTexture(*fresh, "Vuzedariv_qtrhead");
        fresh->destroy();
    }
    frame();
    ASSERT_TRUE(meat->isDamaged());
    EXPECT_NE(pieceTexture(*meat, "Vuzedariv_qtrhead"), plainHead);
    meat->health->setHits(0);
    // Health passes through 0 on its way to the exact threshold, but no frame runs between the two
    // calls, so the heads are not judged at 0.
    meat->health->heal(meat->health->maxHits() * VuzeDariv::DAMAGE_THRESHOLD_SHARE);
    frame();
    EXPECT_TRUE(meat->isDamaged()) << "exactly two fifths keeps the heads it has";

    // Healed past it, the heads come back, and once no bleed runs no more drops fall.
    meat->heal(meat->health->maxHits());
    frame();
    EXPECT_FALSE(meat->isDamaged());
    EXPECT_EQ(pieceTexture(*meat, "Vuzedariv_qtrhead"), plainHead);
    run(500);
    const int lying = drops();
    // The count may shrink as older drops fade, so the check allows fewer drops and forbids just a
    // rise.
    run(200);
    EXPECT_LE(drops(), lying) << "drops stop unless it bleeds";

    meat->health->setHits(0);
    EXPECT_FALSE(meat->isCritical()) << "at no health it is not near death";
}

TEST_F(DwarfVuzeDarivTest, BadlyHurtItsHeadsBlinkWhileItWailsOutATear) {
    auto meat = hurtMeat(0.2);
    frame();
    ASSERT_TRUE(meat->isDamaged());
    const engine::Texture* hurtHead = pieceTexture(*meat, "Vuzedariv_qtrhead");
    meat->changeState<IdleState>();
    meat->unitView->playAnimation("attack", 1, false, 0, true);
    // This has to be a reference: the loops wait for the position to advance as frames run, and a
    // copy would stand still.
    const spriter::ClipPlayback& clip = meat->spriterView()->playback();
    while (clip.position <= VuzeDarivView::BLINK_START + 50) {
        frame();
    }
    EXPECT_NE(pieceTexture(*meat, "Vuzedariv_qtrhead"), hurtHead) << "the eyes shut as it wails";
    // The clip may end before the position gets past the blink, so the loop also stops when it no
    // longer plays.
    while (clip.position <= VuzeDarivView::BLINK_END + 20 && clip.isPlaying()) {
        frame();
    }
    frame();
    EXPECT_EQ(pieceTexture(*meat, "Vuzedariv_qtrhead"), hurtHead) << "and open again";
}

TEST_F(DwarfVuzeDarivTest, ABleedDropsBloodUntilTheFirstDropAfterItsEndTheLastOnesSmall) {
    auto meat = hurtMeat(1);
    meat->hitUnit(0);
    run(1000);
    EXPECT_GT(drops(), 3) << "a drop about every tenth of a second";
    std::vector<double> lifetimes;
    // The bound is on the game clock itself, not on the time since the blow. It lies well past the
    // 4000 a bleed lasts and ends the loop if the bleed does not stop.
    while (meat->isBleeding() && Game::time < 10000) {
        frame();
    }
    EXPECT_FALSE(meat->isBleeding());
    EXPECT_GT(Game::time, meat->stopBleedTime);
    // The end is noticed when a drop falls, not at the stop time itself, so the bleed overruns by
    // up to about one interval; two are allowed.
    EXPECT_LT(Game::time, meat->stopBleedTime + 2 * meat->BLEED_INTERVAL) << "it ends at the next drop";
    for (const auto& entity : game->entities()) {
        if (const auto* drop = dynamic_cast<const VuzeDarivBlood*>(entity.get())) {
            // Picks the drops of the last 400 before the end. With a stop time of 4100, those that
            // began after 3700 must have half the usual lifetime.
            if (drop->startTime > meat->stopBleedTime - 400) {
                EXPECT_DOUBLE_EQ(drop->lifetime, VuzeDarivBlood::LIFETIME / 2) << "the last drops are small";
            }
        }
    }
    run(VuzeDarivBlood::LIFETIME + 1500);
    EXPECT_EQ(drops(), 0) << "drops fade away";
}

TEST_F(DwarfVuzeDarivTest, ANewRankStartsABleedAndHealsNothing) {
    auto meat = hurtMeat(0.5);
    const double hits = meat->health->hits();
    // Half health leaves room to heal, so a rank that restored any would show in the hits below.
    meat->experience->setLevel(2);
    EXPECT_TRUE(meat->isBleeding());
    EXPECT_DOUBLE_EQ(meat->health->hits(), hits);
}

TEST_F(DwarfVuzeDarivTest, BlowsAreTestedAgainstTheLowerPartOfItsBody) {
    auto meat = hurtMeat(1);
    frame();
    const Body& own = *meat->body;
    auto probe = sturdyGoblin(0, 0);
    probe->body->setSize(10, 0.2 * own.height);
    // The probe is a fifth of the stack's height. On a stack 100 high it covers 0 to 20 here and
    // misses; in the second place it covers 105 to 125 and is struck, so the tested area reaches
    // past the feet.
    probe->body->position(own.midX() - 5, own.y);
    EXPECT_FALSE(probe->body->testCollision(*meat)) << "its top is out of reach";
    probe->body->position(own.midX() - 5, own.y + own.height + 0.05 * own.height);
    EXPECT_TRUE(probe->body->testCollision(*meat)) << "just below its feet is struck";
}

TEST_F(DwarfVuzeDarivTest, TheFirstMeatStackInThePartyThatBleedsOrIsHurtSetsTheHerosPace) {
    // One stack is hurt without bleeding, one bleeds at full health and one is neither, so each
    // cause of a boost is seen apart from the other.
    auto hurt = hurtMeat(0.2);
    auto bleeding = hurtMeat(1, 900);
    auto whole = hurtMeat(1, 1200);
    bleeding->hitUnit(0);
    frame();
    ASSERT_TRUE(hurt->isDamaged());
    game->addEntity(hero);
    struct Case {
        std::vector<std::shared_ptr<BaseUnit>> party;
        double pace;
    };
    // The order of the party decides, not the strongest boost: with the hurt stack ahead of the
    // bleeding one the hero gets the small boost, and with the bleeding one ahead it gets the full
    // one. The parties differ in size, so the size printed on failure names the case.
    for (const Case& c : {Case{{whole}, 1}, Case{{hurt, bleeding}, VuzeDariv::smallSpeedBoostAmount},
                          Case{{bleeding, hurt, whole}, VuzeDariv::speedBoostAmount}}) {
        hero->followers = c.party;
        frame();
        EXPECT_DOUBLE_EQ(Player::speedBoost, c.pace) << c.party.size();
    }
}

// -- Both.

TEST_F(DwarfVuzeDarivTest, EachKindFallsWithItsShotsInFlightAndItsCallsPending) {
    auto goblin = sturdyGoblin(1500, 400);
    auto thrower = restingDwarf(300, 400);
    auto hammer = throwHammer(*thrower, goblin);
    auto smasher = restingDwarf(700, 600);
    smasher->setSmashEnabled(true);
    goblinBeside(*smasher);
    auto meat = hurtMeat(0.3, 500, 200);
    meat->attackTarget = goblin;
    meat->attack(true);
    meat->hitUnit(0);
    // Long enough for the smasher to begin its swing and for blood to fall, and short enough that
    // the hammer is still out, as the checks below confirm.
    run(300);
    ASSERT_FALSE(hammer->isDestroyed());
    ASSERT_TRUE(in<DwarfCrushState>(*smasher));
    EXPECT_GT(drops(), 0);
    thrower->die();
    smasher->die();
    meat->die();
    // Leaves ample time for anything still pending at the deaths to run, such as the impact of the
    // smash or the next drop, with the units already fallen.
    run(3000);
    EXPECT_TRUE(hammer->isDestroyed());
    EXPECT_TRUE(craters().empty()) << "a fallen dwarf smashes nothing";
}

}  // namespace
}  // namespace game::test
