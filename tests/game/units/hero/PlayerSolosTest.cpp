// The hero's solos: their order, the chain of long solos, slow motion and zoom, the power boosts, the stun, the
// end of a solo and of a match in mid-solo, and the victory that no solo may break.

#include <gtest/gtest.h>

#include <string>

#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/Physics.h"
#include "game/model/PowerSolo.h"
#include "game/model/UnitTypes.h"
#include "game/units/hero/HeroFixture.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerVictoryState.h"
#include "game/units/hero/PlayerView.h"
#include "game/units/states/IdleState.h"
#include "game/units/states/StunState.h"
#include "spriter/SpriterClip.h"

namespace game::test {
namespace {

// Drives the hero through its solos and checks the state they share with the rest of the match:
// the slow factor, the camera's scale, the kill combo and the static boosts. The tests mostly do
// not wait for a solo's clip; they dispatch the view's end signal themselves and then run a few
// frames for whatever the hero has put on a timer. The stun is the exception, as its stages hang
// on the clip's position. Two counters record how often the hero reports a start and a completion,
// which tells a chained solo from a new one.
class PlayerSolosTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        if (hero) {
            hero->soloStarted.add(owner.get(), [this] { ++started; });
            hero->soloCompleted.add(owner.get(), [this] { ++completed; });
        }
    }
    /// The view reports the end of the solo animation playing now.
    void finishSoloAnimation() { hero->playerView->soloCompleted.dispatch(); }
    /// Summons one follower the way the director does.
    void summon() {
        // The hero's list of completion listeners is empty once a solo has ended, so the counter
        // is added again for the next one. While a solo runs the listener is still there, and
        // adding a second would count one completion twice.
        if (!hero->soloCompleted.size()) {
            hero->soloCompleted.add(owner.get(), [this] { ++completed; });
        }
        hero->startSummonSolo();
    }

    /// Frames until the hero's clip has passed `ms`; a solo's clip runs on for longer.
    void runClipTo(double ms) {
        const auto& playback = hero->playerView->spriter->playback();
        // The frame limit keeps a stalled clip from hanging the test; the assertion after the loop
        // then reports it.
        for (int i = 0; i < 1000 && playback.position < ms; ++i) {
            frame();
        }
        ASSERT_GE(playback.position, ms);
    }

    int started = 0;
    int completed = 0;
};

// Each summon here is finished before the next, so nothing is queued and each counts as a start.
// The number after the slash runs 2, 3, 4, 5, 1 and back to 2, while the animation names repeat
// within that round.
TEST_F(PlayerSolosTest, ShortSolosTakeTurnsFromTheSecondAndLongOnesAlternate) {
    std::string played;
    for (int i = 0; i < 6; ++i) {
        summon();
        played += hero->playerView->currentAnimation() + "/" + std::to_string(hero->lastSolo) + " ";
        finishSoloAnimation();
    }
    EXPECT_EQ(played, "solo2/2 solo/3 solo3/4 solo/5 solo/1 solo2/2 ");
    EXPECT_EQ(started, 6);

    // The first of these two starts a short solo and the second, coming while it plays, queues the
    // long one.
    summon();
    summon();
    EXPECT_EQ(hero->nextSolo, Sounds::SOLO_LONG_1);
    finishSoloAnimation();
    // The queued solo starts from a short timer, not inside the end signal, so frames must pass
    // before another summon can queue behind it.
    run(20);
    summon();
    EXPECT_EQ(hero->nextSolo, Sounds::SOLO_LONG_2);
}

