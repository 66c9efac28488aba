#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "game/model/DataFiles.h"
#include "game/model/EnemyTypes.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "game/town/TownManagerFixture.h"
#include "game/town/TreasureChest.h"

namespace game::test {
namespace {

/// Hears the director's two words.
struct WaveListener : engine::Object {
    std::vector<int> completed;
    int allDone = 0;
    void onWave(int index) { completed.push_back(index); }
    void onAll() { ++allDone; }
};

class WaveManagerTest : public TownManagerFixture {
protected:
    void SetUp() override {
        TownManagerFixture::SetUp();
        listener = engine::make<WaveListener>();
    }

    /// The first day's file becomes `waves`, read by a new match.
    void play(const std::string& waves) {
        engine::writeText(folder / "data" / "waves.xml", "<waves>" + waves + "</waves>");
        DataFiles::setFolder(folder / "data");
        startMatch("normal");
        WaveManager::init();
        listen();
    }

    void listen() {
        WaveManager::waveComplete.add(listener.get(), &WaveListener::onWave);
        WaveManager::allWavesComplete.add(listener.get(), &WaveListener::onAll);
    }

    std::vector<std::string> kinds() const {
        std::vector<std::string> found;
        for (const auto& enemy : *TownManager::enemies) {
            found.push_back(static_cast<const StandIn&>(*enemy).kind);
        }
        return found;
    }

    static std::size_t alive() { return TownManager::enemies->size(); }

    /// The enemy falls and leaves the match, as its death state ends it.
    static void fell(const std::shared_ptr<Entity>& enemy) {
        enemy->health->hit(100);
        enemy->destroy();
    }

    static void killEveryone() {
        const EntityList snapshot = *TownManager::enemies;
        for (const auto& enemy : snapshot) {
            fell(enemy);
        }
    }

    std::shared_ptr<WaveListener> listener;
};

TEST_F(WaveManagerTest, APacedWaveWaitsForRoomAndForThePause) {
    play(R"(<wave spawnDelay="2000" maxUnits="2"><unit type="goblin" count="5"/></wave>)");
    WaveManager::startNextWave();
    EXPECT_EQ(WaveManager::currentWaveIndex(), 0);
    frame();
    EXPECT_EQ(alive(), 1U);
    // Exactly 2000 ms after the release, not before.
    for (int i = 0; i < 116; ++i) {
        frame();
    }
    EXPECT_EQ(alive(), 1U);
    frame();
    frame();
    EXPECT_EQ(alive(), 2U);
    // Two alive: the third waits, however long.
    for (int i = 0; i < 200; ++i) {
        frame();
    }
    EXPECT_EQ(alive(), 2U);
    // Nobody of the wave left: the pause is cancelled, and the next one comes in the frame after they are found
    // fallen.
    killEveryone();
    frame();
    EXPECT_EQ(alive(), 0U);
    frame();
    EXPECT_EQ(alive(), 1U);
    EXPECT_EQ(WaveManager::poolSize(), 2U);
    EXPECT_EQ(WaveManager::state(), WaveManager::SENDING);
}

TEST_F(WaveManagerTest, ARushLeavesOnTimeWhateverTheCrowd) {
    play(R"(<wave maxUnits="1" spawnDelay="100000">
                <unit type="imp" count="1"/>
                <unit type="goblin" count="1" time="0" lane="0"/>
                <unit type="goblin2" count="1" time="0" lane="0"/>
                <unit type="skeleton" count="2" time="500"/>
            </wave>)");
    WaveManager::startNextWave();
    frame();
    // The paced imp, then the rush due at once, in reverse order.
    EXPECT_EQ(kinds(), (std::vector<std::string>{"imp", "goblin2", "goblin"}));
    for (int i = 0; i < 28; ++i) {
        frame();
    }
    EXPECT_EQ(alive(), 3U);
    frame();
    frame();
    EXPECT_EQ(alive(), 5U);
    EXPECT_EQ(WaveManager::state(), WaveManager::WAITING);
    // Rushers count as the wave's: the room of one stays taken while any of them lives.
    EXPECT_EQ(WaveManager::released().size(), 5U);
}

TEST_F(WaveManagerTest, PacedMembersWaitForTheWavesStartTimeButRushersDoNot) {
    play(
        R"(<wave spawnStart="1000" maxUnits="3"><unit type="goblin" count="2"/><unit type="imp" count="1" time="0"/></wave>)");
    WaveManager::startNextWave();
    frame();
    EXPECT_EQ(kinds(), std::vector<std::string>{"imp"});
    while (Game::time + 17 <= 1000) {
        frame();
        ASSERT_EQ(alive(), 1U) << Game::time;
    }
    // The first frame past the start time.
    frame();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"imp", "goblin"}));
}

