/*
 * Drives the static GameModel through start-ups, waves and score keeping on a save file in a
 * temporary folder. The usual path is to write a save, parse the tuning, run init, call reset to
 * begin a wave, and end it with completeWave or logGameStats. Checks look both at the live model
 * and at the file read back from disk, since only the second shows that a change was stored. Disk,
 * cloud, sound and score services are replaced by small fakes that fail on demand or record what
 * reaches them.
 */
#include "game/model/GameModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelFixture.h"
#include "SaveSamples.h"
#include "game/model/FollowerTypes.h"
#include "game/model/SaveFormat.h"
#include "game/services/Achievements.h"

namespace game::test {
namespace {

class GameModelTest : public ModelFixture {
protected:
    /// A model booted on a save, as the start-up does it: the tuning first.
    void bootOn(const std::shared_ptr<SaveData>& root) {
        // init reads the model back from this file, so later changes to root do not reach it;
        // tests change GameModel::currentSave() instead. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(SaveFile(saveFile()).save(*root));
        GameModel::parseXml();
        GameModel::init();
    }
    // Opens the file anew on each call, so it shows what is on disk and not what the model holds.
    // It needs a save that can be loaded, because the root is dereferenced unchecked.
    SaveData saved() { return *SaveFile(saveFile()).load().root; }
};

/// Counts the dispatches of a signal.
struct Counter : engine::Object {
    int count = 0;
    void hit() { ++count; }
};

TEST_F(GameModelTest, TheFirstRunMakesASaveAndChoosesTheEmptySlot) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    // The recorder is installed before init, because the install event is sent during the
    // start-up.
    Analytics::init({"Desktop", true}, {"id", "key", "", ""}, analytics);
    GameModel::device.appVersion = "1.2.3";
    GameModel::init();
    EXPECT_TRUE(GameModel::firstBoot);
    // A first run leaves the choice of slot open, so there is no current save yet, although the
    // file has already been written.
    EXPECT_EQ(GameModel::currentSave(), nullptr);
    EXPECT_EQ(saved().saveCount, 2);
    EXPECT_EQ(saved().version, "1.2.3");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"new-Install platform=Desktop-Windows"}));
}

// A file that cannot be read is set aside under a new name and the game goes on with a fresh slot.
// It must not count as a first run, since the player had a save.
TEST_F(GameModelTest, ADamagedSaveBootsOnANewSlotWithoutAFirstRun) {
    engine::writeText(saveFile(), "\x0A\x0B\x01garbage");
    GameModel::init();
    EXPECT_FALSE(GameModel::firstBoot);
    ASSERT_NE(GameModel::currentSave(), nullptr);
    EXPECT_EQ(GameModel::gold(), GameModel::STARTING_GOLD);
    EXPECT_TRUE(std::filesystem::exists(folder / "saves.dat.damaged-1"));
    EXPECT_TRUE(traced("Error Loading Save Data"));
    // The fresh slot is already stored under the usual name.
    EXPECT_EQ(saved().slot1->playerGold, GameModel::STARTING_GOLD);
}

TEST_F(GameModelTest, BootingRestoresTheBoughtLevelsHeldToTheCatalogue) {
    auto root = playedSave();
    // The levels cover one too high, one in range, one negative and one for a type the catalogue
    // does not have.
    root->slot1->purchasesByType() = {{"archer", 99}, {"healthy", 2}, {"townPet", -4}, {"noSuchUpgrade", 3}};
    bootOn(root);
    auto archer = GameModel::getShopItem("archer");
    EXPECT_EQ(archer->currentLevel, archer->numLevels);
    EXPECT_EQ(GameModel::getShopItem("healthy")->currentLevel, 2);
    EXPECT_EQ(GameModel::getShopItem("townPet")->currentLevel, 0);
    EXPECT_EQ(GameModel::getShopItem("brawler")->currentLevel, 1);  // the start level
    EXPECT_EQ(GameModel::getShopItem("squidsworth")->currentLevel, 0);
    // The unknown type in the save must not add an item to the catalogue.
    EXPECT_EQ(GameModel::allShopItems.size(), 30u);
    // The level is corrected in the file as well: 99 is replaced by the highest level of the item.
    EXPECT_EQ(saved().slot1->purchasesByType().at("archer"), archer->numLevels);
}

