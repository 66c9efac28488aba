/*
 * Checks the static sound catalogue by playing music, solos, power-up tracks and effects on a
 * master with no device, then reading back volumes, copies and flags. Each test preloads the
 * catalogue, sets a music level where it needs one, and moves a manual clock through run(), which
 * updates the timers and the sound master in turn, so fades and delays come out the same every
 * time. The catalogue, the game model, the timers and the master are shared by the whole process.
 * SetUp therefore puts them in a known state, and TearDown empties them for the tests that follow.
 */
#include "game/core/Sounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundMaster.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/host/SystemInfo.h"
#include "engine/io/TempFolder.h"
#include "game/model/GameModel.h"
#include "game/model/PowerSolo.h"
#include "game/model/SaveData.h"
#include "hearth/device/DeviceUtils.h"

namespace game::test {
namespace {

using engine::Ms;

const std::filesystem::path TONE = std::filesystem::path(AUDIO_FIXTURES) / "tone.mp3";  // 250 ms
constexpr double STEP = 10;                                                             // ms a turn of the loop
// Tolerance for volumes. A one-second fade to full volume moves 0.01 per 10 ms step, so this
// allows about two steps of lag.
constexpr double NEAR = 0.02;

/// The catalogue on a master without a sound device, its files a 250 ms tone, except the noon music, whose file is
/// missing; the program's clock moves only when a test runs the loop.
class SoundsTest : public ::testing::Test {
protected:
    // The new master goes in before the catalogue is cleared and given its folder, so what a test
    // registers lands on that master and not on one left by an earlier test.
    void SetUp() override {
        engine::setClock(clock);
        engine::setLogSink([](std::string_view) {});  // the catalogue's files that the folder lacks
        engine::setSoundMaster(engine::make<engine::SoundMaster>(engine::SoundOutput::None));
        Sounds::clear();
        for (const char* name : {"BG_Normal1.mp3", "BG_Normal3.mp3", "BG_Normal4.mp3", "BG_PowerUp1.mp3",
                                 "BG_PowerUp2.mp3", "BG_PowerUp3.mp3", "BG_PowerUp4.mp3", "BG_Dramatic.mp3",
                                 "StoreUpgradeSolo.mp3", "StoreUpgradeSolo2.mp3", "Solo1.mp3", "WarHorn.mp3"}) {
            std::filesystem::copy_file(TONE, folder / name);
        }
        Sounds::setFolder(folder.path());
        onDevice("Linux", "Desktop");
        // Without saves and without a running power solo, a test starts with no saved mutes and
        // sets the solo it wants itself.
        GameModel::gameSaves = nullptr;
        GameModel::currentPowerSolo.reset();
    }
    void TearDown() override {
        Sounds::clear();
        GameModel::sounds = nullptr;
        GameModel::gameSaves = nullptr;
        GameModel::currentPowerSolo.reset();
        // Delayed sounds wait in the shared timers; one left over would start in a later test.
        engine::timers().clear();
        engine::setLogSink(nullptr);
        engine::setSoundMaster(engine::make<engine::SoundMaster>());
    }

    // A device of nullopt means that the platform reports no device name, as in the iPhone case.
    static void onDevice(const std::string& os, std::optional<std::string> device) {
        engine::SystemInfo system;
        system.os = os;
        hearth::DeviceUtils::init(system, 1280, 720, std::move(device));
    }

    /// The catalogue preloaded and at a music level, every file decoded.
    void preloaded(int level = 1) {
        // Waiting for the loads keeps durations and track ends from depending on how fast files
        // are decoded. The level comes after the preload because the time of day's tracks are
        // registered with it.
        Sounds::preloadAll();
        Sounds::setMusicLevel(level);
        engine::soundMaster().waitForLoads();
    }

    /// Turns of the loop: wall timers, then the sound library, then the clock moves on.
    void run(double ms) {
        // run(20) takes turns at 0, 10 and 20 ms: one before each step and a last one after the
        // loop, so whatever falls due at the final moment is handled before the test looks.
        for (double done = 0; done < ms; done += STEP) {
            turn();
            clock->advance(Ms{STEP});
        }
        turn();
    }
    // Timers go first, so a delayed sound whose time has come is started before the master's
    // update in the same turn.
    static void turn() {
        engine::timers().update(engine::clock().now());
        engine::soundMaster().update();
    }

