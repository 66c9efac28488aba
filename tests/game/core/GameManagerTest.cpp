// The match director in a whole campaign match: what a summon costs and when its follower comes, which solo
// buttons may be pressed, what a cleared wave does, and how a match opened at a later wave looks.
#include <gtest/gtest.h>

#include "game/core/Camera.h"
#include "game/core/RiffwardenMatchFixture.h"
#include "game/effects/EffectsManager.h"
#include "game/hud/GameHud.h"
#include "game/hud/SoloButtons.h"
#include "game/hud/SunOverlay.h"
#include "game/model/DayTimes.h"
#include "game/model/FollowerTypes.h"
#include "game/model/PowerSolo.h"
#include "game/model/SaveFile.h"
#include "game/model/SaveGameData.h"
#include "game/services/PlatformDoubles.h"
#include "game/services/Social.h"
#include "game/town/Fountain.h"
#include "game/town/TownBuildings.h"
#include "game/units/states/DeadState.h"

namespace game::test {

namespace {
const std::string& ARCHER = FollowerTypes::ARCHER;
}

class GameManagerTest : public RiffwardenMatchFixture {
protected:
    const SoloButtons& buttons() const { return *match->hud->soloButtons; }
    double archerCost() const { return GameModel::getSummonCost(ARCHER); }
};

TEST_F(GameManagerTest, ASummonIsPaidWhenTheRoundedNotesReachItsCost) {
    untilHeroArrives();
    const double cost = archerCost();
    ASSERT_GT(cost, 1);
    hero->noteCount = cost - 0.51;
    GameManager::summonSolo(ARCHER);
    EXPECT_TRUE(GameManager::summonSoloStack().empty());
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_TRUE(traced("[GameManager] Can't summon, not enough notes."));

    hero->noteCount = cost - 0.5;
    GameManager::summonSolo(ARCHER);
    EXPECT_EQ(GameManager::summonSoloStack(), std::vector<std::string>{ARCHER});
    EXPECT_TRUE(hero->isSoloing());
    EXPECT_DOUBLE_EQ(hero->noteCount, -0.5);
}

TEST_F(GameManagerTest, TheStackedFollowersComeWhenTheSoloEnds) {
    untilHeroArrives();
    hero->noteCount = 2 * archerCost();
    GameManager::summonSolo(ARCHER);
    GameManager::summonSolo(ARCHER);
    EXPECT_EQ(GameManager::summonSoloStack().size(), 2U);
    EXPECT_EQ(TownManager::followers->size(), 0U);
    for (int i = 0; i < 3000 && hero->isSoloing(); ++i) {
        frame();
    }
    ASSERT_FALSE(hero->isSoloing());
    EXPECT_TRUE(GameManager::summonSoloStack().empty());
    EXPECT_EQ(TownManager::followers->size(), 2U);
}

TEST_F(GameManagerTest, TheButtonsCloseWhileTheHeroWalksInAndAtThePartyLimit) {
    frame();
    EXPECT_TRUE(hero->isSpawning);
    EXPECT_FALSE(buttons().enableSummonSolos());
    EXPECT_FALSE(buttons().enablePowerSolos());
    EXPECT_FALSE(buttons().enableStunSolo());
    untilHeroArrives();
    EXPECT_TRUE(buttons().enableSummonSolos());
    EXPECT_TRUE(buttons().enablePowerSolos());
    EXPECT_TRUE(buttons().enableStunSolo());

    // Stacked kinds count toward the limit from the moment they are paid.
    const int limit = GameModel::maxFollowers();
    for (int i = 0; i < limit - 1; ++i) {
        TownManager::addFollower(ARCHER);
    }
    hero->noteCount = archerCost();
    GameManager::summonSolo(ARCHER);
    frame();
    EXPECT_EQ(static_cast<int>(GameModel::followerCount), limit);
    EXPECT_FALSE(buttons().enableSummonSolos());
    // A summon runs: no power solo and no stun, but another summon would still be allowed below the limit.
    EXPECT_FALSE(buttons().enablePowerSolos());
    EXPECT_FALSE(buttons().enableStunSolo());
}

TEST_F(GameManagerTest, AWaveClearedDuringASoloEndsItAndTheFollowerComesAtOnce) {
    untilHeroArrives();
    hero->noteCount = archerCost();
    GameManager::summonSolo(ARCHER);
    ASSERT_TRUE(hero->isSoloing());
    WaveManager::waveComplete.dispatch(0);
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_EQ(Game::slowFactor, 1);
    EXPECT_TRUE(GameManager::summonSoloStack().empty());
    EXPECT_EQ(TownManager::followers->size(), 1U);
    // The wave is recorded and its gold banked.
    EXPECT_GE(GameModel::currentSave()->levelProgress[0], 1);
}

TEST_F(GameManagerTest, AWaveClearedAfterTheFatalFallCountsForNothing) {
    untilHeroArrives();
    hero->noteCount = archerCost();
    GameManager::summonSolo(ARCHER);
    match->scheduleEndGame();
    WaveManager::waveComplete.dispatch(0);
    EXPECT_LT(GameModel::currentSave()->levelProgress[0], 1);
    EXPECT_EQ(GameManager::summonSoloStack().size(), 1U);
}

TEST_F(GameManagerTest, TheEndComesOnceInGameTimeHoweverOftenItIsAsked) {
    untilHeroArrives();
    int ended = 0;
    match->ended.add(owner.get(), [&ended] { ++ended; });
    match->scheduleEndGame();
    match->scheduleEndGame();
    EXPECT_TRUE(match->endGamePending);
    EXPECT_TRUE(match->isEnding);
    // Paused, the game time stands still and so does the end.
    match->pause(true);
    run(3000);
    EXPECT_EQ(ended, 0);
    match->pause(false);
    run(3000);
    EXPECT_EQ(ended, 1);
}

TEST_F(GameManagerTest, TheHerosFallStopsTheFrameItIsSeenIn) {
    untilHeroArrives();
    Player::setIsInvincible(false);
    hero->hitUnit(1e9);
    ASSERT_TRUE(hero->isDead());
    // That frame runs no camera, HUD, entity or director update.
    Camera::zoom(Player::SOLO_ZOOM);
    const double before = Camera::scale();
    frame();
    EXPECT_EQ(Camera::scale(), before);
    EXPECT_TRUE(match->endGamePending);
    EXPECT_TRUE(dynamic_cast<DeadState*>(hero->state->currentState().get()) != nullptr);
    // The dead hero takes no solos.
    hero->noteCount = archerCost();
    GameManager::summonSolo(ARCHER);
    EXPECT_TRUE(GameManager::summonSoloStack().empty());
    frame();
    EXPECT_FALSE(buttons().enableSummonSolos());
}

TEST_F(GameManagerTest, NothingOfTheDirectorOutlivesTheMatch) {
    untilHeroArrives();
    hero->noteCount = archerCost();
    GameManager::summonSolo(ARCHER);
    match->stop();
    match->destroy();
    match.reset();
    hero.reset();
    EXPECT_EQ(GameManager::instance(), nullptr);
    EXPECT_TRUE(GameManager::summonSoloStack().empty());
    EXPECT_EQ(WaveManager::waveComplete.size(), 0U);
    // The world's display tree went with the match.
    EXPECT_EQ(Game::worldSprite, nullptr);
    // Calls that come late find no director.
    GameManager::summonSolo(ARCHER);
    GameManager::stunSolo();
    EXPECT_TRUE(GameManager::summonSoloStack().empty());
}

TEST_F(GameManagerTest, TheFountainsFallEndsTheCampaignAndTheHerosLaterFallChangesNothing) {
    untilHeroArrives();
    const auto& fountain = TownManager::buildings->townCenter;
    ASSERT_TRUE(fountain);
    fountain->hit(1e9);
    ASSERT_TRUE(fountain->isDead());
    EXPECT_TRUE(match->endGamePending);
    // The end is already pending: the hero's fall no longer stops the frame it is seen in.
    Player::setIsInvincible(false);
    hero->hitUnit(1e9);
    // The camera still eases toward a new zoom in that frame.
    Camera::zoom(Player::SOLO_ZOOM);
    const double before = Camera::scale();
    frame();
    EXPECT_GT(Camera::scale(), before);
}

TEST_F(GameManagerTest, ThePhonesOfferTheFirstOgreOfASaveForSharingOnce) {
    untilHeroArrives();
    hearth::DeviceUtils::setDeviceOverride(std::string(hearth::DeviceUtils::ANDROID));
    Social::init(std::make_shared<RecordingSharing>(), "", nullptr);
    int offers = 0;
    GameManager::instance()->showOgreShareScreen.add(owner.get(), [&offers] { ++offers; });

    WaveManager::waveComplete.dispatch(GameManager::OGRE_WAVE);
    // Marked at once and saved with the wave, so a match left before the offer shows does not offer it again.
    EXPECT_TRUE(GameModel::currentSave()->hasDefeatedOgre);
    const SaveFile::Loaded saved = SaveFile(saveFile()).load();
    ASSERT_EQ(saved.outcome, SaveFile::Outcome::Loaded);
    ASSERT_TRUE(saved.root->slot1);
    EXPECT_TRUE(saved.root->slot1->hasDefeatedOgre);

    run(GameManager::OGRE_SHARE_DELAY - 500);
    EXPECT_EQ(offers, 0);
    run(1000);
    EXPECT_EQ(offers, 1);
    WaveManager::waveComplete.dispatch(GameManager::OGRE_WAVE);
    run(GameManager::OGRE_SHARE_DELAY + 500);
    EXPECT_EQ(offers, 1);

    Social::init(nullptr, "", nullptr);
    hearth::DeviceUtils::setDeviceOverride(std::string(hearth::DeviceUtils::DESKTOP));
}

TEST_F(GameManagerTest, TheLastWaveEndsARunningSoloBeforeTheVictoryAndNoSoloFollows) {
    untilHeroArrives();
    // Past the end of the list the director stands at the last wave, and no wave (no boss) comes in.
    WaveManager::startNextWave(GameManager::LAST_CAMPAIGN_WAVE + 1);
    ASSERT_EQ(WaveManager::currentWaveIndex(), GameManager::LAST_CAMPAIGN_WAVE);
    int won = 0;
    match->won.add(owner.get(), [&won] { ++won; });
    hero->noteCount = 10 * archerCost();
    GameManager::summonSolo(ARCHER);
    ASSERT_TRUE(hero->isSoloing());

    WaveManager::waveComplete.dispatch(GameManager::LAST_CAMPAIGN_WAVE);
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_EQ(Game::slowFactor, 1);
    EXPECT_TRUE(hero->isVictorious);
    EXPECT_EQ(TownManager::followers->size(), 1U);

    // A victorious hero plays nothing more: no notes are spent and its buttons stay shut.
    const double notes = hero->noteCount;
    GameManager::summonSolo(ARCHER);
    GameManager::powerSolo(PowerSoloType::SPEED);
    GameManager::stunSolo();
    EXPECT_FALSE(hero->isSoloing());
    EXPECT_EQ(hero->noteCount, notes);
    EXPECT_TRUE(GameManager::summonSoloStack().empty());
    frame();
    EXPECT_FALSE(buttons().enableSummonSolos());
    EXPECT_FALSE(buttons().enablePowerSolos());
    EXPECT_FALSE(buttons().enableStunSolo());

    // The win comes in game time after the hero's celebration.
    for (int i = 0; i < 2000 && won == 0; ++i) {
        frame();
    }
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(hero->isVictorious);
}

}  // namespace game::test