TEST_F(PlayerSolosTest, SummonsDuringASoloChainOneLongSoloAndCompleteOnceAtTheEnd) {
    summon();
    EXPECT_TRUE(hero->isSoloing());
    EXPECT_EQ(Game::slowFactor, 0.1);
    EXPECT_EQ(Camera::targetScale(), 1.5);
    EXPECT_TRUE(hero->playerView->isSoloing());
    summon();
    summon();
    EXPECT_EQ(hero->nextSolo, Sounds::SOLO_LONG_1) << "a third summon queues nothing more";
    EXPECT_EQ(started, 1);

    // Ending the short solo with one queued leaves the hero soloing and reports no completion; the
    // long solo then clears the queue and moves the zoom from 1.5 to 1.8.
    finishSoloAnimation();
    EXPECT_EQ(completed, 0) << "the chain goes on";
    EXPECT_TRUE(hero->isSoloing());
    run(20);
    EXPECT_TRUE(hero->nextSolo.empty());
    EXPECT_DOUBLE_EQ(Camera::targetScale(), 1.8);
    EXPECT_EQ(hero->playerView->currentAnimation(), "solo3");
    EXPECT_EQ(started, 1) << "a chained solo is not a new start";

    finishSoloAnimation();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_EQ(Game::slowFactor, 1);
    EXPECT_EQ(Camera::targetScale(), Camera::baseScale());
    EXPECT_TRUE(isIn<IdleState>());
    EXPECT_EQ(hero->soloCompleted.size(), 0U) << "the director's wait ends with the solo";
}

TEST_F(PlayerSolosTest, EndingASoloDropsTheQueuedSoloItsListenerAndItsTimer) {
    summon();
    summon();
    finishSoloAnimation();  // the long solo is due 1 ms later
    // This falls in the gap between two solos, when the short one is over and the long one exists
    // only as a timer. The 50 ms that follow would let a timer left behind start it.
    hero->endSolo();
    run(50);
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_TRUE(hero->nextSolo.empty());
    EXPECT_EQ(Camera::targetScale(), Camera::baseScale());
    EXPECT_EQ(Game::slowFactor, 1);

    // A new solo is not ended by the old one's listener, and its own end comes once.
    summon();
    EXPECT_TRUE(hero->isSoloing());
    // A listener left over from the ended solo would make this more than two, and one end signal
    // would then be handled more than once.
    EXPECT_EQ(hero->playerView->soloCompleted.size(), 2U) << "the hero's two listeners, once each";
    summon();
    hero->endSolo();
    // The end signal arrives after the solo was ended by hand and must neither revive the queued
    // solo nor slow the match again.
    finishSoloAnimation();
    run(50);
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_EQ(Game::slowFactor, 1);
}

TEST_F(PlayerSolosTest, ASoloShieldsTheHeroAndTheWorldSlowsButNotItsClip) {
    // Hits are refused during the first two seconds of a match, so without this wait the refusal
    // below would prove nothing about the solo.
    runGameTime(2000);
    summon();
    EXPECT_FALSE(hero->hitUnit(1));
    const double before = hero->playerView->spriter->playback().position;
    const double gameBefore = Game::time;
    // One frame is measured on two clocks: match time is scaled by the slow factor of 0.1, while
    // the clip's position moves on unscaled.
    frame();
    EXPECT_LT(Game::time - gameBefore, 2.0) << "a tenth of the frame";
    EXPECT_GT(hero->playerView->spriter->playback().position - before, 10.0) << "the hero plays at full pace";
}

TEST_F(PlayerSolosTest, APowerSoloBoostsTheDefenceUntilItEndsAndBlocksAnother) {
    hero->defenceBuffValue = 0.35;
    ASSERT_TRUE(hero->canPowerSolo());
    // A power solo has two phases, the solo itself and then the boost. It counts as power soloing
    // through both, which blocks a second power solo but leaves summons allowed.
    hero->startPowerSolo(PowerSoloType::DEFENCE);
    EXPECT_TRUE(hero->isPowerSoloing());
    EXPECT_FALSE(hero->canPowerSolo());
    EXPECT_TRUE(hero->canSummonSolo());
    EXPECT_EQ(hero->playerView->soloColor(), PlayerView::SOLO_PURPLE);
    frame();
    EXPECT_EQ(Player::defenceBoost, 1) << "not while the solo plays";
    finishSoloAnimation();
    frame();
    // The boost takes the hero's buff value as it is, so 0.35 replaces the neutral 1.
    EXPECT_EQ(Player::defenceBoost, 0.35);
    EXPECT_FALSE(hero->canPowerSolo()) << "the boost still runs";
    EXPECT_TRUE(hero->playerView->soloEmitter->isEmitting());

    // A summon during the boost plays; the boost's sparkles come back at its end.
    summon();
    finishSoloAnimation();
    EXPECT_TRUE(hero->isPowerSoloing());
    // The summon used the same emitter, so its end has to restore the boost's own setting, twice
    // the base size.
    EXPECT_DOUBLE_EQ(hero->playerView->soloEmitter->config().startSize, 2 * hero->playerView->soloEmitterSize);

    hero->endPowerSolo();
    frame();
    EXPECT_EQ(Player::defenceBoost, 1);
    EXPECT_TRUE(hero->canPowerSolo());
    EXPECT_EQ(hero->playerView->soloColor(), "");
}