TEST_F(WaveManagerTest, TheBossFallingSendsTheEscortHome) {
    play(R"(<wave bossWave="true" spawnDelay="100" maxUnits="9">
                <unit type="ogre" count="1" time="0" lane="1"/>
                <unit type="goblin" count="6"/>
            </wave>
            <wave bossWave="true"><unit type="goblin" count="3"/><unit type="ogre" count="1"/></wave>)");
    WaveManager::startNextWave();
    EXPECT_TRUE(WaveManager::onBossWave());
    frame();
    EXPECT_EQ(kinds(), std::vector<std::string>{"ogre"});
    for (int i = 0; i < 14; ++i) {
        frame();
    }
    EXPECT_EQ(alive(), 3U);
    fell(TownManager::enemies->front());
    frame();
    EXPECT_EQ(WaveManager::poolSize(), 0U);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    EXPECT_EQ(alive(), 2U);

    // A boss wave whose boss is not released first ends with what went out.
    killEveryone();
    frame();
    WaveManager::startNextWave();
    frame();
    EXPECT_EQ(kinds(), std::vector<std::string>{"goblin"});
    EXPECT_EQ(WaveManager::poolSize(), 0U);
    EXPECT_EQ(WaveManager::state(), WaveManager::WAITING);
}

TEST_F(WaveManagerTest, AWaveIsWonASecondAfterItsEnemiesAndChestsAreGone) {
    play(R"(<wave><unit type="goblin" count="1"/></wave><wave><unit type="imp" count="1"/></wave>)");
    WaveManager::startNextWave();
    frame();
    auto chest = std::shared_ptr<TreasureChest>(new TreasureChest(0));
    TownManager::addChest(chest);
    killEveryone();
    for (int i = 0; i < 100; ++i) {
        frame();
    }
    EXPECT_EQ(WaveManager::state(), WaveManager::WAITING);
    TownManager::removeChest(*chest);
    frame();
    EXPECT_EQ(WaveManager::state(), WaveManager::WAVE_COMPLETE);
    // On the wall clock: the word comes during a pause too.
    wallOnly(999);
    EXPECT_TRUE(listener->completed.empty());
    wallOnly(1);
    EXPECT_EQ(listener->completed, std::vector<int>{0});
    EXPECT_EQ(listener->allDone, 0);

    WaveManager::startNextWave();
    EXPECT_EQ(WaveManager::currentWaveIndex(), 1);
    EXPECT_EQ(GameModel::match.currentWaveIndex, 1);
    frame();
    killEveryone();
    frame();
    frame();
    EXPECT_TRUE(WaveManager::allComplete());
    wallOnly(1000);
    EXPECT_EQ(listener->completed, (std::vector<int>{0, 1}));
    EXPECT_EQ(listener->allDone, 1);
    // Nothing is left to start.
    WaveManager::startNextWave();
    EXPECT_TRUE(WaveManager::allComplete());
    EXPECT_EQ(WaveManager::currentWaveIndex(), 1);
}