namespace game::test {

/// A match of the second day, on the shipped day.
class SecondDayTest : public RiffwardenMatchFixture {
protected:
    int firstWave() const override { return WaveManager::DAY2_FIRST_WAVE; }
};

TEST_F(SecondDayTest, ItsLastWaveIsFollowedByTheWinAndNoStormOrBossTune) {
    untilHeroArrives();
    ASSERT_TRUE(WaveManager::day2Mode);
    const int last = WaveManager::DAY2_FIRST_WAVE + static_cast<int>(WaveManager::waves().size()) - 1;
    ASSERT_TRUE(WaveManager::isBossWave(last));
    WaveManager::startNextWave(last);
    frame();
    WaveManager::skipWave();
    int won = 0;
    match->won.add(owner.get(), [&won] { ++won; });
    // The map of the last wave comes and goes as after any other of the day.
    for (int i = 0; i < 1200 && !WaveManager::allComplete(); ++i) {
        frame();
    }
    ASSERT_TRUE(WaveManager::allComplete());
    run(7000);
    EXPECT_FALSE(match->effects->lightningEnabled());
    EXPECT_EQ(won, 0);
    // The day's win is the match's own, five seconds of match time after the map.
    run(6000);
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(hero->isVictorious);
}

}  // namespace game::test