TEST_F(PlayerSolosTest, TheStunSoloWindsUpOnTheClipAndStrikesAtItsMark) {
    GameModel::setKillCombo(5);
    hero->startStunSolo();
    EXPECT_TRUE(hero->isStunSoloing());
    EXPECT_FALSE(hero->canSummonSolo());
    EXPECT_FALSE(hero->canPowerSolo());
    EXPECT_EQ(Camera::targetScale(), 2);
    // Held by reference, so the later checks read the live speed and not a copy from the start.
    auto& playback = hero->playerView->spriter->playback();
    EXPECT_EQ(playback.playbackSpeed, 2);
    runClipTo(1500);
    EXPECT_EQ(playback.playbackSpeed, 0.3);
    runClipTo(1811);
    EXPECT_EQ(playback.playbackSpeed, 1);
    EXPECT_EQ(GameModel::killCombo(), 5);
    runClipTo(1960);
    EXPECT_EQ(GameModel::killCombo(), 0) << "the stun has struck";
    EXPECT_EQ(Camera::targetScale(), Camera::baseScale());
    EXPECT_NE(sounds.find("mortarExplode"), std::string::npos);
}

TEST_F(PlayerSolosTest, TheStunReelsTheEnemiesNearTheHeroAndThrowsThemOff) {
    auto enemy = [this](double dx, double dy) {
        auto unit = engine::make<BaseUnit>(UnitTypes::ENEMY);
        unit->body->x = hero->body->midX() + dx;
        unit->body->y = hero->body->midY() + dy;
        unit->isSpawning = false;
        game->addEntity(unit);
        return unit;
    };
    auto right = enemy(2 * UNIT, 0);
    auto below = enemy(0, 2 * UNIT);
    // The reach follows the stage's size: this one stands 0.6 * 1280 + 100 = 868 px to the side,
    // the next 0.5 * 720 + 100 = 460 px below, and both stay unstunned.
    auto farRight = enemy(0.6 * STAGE_WIDTH + UNIT, 0);
    auto farBelow = enemy(0, 0.5 * STAGE_HEIGHT + UNIT);
    auto part = enemy(UNIT, 0);
    // Having an owner is what spares this one; at 100 px it is nearer to the hero than the two
    // that are stunned.
    part->owner = enemy(-20 * UNIT, 0);
    auto stunned = [](const std::shared_ptr<BaseUnit>& unit) {
        return dynamic_cast<StunState*>(unit->state->currentState().get()) != nullptr;
    };

    // Survival throws each one away from the hero.
    hero->activateStunSolo();
    EXPECT_TRUE(stunned(right));
    EXPECT_TRUE(stunned(below));
    EXPECT_FALSE(stunned(farRight));
    EXPECT_FALSE(stunned(farBelow));
    EXPECT_FALSE(stunned(part)) << "a boss's part is left alone";
    EXPECT_GT(right->physics->vx, 0);
    EXPECT_NEAR(right->physics->vy, 0, 1e-9);
    EXPECT_GT(below->physics->vy, 0);

    // Elsewhere everyone reels to the right.
    Game::mode = "normal";
    // Clears the downward throw of the first stun, so the velocity read below comes from the
    // second alone.
    below->physics->reset();
    hero->activateStunSolo();
    EXPECT_EQ(below->physics->vx, 0.5 * UNIT);
    EXPECT_EQ(below->physics->vy, 0);
}