TEST_F(WaveManagerTest, AQuickRestartNeitherSkipsNorSavesAWave) {
    play(R"(<wave><unit type="goblin" count="1"/></wave><wave><unit type="imp" count="1"/></wave>)");
    WaveManager::start();
    wallOnly(1999);
    EXPECT_EQ(WaveManager::state(), WaveManager::IDLE);
    wallOnly(1);
    EXPECT_EQ(WaveManager::state(), WaveManager::SENDING);
    EXPECT_EQ(WaveManager::currentWaveIndex(), 0);

    // The wave is won, and the match restarts before the word comes: the new match hears nothing of it.
    frame();
    killEveryone();
    frame();
    frame();
    ASSERT_EQ(WaveManager::state(), WaveManager::WAVE_COMPLETE);
    WaveManager::destroy();
    WaveManager::init();
    listen();
    wallOnly(5000);
    EXPECT_TRUE(listener->completed.empty());
    EXPECT_EQ(WaveManager::state(), WaveManager::IDLE);
    EXPECT_EQ(WaveManager::currentWaveIndex(), -1);

    // A restart during the wait for the first wave: the old match's timer starts nothing in the new one.
    WaveManager::start();
    wallOnly(1000);
    WaveManager::init();
    wallOnly(5000);
    EXPECT_EQ(WaveManager::state(), WaveManager::IDLE);
    WaveManager::start();
    wallOnly(2000);
    EXPECT_EQ(WaveManager::currentWaveIndex(), 0);
}

TEST_F(WaveManagerTest, TheSecondDayCountsFromTwenty) {
    // Two waves, the second a boss wave: eleven rounds of them.
    engine::writeText(folder / "data" / "waves_day2.xml", R"(<waves>
        <wave><unit type="goblin" count="2"/></wave>
        <wave bossWave="true"><unit type="ogre" count="1" time="0"/></wave></waves>)");
    DataFiles::setFolder(folder / "data");
    startMatch("normal");
    Game::moveSpeed = 10;
    GameModel::selectedWave = 20;
    WaveManager::init();
    EXPECT_TRUE(WaveManager::day2Mode);
    EXPECT_TRUE(GameModel::match.day2Mode);
    ASSERT_EQ(WaveManager::waves().size(), 22U);
    EXPECT_EQ(WaveManager::currentWaveIndex(), 19);
    EXPECT_FALSE(WaveManager::isBossWave(19));
    EXPECT_FALSE(WaveManager::isBossWave(20));
    EXPECT_TRUE(WaveManager::isBossWave(21));
    EXPECT_TRUE(WaveManager::isBossWave(41));
    EXPECT_FALSE(WaveManager::isBossWave(42));
    WaveManager::startNextWave();
    EXPECT_EQ(WaveManager::currentWaveIndex(), 20);
    EXPECT_EQ(WaveManager::currentWave(), WaveManager::waves()[0]);
    EXPECT_DOUBLE_EQ(Game::moveSpeed, 10);
    // The first wave of a round speeds the match up, for good.
    WaveManager::startNextWave(22);
    EXPECT_EQ(WaveManager::currentWave(), WaveManager::waves()[2]);
    EXPECT_DOUBLE_EQ(Game::moveSpeed, 12);
    WaveManager::startNextWave();
    EXPECT_DOUBLE_EQ(Game::moveSpeed, 12);
    WaveManager::startNextWave(40);
    EXPECT_DOUBLE_EQ(Game::moveSpeed, 30);

    // Past the last round the day is won five seconds of match time later.
    struct Winner : engine::Object {
        bool won = false;
        void onWon() { won = true; }
    };
    auto winner = engine::make<Winner>();
    game->won.add(winner.get(), &Winner::onWon);
    WaveManager::startNextWave(42);
    EXPECT_TRUE(WaveManager::allComplete());
    wallOnly(6000);
    EXPECT_FALSE(winner->won);
    for (int i = 0; i < 300 && !winner->won; ++i) {
        frame(17);
    }
    EXPECT_TRUE(winner->won);
    EXPECT_GE(Game::time, 5000);
    Game::moveSpeed = 10;
}