TEST_F(GameModelTest, AFullDiskStopsNeitherTheBootNorTheGame) {
    // Fails each write the way the system call does, with -1 and errno set. Reading is not
    // overridden, so existing saves still load.
    struct FullDisk : SaveFile::Disk {
        long write(int, const std::uint8_t*, std::size_t) override {
            errno = ENOSPC;
            return -1;
        }
    };
    GameModel::useSaveFile(saveFile(), std::make_shared<FullDisk>());
    GameModel::init();
    EXPECT_TRUE(GameModel::firstBoot);
    // The count in memory goes up even though nothing could be written.
    EXPECT_EQ(GameModel::gameSaves->saveCount, 2);
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    GameModel::clear();
    GameModel::useSaveFile(saveFile());
    bootOn(playedSave());
    // Keeps the bytes of the good save, so that the comparison after the failed saves covers the
    // whole file.
    const engine::Bytes good = engine::readFile(saveFile());
    GameModel::useSaveFile(saveFile(), std::make_shared<FullDisk>());
    GameModel::loadSaves();
    GameModel::reset();
    GameModel::waveStats->addGold(50);
    GameModel::completeWave(7);
    // A failed save must leave the previous file untouched, byte for byte.
    EXPECT_EQ(engine::readFile(saveFile()), good);
    // The gold and the wave progress stayed in memory while the disk was full, so the first save
    // on a working disk stores them.
    GameModel::useSaveFile(saveFile());
    ASSERT_TRUE(GameModel::saveGame());
    EXPECT_EQ(saved().slot1->playerGold, 1234 + 50);
    EXPECT_EQ(saved().slot1->levelProgress[7], 1);
}

TEST_F(GameModelTest, TheKillComboIsClampedAndChargesOnce) {
    auto analytics = recordAnalytics();
    Counter counter;
    // The counter lives on the stack, so the shared pointer gets a deleter that does nothing.
    auto owner = std::shared_ptr<Counter>(&counter, [](Counter*) {});
    GameModel::killComboChanged.add(owner.get(), &Counter::hit);
    // 7 is held to 5 and charges the solo. Setting 5 again changes nothing, so it neither
    // dispatches nor charges. -2 is held to 0, which makes the second dispatch.
    GameModel::setKillCombo(7);
    EXPECT_EQ(GameModel::killCombo(), 5);
    GameModel::setKillCombo(5);
    GameModel::setKillCombo(-2);
    EXPECT_EQ(GameModel::killCombo(), 0);
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"solo-Stun type=charged"}));
    // The signal is static and would outlive the local counter, so the listener is removed before
    // the test ends.
    GameModel::killComboChanged.removeAll();
}

TEST_F(GameModelTest, TheTimeOfDayFollowsTheWave) {
    struct Music : ModelSounds {
        std::vector<int> levels;
        void setMusicLevel(int level) override { levels.push_back(level); }
        void fadeMusic(double) override {}
        void play(const std::string&) override {}
        void updateMutes(const SaveData&) override {}
    };
    auto music = std::make_shared<Music>();
    GameModel::sounds = music;
    // Waves 4 and 5, and 14 and 15, lie on either side of a change. Night lasts for later waves
    // such as 25, and -1 counts as morning.
    const std::pair<int, const std::string*> cases[] = {{4, &DayTimes::MORNING},  {5, &DayTimes::NOON},
                                                        {14, &DayTimes::EVENING}, {15, &DayTimes::NIGHT},
                                                        {25, &DayTimes::NIGHT},   {-1, &DayTimes::MORNING}};
    for (auto [wave, time] : cases) {
        GameModel::updateTimeOfDay(wave);
        EXPECT_EQ(GameModel::timeOfDay(), *time) << wave;
    }
    // The music level is set on each update, even when the time stays the same, as the repeated 4
    // shows.
    EXPECT_EQ(music->levels, (std::vector<int>{1, 2, 3, 4, 4, 1}));
}