    /// Counts the ends of power solos.
    void watchPowerups() {
        Sounds::powerupComplete.add(watcher.get(), [this] { ++powerupsEnded; });
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::test::TempFolder folder;
    // Listeners are added under this object, which lives as long as the fixture whose members they
    // write to.
    std::shared_ptr<engine::Object> watcher = engine::make<engine::Object>();
    int powerupsEnded = 0;
};

TEST_F(SoundsTest, ThePreloadRegistersTheCatalogueSetsTheVolumeForTheDeviceAndHandsTheModelItsSounds) {
    struct Case {
        const char* os;
        std::optional<std::string> device;
        double masterVolume;
        bool mutedInTheBackground;
    };
    // The device decides two things: the master volume, and whether losing focus mutes. The
    // Windows desktop plays on in the background, while the Mac Steam build and the iPhone fall
    // silent.
    const Case cases[] = {
        {"Windows 10", "Desktop", 0.15, false},
        {"Mac OS 14", "Steam", 0.15, true},
        {"iPhone OS 17", std::nullopt, 0.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        Sounds::clear();
        // Each round starts unmuted, so a mute seen after setActive(false) comes from this case's
        // device.
        engine::soundMaster().setMute(false);
        onDevice(c.os, c.device);
        Sounds::preloadAll();
        EXPECT_DOUBLE_EQ(engine::soundMaster().masterVolume(), c.masterVolume);
        Sounds::setActive(false);
        EXPECT_EQ(engine::soundMaster().mute(), c.mutedInTheBackground);
        Sounds::setActive(true);
        EXPECT_FALSE(engine::soundMaster().mute());
    }
    for (const std::string* id : {&Sounds::STORY_KNOCK_KNOCK, &Sounds::FX_OGRE_DEATH, &Sounds::FX_RATCHET,
                                  &Sounds::SOLO_LONG_2, &Sounds::CLICK}) {
        EXPECT_TRUE(engine::soundMaster().getSound(*id)) << *id;
    }
    EXPECT_FALSE(Sounds::getSound(Sounds::MUSIC_NORMAL)) << "the time of day's tracks wait for a music level";
    EXPECT_EQ(Sounds::shortSolo(1), Sounds::SOLO1);
    EXPECT_EQ(Sounds::shortSolo(5), Sounds::SOLO5);
    // Short solos are numbered from 1 to 5; a number past the end throws rather than wrapping
    // round.
    EXPECT_THROW(Sounds::shortSolo(6), std::out_of_range);
    std::vector<std::string> unknown;
    // An id that was never registered plays nothing and returns null, but it is reported once
    // through this signal.
    engine::soundMaster().unknownSound.add(watcher.get(), [&](const std::string& id) { unknown.push_back(id); });
    EXPECT_FALSE(Sounds::play("applause"));
    EXPECT_EQ(unknown, std::vector<std::string>{"applause"});

    // The preload leaves the catalogue in GameModel::sounds, and through it the model passes on a
    // change in the time of day: an argument of 12 arrives here as music level 3.
    ASSERT_TRUE(GameModel::sounds);
    GameModel::updateTimeOfDay(12);
    EXPECT_EQ(Sounds::musicLevel(), 3);
}

TEST_F(SoundsTest, TheMusicLevelChoosesTheTimeOfDaysFilesAndOutOfRangeLevelsCountAsMorning) {
    preloaded(2);
    // A missing file still gives a registered sound, with a duration of zero, so getSound can be
    // dereferenced here.
    EXPECT_EQ(Sounds::getSound(Sounds::MUSIC_NORMAL)->duration(), Ms{0}) << "noon's file is missing";
    // 0 and 5 lie just outside the two ends of the range, and both fall back to level 1, whose
    // file does exist and lasts 250 ms.
    for (int level : {0, 5}) {
        Sounds::setMusicLevel(level);
        engine::soundMaster().waitForLoads();
        EXPECT_EQ(Sounds::musicLevel(), 1);
        EXPECT_DOUBLE_EQ(Sounds::getSound(Sounds::MUSIC_NORMAL)->duration().count(), 250);
    }
    auto morning = Sounds::getSound(Sounds::MUSIC_NORMAL);
    Sounds::setMusicLevel(1);
    EXPECT_EQ(Sounds::getSound(Sounds::MUSIC_NORMAL), morning) << "the same level registers nothing again";
}

TEST_F(SoundsTest, MusicCrossFadesAndAnEmptyIdOnlyFadesTheTrackOut) {
    preloaded();
    // The fade in takes one second by default, so the volume is 0.5 halfway and 1 at the end.
    auto morning = Sounds::playMusic(Sounds::MUSIC_NORMAL);
    ASSERT_EQ(morning, Sounds::currentMusic);
    run(500);
    EXPECT_NEAR(morning->volume(), 0.5, NEAR);
    run(500);
    EXPECT_NEAR(morning->volume(), 1, NEAR);

    // Both fades run side by side: after 500 ms the old track has dropped from 1 to 0.5, while the
    // new one has reached half of its own target, 0.4 of 0.8.
    auto boss = Sounds::playMusic(Sounds::MUSIC_BOSS, Ms{0}, 0.8);
    run(500);
    EXPECT_NEAR(morning->volume(), 0.5, NEAR);
    EXPECT_NEAR(boss->volume(), 0.4, NEAR);
    run(600);
    EXPECT_NEAR(morning->volume(), 0, NEAR);
    // About 2100 ms have passed since this track began and its file lasts 250 ms, so music loops
    // until it is stopped.
    EXPECT_TRUE(morning->isPlaying()) << "faded out, not stopped";
    EXPECT_NEAR(boss->volume(), 0.8, NEAR);

    // An empty id returns null and starts nothing. The faded track stays in currentMusic, so code
    // that finds a track there cannot conclude that it is audible.
    EXPECT_FALSE(Sounds::playMusic(""));
    run(1100);
    EXPECT_EQ(Sounds::currentMusic, boss);
    EXPECT_NEAR(boss->volume(), 0, NEAR);
}

TEST_F(SoundsTest, MusicUnderASoloPlaysLowUntilTheSoloEndsOrEverythingStops) {
    preloaded();
    Sounds::playSolo(Sounds::SOLO1);
    Sounds::playMusic(Sounds::MUSIC_NORMAL);
    run(1000);
    // Music started while a solo counts as playing rises to 0.2 instead of 1. It is still there
    // after 1000 ms, although the solo's file lasts 250 ms.
    EXPECT_NEAR(Sounds::currentMusic->volume(), 0.2, NEAR);

    Sounds::stopAll();
    EXPECT_FALSE(Sounds::isSoloPlaying());
    EXPECT_FALSE(Sounds::currentMusic);
    Sounds::playMusic(Sounds::MUSIC_NORMAL);
    run(1000);
    EXPECT_NEAR(Sounds::currentMusic->volume(), 1, NEAR) << "a match torn down mid-solo leaves no solo behind";

    // The solo is over before the music starts, so the track rises to the full volume asked for,
    // 0.7.
    Sounds::playSolo(Sounds::SOLO1);
    Sounds::endSolo();
    Sounds::playMusic(Sounds::MUSIC_BOSS, Ms{0}, 0.7);
    run(1000);
    EXPECT_NEAR(Sounds::currentMusic->volume(), 0.7, NEAR);
}

TEST_F(SoundsTest, ThePowerUpTrackTakesOverTheMusicAndItsEndEndsThePowerSolo) {
    preloaded();
    watchPowerups();
    auto music = Sounds::playMusic(Sounds::MUSIC_NORMAL);
    // The music must be at full volume first, or the 0.9 and 0.8 read further down would not
    // measure the fade out alone.
    run(1000);
    GameModel::currentPowerSolo = PowerSoloType::SPEED;
    Sounds::startPowerup();
    auto track = Sounds::currentPowerup;
    ASSERT_TRUE(track);
    Sounds::startPowerup();
    EXPECT_EQ(track->copies(), 1) << "a second start plays nothing more";
    // After 100 ms the power-up track has risen to 0.2 and the music has lost a tenth, as a
    // one-second fade out does.
    run(100);
    EXPECT_NEAR(track->volume(), 0.2, NEAR);
    EXPECT_NEAR(music->volume(), 0.9, NEAR);
    // While a power-up track is current, fadeMusic acts on that track. The music keeps to its own
    // fade and reaches 0.8 after 200 ms in all.
    Sounds::fadeMusic(0.5, false, Ms{50});
    run(100);
    EXPECT_NEAR(track->volume(), 0.5, NEAR) << "the dimming reaches the power-up track, not the music";
    EXPECT_NEAR(music->volume(), 0.8, NEAR);

    auto boss = Sounds::playMusic(Sounds::MUSIC_BOSS);
    // The track has now run 220 ms of its 250, so its end is still to come; the 40 ms that follow
    // take it to 260 and past the end.
    run(20);
    EXPECT_EQ(boss->volume(), 0) << "music started under the power-up track waits silent";
    EXPECT_EQ(powerupsEnded, 0);
    run(40);
    EXPECT_EQ(powerupsEnded, 1) << "the 250 ms track has played through";

    // The signal does not clear anything by itself: endPowerup resets the power solo and the
    // track. After it fadeMusic reaches the music again, which lifts the waiting boss track from 0
    // to 1.
    Sounds::endPowerup();
    EXPECT_FALSE(GameModel::currentPowerSolo);
    EXPECT_FALSE(Sounds::currentPowerup);
    Sounds::fadeMusic(1, false, Ms{250});
    run(250);
    EXPECT_NEAR(boss->volume(), 1, NEAR);
}

TEST_F(SoundsTest, APowerSoloEndsWithoutADeviceAFileOrAnySound) {
    struct Case {
        const char* name;
        bool levelSet;
        bool fileMissing;
        bool shutUp;
        double endsBy;  // ms
    };
    // The order matters: the last case deletes a file from the folder that all the cases share,
    // and the one before it needs that file's full 250 ms. Without a usable track the solo ends
    // within one step, while a silenced track still plays to its end.
    const Case cases[] = {
        {"no music level was ever set", false, false, false, STEP},
        {"all sound is shut up", true, false, true, 250 + STEP},
        {"the track's file cannot be read", true, true, false, STEP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new master for each case, so that shutting up the sound in one does not carry over to
        // the next.
        engine::setSoundMaster(engine::make<engine::SoundMaster>(engine::SoundOutput::None));
        Sounds::clear();
        watchPowerups();
        powerupsEnded = 0;
        if (c.fileMissing) {
            std::filesystem::remove(folder / "BG_PowerUp1.mp3");
        }
        Sounds::preloadAll();
        if (c.levelSet) {
            Sounds::setMusicLevel(1);
        }
        engine::soundMaster().waitForLoads();
        if (c.shutUp) {
            Sounds::shutup();
        }
        GameModel::currentPowerSolo = PowerSoloType::ATTACK;
        Sounds::startPowerup();
        run(c.endsBy);
        EXPECT_EQ(powerupsEnded, 1);
        Sounds::endPowerup();
        EXPECT_FALSE(GameModel::currentPowerSolo);
        // Running on for another 500 ms shows that the end is reported once and not again after
        // endPowerup.
        run(500);
        EXPECT_EQ(powerupsEnded, 1);
    }
}

TEST_F(SoundsTest, StoppingEverythingForgetsTheTracksAndEndsThePowerSoloTheyTimed) {
    preloaded();
    watchPowerups();
    Sounds::playMusic(Sounds::MUSIC_NORMAL);
    GameModel::currentPowerSolo = PowerSoloType::DEFENCE;
    Sounds::startPowerup();
    auto track = Sounds::currentPowerup;
    Sounds::stopAll();
    EXPECT_FALSE(Sounds::currentPowerup);
    EXPECT_FALSE(Sounds::currentMusic);
    EXPECT_FALSE(track->isPlaying());
    EXPECT_FALSE(GameModel::currentPowerSolo);
    // 500 ms is twice the track's length, yet its end is never signalled: stopAll clears the power
    // solo directly. Code that waits for powerupComplete hears nothing after a stopAll.
    run(500);
    EXPECT_EQ(powerupsEnded, 0);
}

TEST_F(SoundsTest, DelayedSoundsStartOnTheWallClockAndOutliveStoppingEverything) {
    preloaded();
    // Delayed calls return null, since no sound has started yet; the sound has to be looked up
    // later by its id.
    EXPECT_FALSE(Sounds::play(Sounds::FX_WAR_HORN, 5, Ms{300}));
    EXPECT_FALSE(Sounds::playMusic(Sounds::MUSIC_BOSS, Ms{1000}, 0.6));
    auto horn = Sounds::getSound(Sounds::FX_WAR_HORN);
    run(290);
    EXPECT_EQ(horn->copies(), 0);
    // Stopped at 290 ms, 10 ms before the horn is due. stopAll leaves the timers alone, so the
    // horn still starts by 310 ms and the boss music between 990 and 1010 ms.
    Sounds::stopAll();
    run(20);
    EXPECT_EQ(horn->copies(), 1);
    EXPECT_EQ(horn->volume(), 5) << "loud effects are left to the library, which scales before it clamps";
    run(680);
    EXPECT_FALSE(Sounds::currentMusic);
    run(20);
    ASSERT_TRUE(Sounds::currentMusic);
    EXPECT_EQ(Sounds::currentMusic->id(), Sounds::MUSIC_BOSS);
    run(1000);
    EXPECT_NEAR(Sounds::currentMusic->volume(), 0.6, NEAR);
}

TEST_F(SoundsTest, MutesComeFromTheSavedRootAloneAndFocusAndShutUpSilenceAll) {
    preloaded();
    Sounds::updateMutes();
    EXPECT_FALSE(Sounds::musicGroup().mute()) << "before the saves, nothing changes";

    GameModel::gameSaves = std::make_shared<SaveData>();
    GameModel::gameSaves->muteMusic = true;
    // No save slot is chosen, so the mutes below can come from the root of the saves alone. The
    // music flag silences the solo group too and leaves the effects as they were.
    ASSERT_FALSE(GameModel::currentSave());
    Sounds::updateMutes();
    EXPECT_TRUE(Sounds::musicGroup().mute());
    EXPECT_TRUE(Sounds::soloGroup().mute());
    EXPECT_FALSE(Sounds::fxGroup().mute());

    GameModel::gameSaves->muteMusic = false;
    GameModel::gameSaves->muteFx = true;
    // The changed flags are not applied by hand here: coming back into focus must read them again,
    // which frees the music and mutes the effects.
    Sounds::setActive(false);
    EXPECT_TRUE(engine::soundMaster().mute());
    Sounds::setActive(true);
    EXPECT_FALSE(engine::soundMaster().mute());
    EXPECT_FALSE(Sounds::musicGroup().mute()) << "activation reapplies the saved mutes";
    EXPECT_TRUE(Sounds::fxGroup().mute());

    // Shutting up outlasts a loss and return of focus. Later sounds are still handed back, but at
    // volume 0 whatever was asked for, and a solo does not count as playing.
    Sounds::shutup();
    Sounds::setActive(false);
    Sounds::setActive(true);
    EXPECT_TRUE(engine::soundMaster().mute());
    EXPECT_EQ(Sounds::play(Sounds::FX_WAR_HORN, 3)->volume(), 0);
    Sounds::playSolo(Sounds::SOLO1);
    EXPECT_FALSE(Sounds::isSoloPlaying());
}

// No turn of the loop runs in between, so copies add up: 1 and 0, then 1 and 1, then 2 and 1.
TEST_F(SoundsTest, UpgradeJinglesTakeTurns) {
    preloaded();
    auto first = Sounds::getSound(Sounds::STORE_UPGRADE_SOLO);
    auto second = Sounds::getSound(Sounds::STORE_UPGRADE_SOLO2);
    Sounds::upgradeSolo();
    EXPECT_EQ(first->copies(), 1);
    EXPECT_EQ(second->copies(), 0);
    Sounds::upgradeSolo();
    EXPECT_EQ(second->copies(), 1);
    Sounds::upgradeSolo();
    EXPECT_EQ(first->copies(), 2);
}

}  // namespace
}  // namespace game::test
