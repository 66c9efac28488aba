// The tutorial director walks a new slot's first match through its five steps and hands it to the waves; its end
// leaves the match as if no tutorial had run, whatever step it came at.

#include "game/modes/TutorialManager.h"

#include <gtest/gtest.h>

#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Health.h"
#include "game/core/RiffwardenMatchFixture.h"
#include "game/core/Weapon.h"
#include "game/effects/EyeBlinker.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButtons.h"
#include "game/hud/TutorialView.h"
#include "game/model/GameModel.h"
#include "game/model/SaveGameData.h"
#include "game/modes/WaveManager.h"
#include "game/town/CoinPowerup.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/town/TreasureChest.h"
#include "game/units/BaseUnit.h"
#include "game/units/enemies/EnemyMoveState.h"
#include "game/units/enemies/Goblin.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerView.h"

namespace game::test {
namespace {

// Runs each test on a match that opens with the tutorial. The helpers either wait in frames for a
// step to show or report a step as done directly, which skips its texts and lets a test reach a
// later step quickly.
class TutorialManagerTest : public RiffwardenMatchFixture {
protected:
    // Answering false makes the fixture's match open with the tutorial running; the tests here
    // rely on that and do not start it themselves.
    bool tutorialDone() const override { return false; }

    // Valid only while a tutorial runs: the manager's view is null after the end, and this would
    // dereference it.
    TutorialView& view() { return *TutorialManager::view(); }
    /// Runs until the box shows `step`, at most `ms`.
    void untilStep(int step, double ms = 6000) {
        // Frames are counted as 1/60 s each, so the default 6000 ms allows about 360 of them. The
        // wait ends early once the step shows.
        for (double waited = 0; waited < ms && view().index() != step; waited += 1000.0 / 60) {
            frame();
        }
        // In a helper, ASSERT returns from the helper only; the calling test is marked as failed
        // but goes on.
        ASSERT_EQ(view().index(), step);
    }
    /// Presses OK until the step's texts are through.
    void readStep() {
        const int step = view().index();
        // Ends in three ways: the step changes, the box docks while the player has a task to do,
        // or it waits for a solo. Clicking on past the last two would not get through the step.
        while (view().index() == step && !view().docked() && !view().waitingForSolo()) {
            view().onOkClicked();
        }
    }
    void collectChests() {
        // Loops over a copy, since a destroyed chest drops out of the live list. The manager
        // counts a destroyed chest as collected.
        for (const auto& chest : std::vector(TownManager::treasureChestList)) {
            chest->destroy();
        }
    }
    /// Plays the chests and the summon step through, and summons the archer that brings the practice goblin.
    void reachTheFirstFight() {
        untilStep(0);
        // The order matters: step 0 must be done for the chests to be placed, and the chests must
        // be gone before step 1 shows.
        TutorialManager::stepCompleted(0);
        collectChests();
        untilStep(1);
        TutorialManager::stepCompleted(1);
        hero->addFollower(TownManager::addFollower("archer"));
    }
};

TEST_F(TutorialManagerTest, TakesTheWavesPlaceUntilItsEnd) {
    ASSERT_TRUE(TutorialManager::isRunning());
    EXPECT_FALSE(match->hud->controls->enabled());
    EXPECT_EQ(hero->noteCount, 0);
    // Longer than the 2000 ms after which the first wave would come in a match without a tutorial,
    // so an index still at -1 shows that the waves are held.
    run(5000);
    EXPECT_EQ(WaveManager::currentWaveIndex(), -1) << "no wave comes while the tutorial runs";
    EXPECT_EQ(view().index(), 0);
}

TEST_F(TutorialManagerTest, OkBeforeTheFirstStepChangesNothing) {
    view().onOkClicked();
    view().onOkClicked();
    EXPECT_FALSE(view().shown());
    untilStep(0);
    // The two early clicks were dropped, not saved up: the step opens on its first text, and one
    // click then moves it to the second.
    EXPECT_EQ(view().subIndex(), 0);
    view().onOkClicked();
    EXPECT_EQ(view().subIndex(), 1);
}

TEST_F(TutorialManagerTest, ChestsThenTheSummonStep) {
    untilStep(0);
    readStep();
    // This is the index of the last step done, not a count: it is -1 after a start and 0 once the
    // first step is through.
    EXPECT_EQ(TutorialManager::completedSteps(), 0);
    ASSERT_EQ(TownManager::treasureChestList.size(), 3U);
    EXPECT_TRUE(match->hud->controls->enabled()) << "the hero walks to the chests";
    // A step reported again (OK on the docked box) places no more chests.
    view().onOkClicked();
    TutorialManager::stepCompleted(0);
    EXPECT_EQ(TownManager::treasureChestList.size(), 3U);

    collectChests();
    EXPECT_EQ(TutorialManager::collectedChests(), 3);
    run(1000);
    EXPECT_EQ(view().index(), 0) << "the summon step waits 1500 ms after the last chest";
    // The 1000 ms already run and up to 1000 more pass the 1500 ms delay, so the step must show
    // within this wait.
    untilStep(1, 1000);
}

TEST_F(TutorialManagerTest, OnlyThePracticeGoblinsFifthHitCallsTheCeaseFire) {
    reachTheFirstFight();
    const auto goblin = TutorialManager::firstGoblin();
    ASSERT_TRUE(goblin);
    EXPECT_EQ(goblin->health->maxHits(), TutorialManager::PRACTICE_GOBLIN_HITS);
    // With no physical damage the goblin can throw at the hero throughout the lesson without
    // wearing him down.
    EXPECT_EQ(goblin->weapon->physicalDamage, 0);
    for (int hit = 1; hit <= 4; ++hit) {
        // Dispatching the signal by hand reaches the listeners without going through a hit, so
        // only the tutorial's own count is tested, not the goblin's health.
        goblin->health->hurt.dispatch(goblin.get());
    }
    EXPECT_FALSE(GameModel::ceaseFire);
    goblin->health->hurt.dispatch(goblin.get());
    EXPECT_TRUE(GameModel::ceaseFire);
    // A sixth hurt is still counted but must not disturb the cease-fire already called.
    goblin->health->hurt.dispatch(goblin.get());
    EXPECT_EQ(TutorialManager::goblinHurtCount(), 6);
    untilStep(2, 400);
    // Completing the step lifts the cease-fire and leaves the goblin few hits, so that the fight
    // can be finished.
    TutorialManager::stepCompleted(2);
    EXPECT_FALSE(GameModel::ceaseFire);
    EXPECT_EQ(goblin->health->hits(), TutorialManager::PRACTICE_GOBLIN_LAST_HITS);
}

TEST_F(TutorialManagerTest, ItsGoblinsAreNeverMagical) {
    // Every small goblin would come magical; the lesson's must not, or their notes would upset its count.
    const double rate = GameModel::enemyMagicalRate;
    GameModel::enemyMagicalRate = 1;
    reachTheFirstFight();
    TutorialManager::stepCompleted(2);
    TutorialManager::stepCompleted(3);
    GameModel::enemyMagicalRate = rate;
    ASSERT_EQ(TownManager::enemies->size(), 4U) << "the practice goblin and the three of the stun step";
    for (const auto& enemy : *TownManager::enemies) {
        const auto* goblin = dynamic_cast<const Goblin*>(enemy.get());
        ASSERT_NE(goblin, nullptr);
        EXPECT_FALSE(goblin->isMagical());
    }
}

TEST_F(TutorialManagerTest, SkipDuringTheCeaseFireLeavesANormalMatch) {
    untilStep(0);
    TutorialManager::stepCompleted(0);
    untilStep(0);
    // From here the state that later steps could leave behind is set by hand, so one end has to
    // undo it all, even though the tutorial only got as far as its first step.
    hero->maxNotes = 9;
    GameModel::ceaseFire = true;
    Player::setIsInvincible(true);
    match->hud->soloButtons->highlightAttackSolo = true;
    TutorialManager::endTutorial();
    EXPECT_FALSE(TutorialManager::isRunning());
    EXPECT_FALSE(GameModel::ceaseFire);
    EXPECT_FALSE(Player::isInvincible());
    EXPECT_FALSE(match->hud->soloButtons->highlightAttackSolo);
    // The chests placed by step 0 were never collected; the end has to take them away itself.
    EXPECT_TRUE(TownManager::treasureChestList.empty());
    EXPECT_EQ(hero->noteCount, TutorialManager::END_NOTES);
    EXPECT_EQ(hero->maxNotes, GameModel::MAX_NOTES);
    EXPECT_TRUE(match->hud->controls->enabled());
    EXPECT_TRUE(GameModel::currentSave()->tutorialCompleted);
    EXPECT_EQ(Game::time, TutorialManager::WAVES_START_TIME);
    run(2100);
    EXPECT_EQ(WaveManager::currentWaveIndex(), 0) << "the first wave comes 2000 ms after the end";
}

TEST_F(TutorialManagerTest, SettingTheClockBackShiftsEveryDeadline) {
    run(8000);
    const double before = Game::time;
    // The end must set the clock back for this test to mean anything, so delta below has to be
    // negative.
    ASSERT_GT(before, TutorialManager::WAVES_START_TIME);
    hero->health->lastAttackTime = static_cast<std::int64_t>(before);
    auto follower = TownManager::addFollower("archer");
    hero->addFollower(follower);
    follower->weapon->lastAttackTime = static_cast<std::int64_t>(before);
    auto goblin = TownManager::addEnemy("goblin0");
    // An offset of 100 ms tells a shift from a reset: the goblin's time must end 100 ms before the
    // new clock, not on it.
    goblin->weapon->lastAttackTime = static_cast<std::int64_t>(before) - 100;
    auto& water = *TownManager::buildings->townCenter->fountainView;
    const double waterDue = water.nextWaterTime;
    const auto coins = TownManager::addCoins(1, 0, 0, true);
    auto& coin = static_cast<CoinPowerup&>(*coins.front());
    const double coinBlinks = coin.startBlinkTime;
    // Fetches the goblin's chase state by type, whether or not it is the one now active.
    auto chase = std::dynamic_pointer_cast<EnemyMoveState>(goblin->state->lookup(typeid(EnemyMoveState)));
    ASSERT_TRUE(chase);
    chase->lastStateChange = before;
    // The reference stays valid after the temporary pointer is gone, because the hero still owns
    // the view.
    auto& blinker = *std::dynamic_pointer_cast<PlayerView>(hero->view)->eyeBlinker;
    const double blinkDue = blinker.nextBlink();

    TutorialManager::endTutorial();
    // Negative. A deadline left unshifted would lie too far ahead on the new clock; shifted,
    // something due 500 ms after the old time is due 500 ms after the new one.
    const double delta = TutorialManager::WAVES_START_TIME - before;
    EXPECT_DOUBLE_EQ(coin.startBlinkTime, coinBlinks + delta) << "a coin left lying blinks out on time";
    EXPECT_DOUBLE_EQ(chase->lastStateChange, TutorialManager::WAVES_START_TIME) << "a goblin about looks again";
    EXPECT_DOUBLE_EQ(blinker.nextBlink(), blinkDue + delta) << "the hero goes on blinking";
    EXPECT_EQ(hero->health->lastAttackTime, static_cast<std::int64_t>(TutorialManager::WAVES_START_TIME));
    EXPECT_EQ(follower->weapon->lastAttackTime, static_cast<std::int64_t>(TutorialManager::WAVES_START_TIME));
    EXPECT_EQ(goblin->weapon->lastAttackTime, static_cast<std::int64_t>(TutorialManager::WAVES_START_TIME) - 100);
    EXPECT_DOUBLE_EQ(water.nextWaterTime, waterDue + delta);
    // A second later the hero can be hurt again, and the goblin may throw.
    run(1000 + hero->health->cooldownDuration);
    // With no cooldown the check passes outright; otherwise the clock must be strictly past the
    // end of the cooldown.
    EXPECT_TRUE(hero->health->cooldownDuration == 0 ||
                Game::time > static_cast<double>(hero->health->lastAttackTime + hero->health->cooldownDuration));
    EXPECT_TRUE(goblin->weapon->canAttack());
}

TEST_F(TutorialManagerTest, TriggersOfAnEndedRunDoNothing) {
    untilStep(0);
    TutorialManager::stepCompleted(0);
    collectChests();
    // Ends within the 1500 ms between the last chest and the summon step, so that delayed call is
    // still pending. The 2000 ms run next passes its time, and it must find nothing to do.
    TutorialManager::endTutorial();
    run(2000);
    EXPECT_FALSE(TutorialManager::isRunning());
    EXPECT_FALSE(TutorialManager::view());
    EXPECT_EQ(TutorialManager::completedSteps(), 0);
    // A summon after the end brings no practice goblin.
    auto follower = TownManager::addFollower("archer");
    hero->addFollower(follower);
    EXPECT_FALSE(TutorialManager::firstGoblin());
}

TEST_F(TutorialManagerTest, ANewStartRunsFromTheFirstStep) {
    untilStep(0);
    TutorialManager::stepCompleted(0);
    // Starts again on the same match without ending the first run: the count of steps and chests
    // must go back to the beginning.
    TutorialManager::start(match.get());
    EXPECT_EQ(TutorialManager::completedSteps(), -1);
    EXPECT_EQ(TutorialManager::collectedChests(), 0);
    untilStep(0);
    TutorialManager::stepCompleted(0);
    EXPECT_EQ(TutorialManager::completedSteps(), 0);
}

TEST_F(TutorialManagerTest, AHurtBelowATenthHealsTheHeroByOne) {
    hero->health->setHits(0);
    // Read back rather than assumed, so the check below is for a gain of exactly one on whatever
    // the health holds.
    const double before = hero->health->hits();
    ASSERT_LT(hero->health->percentFull(), TutorialManager::HERO_LOW_HEALTH);
    hero->health->hurt.dispatch(hero.get());
    EXPECT_EQ(hero->health->hits(), before + 1);
}

}  // namespace
}  // namespace game::test