TEST_F(GameModelTest, SlotRulesWithoutAndWithASlot) {
    // Before a slot is chosen these calls must still answer, with a tutorial not done and a plain
    // multiplier.
    EXPECT_FALSE(GameModel::isTutorialComplete());
    EXPECT_EQ(GameModel::goldMultiplier(), 1);
    bootOn(playedSave());
    GameModel::setGold(12.7);
    // Gold is kept in whole pieces, so 12.7 becomes 12.
    EXPECT_EQ(GameModel::gold(), 12);
    GameModel::setDeathWave(7);
    GameModel::setDeathWave(3);
    // The death wave only rises: a later 3 does not replace 7.
    EXPECT_EQ(GameModel::deathWave(), 7);
    EXPECT_EQ(GameModel::goldMultiplier(), 2);  // the Zidova Ved
    GameModel::currentSave()->insaneMode = true;
    // The insane doubling comes on top of the first: 2 * 2 = 4.
    EXPECT_EQ(GameModel::goldMultiplier(), 4);
    EXPECT_TRUE(GameModel::isGameInsane());
    GameModel::match.mode = GameMode::SURVIVAL;
    // The slot's flag is still set, but a challenge played on that slot does not count as insane.
    EXPECT_FALSE(GameModel::isGameInsane());
}

TEST_F(GameModelTest, ThePartyIsTheSavedOneOnceTheTutorialIsDone) {
    auto root = playedSave();
    bootOn(root);
    auto party = GameModel::getLoadoutUnits();
    ASSERT_EQ(party.size(), 4u);
    EXPECT_EQ(party[3]->type, "dreadBack");
    GameModel::currentSave()->lastLoadout = {"archer", "ninja"};
    // Two names are too few for a party, so the default one takes their place.
    EXPECT_EQ(GameModel::getLoadoutUnits(), GameModel::defaultLoadout);
    GameModel::currentSave()->lastLoadout = {"archer", "ninja", "tank"};
    GameModel::currentSave()->tutorialCompleted = false;
    EXPECT_EQ(GameModel::getLoadoutUnits(), GameModel::defaultLoadout);
    GameModel::currentSave()->insaneMode = true;
    // On an insane slot the three saved names are used although the tutorial flag is off.
    EXPECT_EQ(GameModel::getLoadoutUnits().size(), 3u);
}

TEST_F(GameModelTest, ResetEndsTheCeaseFireThePowerSoloAndTheListeners) {
    bootOn(playedSave());
    Counter counter;
    auto owner = std::shared_ptr<Counter>(&counter, [](Counter*) {});
    GameModel::goldChanged.add(owner.get(), &Counter::hit);
    GameModel::ceaseFire = true;
    GameModel::currentPowerSolo = "attack";
    GameModel::waveStats->hitCount = 3;
    // reset takes the slot's gold as the start gold of the new wave and clears the counts. It also
    // drops the listeners, so whoever wants to hear of changes must be added after it.
    GameModel::reset();
    EXPECT_FALSE(GameModel::ceaseFire);
    EXPECT_FALSE(GameModel::currentPowerSolo);
    EXPECT_EQ(GameModel::waveStats->hitCount, 0);
    EXPECT_EQ(GameModel::waveStats->startGold, 1234);
    GameModel::setGold(5);
    // Gold did change just before, so a count of 0 shows that reset removed the listener.
    EXPECT_EQ(counter.count, 0);
}