TEST_F(WaveManagerTest, TheFirstDayStartsAtTheChosenWave) {
    DataFiles::setFolder(shippedData());
    startMatch("normal");
    struct Case {
        int selected, tuning;
        int index;
        bool day2;
    };
    for (const Case& c :
         {Case{10, 0, 9, false}, Case{0, 0, -1, false}, Case{5, 15, 14, false}, Case{0, 20, 19, true}}) {
        GameModel::selectedWave = c.selected;
        GameModel::startWave = c.tuning;
        WaveManager::init();
        EXPECT_EQ(WaveManager::currentWaveIndex(), c.index) << c.selected << " " << c.tuning;
        EXPECT_EQ(WaveManager::day2Mode, c.day2) << c.selected << " " << c.tuning;
    }
    GameModel::startWave = 0;
    GameModel::selectedWave = 0;
    WaveManager::init();
    EXPECT_EQ(WaveManager::waves().size(), 20U);
    EXPECT_TRUE(WaveManager::isBossWave(9));
    EXPECT_FALSE(WaveManager::isBossWave(20));
    EXPECT_FALSE(WaveManager::isBossWave(-1));
    EXPECT_EQ(WaveManager::getWaveBonus(3), "healer");
    EXPECT_EQ(WaveManager::getWaveBonus(4), std::nullopt);
    EXPECT_EQ(WaveManager::getWaveBonus(400), std::nullopt);
}

TEST_F(WaveManagerTest, AChallengeAfterASecondDayIsNoSecondDay) {
    // The level select leaves the second day chosen; survival's ogres must not grow to the day's strength.
    DataFiles::setFolder(shippedData());
    startMatch("survival");
    GameModel::selectedWave = 20;
    WaveManager::init();
    EXPECT_FALSE(WaveManager::day2Mode);
    EXPECT_FALSE(GameModel::match.day2Mode);
    GameModel::selectedWave = 0;
}

TEST_F(WaveManagerTest, AnInsaneCampaignsBossesComeWithCompany) {
    play(R"(<wave><unit type="ogre" count="1" time="0"/></wave>
            <wave><unit type="fireGolem" count="1" time="0" lane="1"/></wave>
            <wave><unit type="floaterBoss" count="1" time="0"/></wave>)");
    GameModel::currentSave()->insaneMode = true;
    WaveManager::startNextWave();
    frame();
    EXPECT_EQ(kinds(), (std::vector<std::string>{"ogre", "fireGolem"}));
    EXPECT_EQ(WaveManager::released().size(), 1U);
    EXPECT_EQ(TownManager::enemies->at(0)->body->y, TownManager::enemies->at(1)->body->y);
    killEveryone();
    frame();
    WaveManager::startNextWave();
    frame();
    // Two golems at half their hits, one in the top lane and one in the bottom.
    ASSERT_EQ(kinds(), (std::vector<std::string>{"fireGolem", "fireGolem"}));
    const auto& top = TownManager::enemies->at(0);
    const auto& bottom = TownManager::enemies->at(1);
    EXPECT_DOUBLE_EQ(top->health->hits(), STAND_IN_HITS * 0.5);
    EXPECT_DOUBLE_EQ(bottom->health->hits(), STAND_IN_HITS * 0.5);
    EXPECT_EQ(top->body->y, TownManager::minY() + 0.25 * UNIT);
    EXPECT_EQ(bottom->body->y, TownManager::maxY() - 2 * UNIT);
    killEveryone();
    frame();
    WaveManager::startNextWave();
    frame();
    // The floater: 1.35 from the factory, then twice that.
    EXPECT_DOUBLE_EQ(TownManager::enemies->at(0)->health->hits(), STAND_IN_HITS * 1.35 * 2);
}

TEST_F(WaveManagerTest, AWaveNamingAStrangerIsRefusedAtTheStart) {
    engine::writeText(folder / "data" / "waves.xml", R"(<waves><wave><unit type="dragon" count="1"/></wave></waves>)");
    DataFiles::setFolder(folder / "data");
    startMatch("normal");
    EXPECT_THROW(WaveManager::init(), engine::FileError);
    engine::writeText(folder / "data" / "waves.xml", "<waves><wave>");
    EXPECT_THROW(WaveManager::init(), engine::FileError);
}

}  // namespace
}  // namespace game::test