namespace game::test {

/// A campaign match opened from the level select at a later wave: the light of its time of day once the wash of
/// the hour before has faded over, and a boss's storm once the wave comes in.
struct OpeningWave {
    int index;
    const std::string& time;
    double tint;  // the wash's alpha, 0 for none
    bool boss;
};

class OpeningWaveTest : public RiffwardenMatchFixture, public testing::WithParamInterface<OpeningWave> {
protected:
    int firstWave() const override { return GetParam().index; }
};

TEST_P(OpeningWaveTest, ShowsItsLightAndABossesStormWhenItsWaveComes) {
    const OpeningWave& opening = GetParam();
    const SunOverlay& sun = *match->hud->sunOverlay;
    EXPECT_EQ(sun.currentTime(), opening.time);
    run(SunOverlay::FADE_TIME + 100);
    if (opening.tint > 0) {
        ASSERT_NE(sun.image(), nullptr);
        EXPECT_DOUBLE_EQ(sun.image()->alpha(), opening.tint);
    } else {
        EXPECT_EQ(sun.image(), nullptr);
    }
    EXPECT_EQ(sun.numChildren(), sun.image() != nullptr ? 1 : 0) << "the wash of the hour before has faded out";

    run(WaveManager::FIRST_WAVE_DELAY);
    ASSERT_EQ(WaveManager::currentWaveIndex(), opening.index);
    EXPECT_EQ(match->effects->lightningEnabled(), opening.boss);
    EXPECT_EQ(match->effects->upperTint()->parent() != nullptr, opening.boss);
    if (opening.boss) {
        run(EffectsManager::NIGHT_DELAY + EffectsManager::NIGHT_FADE + 100);
        EXPECT_DOUBLE_EQ(match->effects->upperTint()->alpha(), EffectsManager::UPPER_NIGHT_ALPHA);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FromTheLevelSelect, OpeningWaveTest,
    testing::Values(OpeningWave{0, DayTimes::MORNING, 0.08, false}, OpeningWave{4, DayTimes::MORNING, 0.08, true},
                    OpeningWave{9, DayTimes::NOON, 0, true}, OpeningWave{14, DayTimes::EVENING, 0.08, true},
                    OpeningWave{15, DayTimes::NIGHT, 0.13, false}, OpeningWave{19, DayTimes::NIGHT, 0.13, true}),
    [](const testing::TestParamInfo<OpeningWave>& info) { return "Wave" + std::to_string(info.param.index); });

}  // namespace game::test