TEST_F(GameModelTest, AWaveBanksTheGoldAndAHitlessWaveEarnsItsAchievement) {
    bootOn(playedSave());
    auto scores = recordScores();
    GameModel::reset();
    GameModel::waveStats->addGold(40);
    // No hits were counted up to here, so this wave earns the achievement; the next has two hits
    // and must not earn it again.
    GameModel::completeWave(9);
    GameModel::waveStats->hitCount = 2;
    GameModel::completeWave(10);
    // 1234 + 40 = 1274: the second completed wave does not bank the same 40 again.
    EXPECT_EQ(GameModel::gold(), 1274);
    EXPECT_EQ(GameModel::gameStats()->totalGold(), 9040);
    const auto& posts = scores->posts;
    EXPECT_EQ(std::count(posts.begin(), posts.end(), Achievements::MOVE), 1);
    EXPECT_EQ(std::count(posts.begin(), posts.end(), Achievements::HIGH_NOON), 1);
    EXPECT_EQ(saved().slot1->playerGold, 1274);
}

TEST_F(GameModelTest, BestScoresAreRaisedAndSavedEvenWhenTheServiceFails) {
    bootOn(playedSave());
    auto scores = recordScores();
    // Each post now throws, yet logGameStats must still raise the best score and save it.
    scores->failing = true;
    GameModel::reset();
    GameModel::match.mode = GameMode::SURVIVAL;
    GameModel::match.survivalTime = 200.5;
    GameModel::waveStats->enemiesKilled = 9;
    GameModel::logGameStats();
    EXPECT_EQ(saved().slot1->survivalHiScore(), 200.5);
    EXPECT_EQ(saved().slot1->stats->enemiesKilled(), 330);
    scores->failing = false;
    GameModel::match.mode = GameMode::ENDLESS;
    GameModel::match.endlessDistance = 5000.7;
    GameModel::logGameStats();
    // The endless distance is cut to a whole number, while the survival time above keeps its half.
    EXPECT_EQ(saved().slot1->endlessHiScore(), 5000);
    EXPECT_NE(std::find(scores->posts.begin(), scores->posts.end(), "score " + HighScores::ENDLESS_SCORES + " 5000"),
              scores->posts.end());
}

TEST_F(GameModelTest, TheSecondDaysBestIsTheFurthestWaveAndOnlyPastItsFirstWaveReachesTheBoard) {
    bootOn(playedSave());
    auto scores = recordScores();
    auto posted = [&scores](const std::string& what) {
        return std::count(scores->posts.begin(), scores->posts.end(), what);
    };
    // NaN marks a missing best and never equals itself, so both sides are turned into -1 before
    // they are compared.
    auto orNone = [](double best) { return std::isnan(best) ? -1 : best; };
    GameModel::match.mode = GameMode::NORMAL;
    GameModel::match.day2Mode = true;
    // The rows run in order on one slot, and each best builds on the rows before. A wave index of
    // 23 gives a best of 24; the later 21 leaves that best alone, but the board still receives its
    // own result, 22.
    struct Case {
        bool insane;
        int waveIndex;
        double normalBest, insaneBest;  // NaN: none yet
        const char* board;              // the board's post, if any
    };
    const std::string day2 = "score " + HighScores::DAY2_SCORES + " ";
    const std::string insane = "score " + HighScores::DAY2_INSANE_SCORES + " ";
    // Wave numbers count on from the campaign's: the second day's first wave is 21. A day left before its first
    // wave keeps no best.
    for (const Case& c : {Case{false, 19, engine::NaN, engine::NaN, nullptr}, Case{false, 20, 21, engine::NaN, nullptr},
                          Case{false, 23, 24, engine::NaN, "24"}, Case{false, 21, 24, engine::NaN, "22"},
                          Case{true, 22, 24, 23, "23"}, Case{true, 20, 24, 23, nullptr}}) {
        GameModel::currentSave()->insaneMode = c.insane;
        GameModel::reset();
        // Clears the posts of the row before, so that the counts below belong to this one.
        scores->posts.clear();
        GameModel::match.currentWaveIndex = c.waveIndex;
        GameModel::logGameStats();
        const auto& slot = *saved().slot1;
        EXPECT_EQ(orNone(slot.day2Score()), orNone(c.normalBest)) << c.waveIndex;
        EXPECT_EQ(orNone(slot.day2InsanceScore()), orNone(c.insaneBest)) << c.waveIndex;
        if (c.board != nullptr) {
            EXPECT_EQ(posted((c.insane ? insane : day2) + c.board), 1) << c.waveIndex;
        } else {
            EXPECT_EQ(scores->posts.size(), 1U) << c.waveIndex;  // the kills' achievement alone
        }
        EXPECT_EQ(posted(Achievements::LEGEND), c.insane && c.board != nullptr ? 1 : 0) << c.waveIndex;
        // day2Best follows the slot's insane flag, so it must switch between the two bests along
        // with the row.
        EXPECT_EQ(orNone(GameModel::day2Best()), orNone(c.insane ? c.insaneBest : c.normalBest)) << c.waveIndex;
    }
    // Survival after a second day keeps the day's best as it was.
    GameModel::match.mode = GameMode::SURVIVAL;
    // An index of 40 would beat the stored 23 if survival were counted as part of the second day.
    GameModel::match.currentWaveIndex = 40;
    GameModel::logGameStats();
    EXPECT_EQ(saved().slot1->day2InsanceScore(), 23);
}