TEST_F(PlayerSolosTest, AStunEndedEarlyNeverStrikes) {
    GameModel::setKillCombo(5);
    hero->startStunSolo();
    run(100);
    hero->endSolo();
    // Ending the solo drops the combo even though nothing struck. It is set to 5 again below so
    // that a late strike would show as a second drop.
    EXPECT_EQ(GameModel::killCombo(), 0);
    GameModel::setKillCombo(5);
    run(3000);
    EXPECT_EQ(GameModel::killCombo(), 5);
    EXPECT_EQ(sounds.find("mortarExplode"), std::string::npos);
}

TEST_F(PlayerSolosTest, TheVictoryEndsARunningSoloRefusesNewOnesAndWinsFiveSecondsAfterTheHeadBang) {
    int won = 0;
    game->won.add(owner.get(), [&won] { ++won; });
    summon();
    summon();
    finishSoloAnimation();  // a long solo waits

    // The change of state ends the running solo from within. A solo's normal end puts the hero in
    // the idle state, which here would undo the victory just entered.
    hero->changeState<PlayerVictoryState>();
    EXPECT_TRUE(isIn<PlayerVictoryState>()) << "the solo's end does not idle the hero out of the victory";
    EXPECT_TRUE(hero->isVictorious);
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_EQ(Game::slowFactor, 1);

    EXPECT_FALSE(hero->canSummonSolo());
    EXPECT_FALSE(hero->canPowerSolo());
    // Called without asking first, since the start methods themselves must refuse and not rely on
    // their callers to check.
    summon();
    hero->startPowerSolo(PowerSoloType::SPEED);
    hero->startStunSolo();
    run(50);
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_FALSE(hero->isPowerSoloing());
    EXPECT_TRUE(isIn<PlayerVictoryState>());

    // Without a fallen boss to walk to, the hero head-bangs where it stands.
    frame();
    EXPECT_TRUE(hero->headsBeBanging);
    EXPECT_EQ(hero->playerView->currentAnimation(), "victory");
    // The head-bang may have begun during the 50 ms above, so the loop stops 100 ms short of five
    // seconds to leave room for that. The further 500 ms then cross the mark, and the win must be
    // told exactly once.
    const double bangAt = Game::time;
    while (Game::time < bangAt + 4900) {
        frame();
    }
    EXPECT_EQ(won, 0);
    runGameTime(500);
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(isIn<PlayerVictoryState>());
}

TEST_F(PlayerSolosTest, TheVictoryWalksToTheFallenBossFirst) {
    auto boss = engine::make<BaseUnit>(UnitTypes::PET);
    boss->body->x = hero->body->midX() + 3 * UNIT;
    boss->body->y = hero->body->y - boss->body->height * 0.93;
    game->addEntity(boss);
    auto victory = std::dynamic_pointer_cast<PlayerVictoryState>(hero->state->lookup<PlayerVictoryState>());
    // The state object is looked up and given its boss before the change, so that it is known when
    // the state begins.
    victory->finalBoss = boss;
    hero->changeState<PlayerVictoryState>();
    frame();
    EXPECT_FALSE(hero->headsBeBanging);
    EXPECT_GT(hero->physics->vx, 0);
    // The flag is false while the hero runs right.
    EXPECT_FALSE(hero->playerView->faceRight());
    for (int i = 0; i < 600 && !hero->headsBeBanging; ++i) {
        frame();
    }
    EXPECT_TRUE(hero->headsBeBanging);
    EXPECT_LE(std::abs(boss->body->x - hero->body->midX()), UNIT);
}

// Two things are pending at the end: the long solo's timer and the gold waiting to float up. The
// teardown's 500 ms outlast both, so a leftover call would either fire there or still be counted.
TEST_F(PlayerSolosTest, AMatchTornDownInMidChainFiresNothingAfter) {
    summon();
    summon();
    finishSoloAnimation();
    hero->addGold(5);
    // The fixture's teardown runs the clock on and checks that nothing is left.
}

}  // namespace
}  // namespace game::test