TEST_F(GameModelTest, AFreedGuestJoinsForGood) {
    bootOn(playedSave());
    auto scores = recordScores();
    EXPECT_TRUE(GameModel::isUnitCaged("dreadBack"));
    GameModel::unlockSpecialUnit("dreadBack", 1);
    EXPECT_FALSE(GameModel::isUnitCaged("dreadBack"));
    // The guest is stored at once as bought at level 1, with no separate call to saveGame.
    EXPECT_EQ(saved().slot1->purchasesByType().at("dreadBack"), 1);
    EXPECT_NE(std::find(scores->posts.begin(), scores->posts.end(), Achievements::DREAD_BACK), scores->posts.end());
}

TEST_F(GameModelTest, InsaneSlotsOpenAtTheLaunchAfterTheCampaignIsWon) {
    bootOn(playedSave());
    // Wave indexes start at 0, so 19 is the twentieth and last wave of the campaign.
    GameModel::currentSave()->completeWave(19, 1);
    GameModel::saveGame();
    EXPECT_FALSE(GameModel::gameSaves->isInsaneUnlocked);
    // These three calls stand for closing and launching the game again. The unlock is worked out
    // only at the launch, so the flag was still false after the save above.
    GameModel::clear();
    GameModel::useSaveFile(saveFile());
    GameModel::init();
    EXPECT_TRUE(GameModel::gameSaves->isInsaneUnlocked);
}

TEST_F(GameModelTest, TheCloudCopyWinsWhenItIsAsRecent) {
    // Holds one text whatever the key, so a save made by the model replaces what the test put
    // there.
    struct Cloud : CloudSaves {
        std::optional<std::string> text;
        std::optional<std::string> getString(const std::string&) override { return text; }
        void setString(const std::string&, const std::string& value) override { text = value; }
    };
    auto cloud = std::make_shared<Cloud>();
    auto copy = playedSave();
    copy->slot1->playerGold = 777;
    cloud->text = SaveFormat::toJson(*copy).dump();
    // The device and the cloud must be set before the boot, because init chooses between the two
    // copies.
    GameModel::device.onIOS = true;
    GameModel::cloudSaves = cloud;
    bootOn(playedSave());
    // Both copies have the same save count, and on a tie the cloud's 777 wins over the local 1234.
    EXPECT_EQ(GameModel::gold(), 777);
    // A lower save count makes the cloud copy the older one, so its 5 gold must be refused.
    copy->saveCount = 3;
    copy->slot1->playerGold = 5;
    cloud->text = SaveFormat::toJson(*copy).dump();
    GameModel::clear();
    GameModel::useSaveFile(saveFile());
    GameModel::init();
    // The 777 now comes from the local file, which shows that the first boot stored the copy it
    // took from the cloud.
    EXPECT_EQ(GameModel::gold(), 777);
    EXPECT_TRUE(traced("too old"));
}

}  // namespace
}  // namespace game::test
