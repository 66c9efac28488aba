/*
 * Checks the logic behind the title's save slots without opening a dialog: the summary texts of a
 * slot, the making of new games, selecting and removing a slot, and the choice to open with the
 * story. Records are built directly or through newGame and compared with the fields of the model.
 * Only the deletion test goes through a reload, to show that the change reached the stored saves.
 */
#include "screens/title/SaveSlots.h"

#include <gtest/gtest.h>

#include "game/model/GameModel.h"
#include "game/services/Achievements.h"
#include "screens/title/TitleFixture.h"

namespace screens::test {

namespace {

class SaveSlotsTest : public TitleFixture {};

// One record to build and the texts expected from it. A negative gold means that the record keeps
// the gold it was made with.
struct SummaryCase {
    const char* what;
    int slotNumber;
    int wavesCompleted;
    double timePlayed;
    int gold;
    int kills;
    SlotSummary expected;
};

TEST_F(SaveSlotsTest, SummariesReadTheSlotsProgressTimeGoldAndKills) {
    // Gold and kills are padded to six digits but never cut, so 1234567 keeps its seven. Hours
    // appear only from 3600 seconds on: 3725 is 3600 + 2 * 60 + 5, hence 01:02:05. Waves past 20
    // are not capped, so 23 gives 23/20.
    const SummaryCase cases[] = {
        {"a new slot", 1, 0, 0, -1, 0, {"#1", "WAVES: 0/20", "TIME: 00:00", "000250G", "000000"}},
        {"under a minute", 2, 3, 59, 1234, 12, {"#2", "WAVES: 3/20", "TIME: 00:59", "001234G", "000012"}},
        {"a fraction is dropped", 3, 20, 59.9, 0, 5, {"#3", "WAVES: 20/20", "TIME: 00:59", "000000G", "000005"}},
        {"one hour", 1, 1, 3600, 7, 1, {"#1", "WAVES: 1/20", "TIME: 01:00:00", "000007G", "000001"}},
        {"the second day counts on",
         1,
         23,
         3725,
         1234567,
         7654321,
         {"#1", "WAVES: 23/20", "TIME: 01:02:05", "1234567G", "7654321"}},
    };
    for (const SummaryCase& c : cases) {
        game::SaveGameData record;
        // Waves are completed by index from 0, so a count of 3 completes waves 0, 1 and 2.
        for (int wave = 0; wave < c.wavesCompleted; ++wave) {
            record.completeWave(wave, 1);
        }
        record.stats->timePlayed = c.timePlayed;
        if (c.gold >= 0) {
            record.playerGold = c.gold;
        }
        record.stats->setEnemiesKilled(c.kills);
        const SlotSummary summary = SaveSlots::summarize(c.slotNumber, record);
        EXPECT_EQ(summary.number, c.expected.number) << c.what;
        EXPECT_EQ(summary.waves, c.expected.waves) << c.what;
        EXPECT_EQ(summary.time, c.expected.time) << c.what;
        EXPECT_EQ(summary.gold, c.expected.gold) << c.what;
        EXPECT_EQ(summary.kills, c.expected.kills) << c.what;
        EXPECT_FALSE(summary.insane) << c.what;
    }
}

TEST_F(SaveSlotsTest, AnInsaneGameStartsTenTimesRicherAndPostsItsAchievement) {
    auto scores = recordScores();
    auto analytics = std::make_shared<game::test::RecordingAnalytics>();
    // The recorder has to be in place before the first newGame, or the events would not reach it.
    game::Analytics::init({"Desktop"}, {"", "", "flurry", ""}, nullptr, analytics);

    const auto normal = SaveSlots::newGame(false);
    EXPECT_FALSE(normal->insaneMode);
    EXPECT_EQ(normal->playerGold, game::GameModel::STARTING_GOLD);
    EXPECT_TRUE(scores->posts.empty());

    const auto insane = SaveSlots::newGame(true);
    EXPECT_TRUE(insane->insaneMode);
    EXPECT_EQ(insane->playerGold, game::GameModel::STARTING_GOLD * SaveSlots::INSANE_GOLD_FACTOR);
    EXPECT_EQ(insane->stats->totalGold(), game::GameModel::STARTING_GOLD) << "the lifetime total is not multiplied";
    // The list was still empty after the normal game, so this single post comes from the insane
    // one.
    EXPECT_EQ(scores->posts, std::vector<std::string>{game::Achievements::INSANE});
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"PROFILE_CREATED", "PROFILE_CREATED_INSANE"}));
}

TEST_F(SaveSlotsTest, ADeletedSlotStaysCurrentUntilAnotherIsChosen) {
    auto& root = *game::GameModel::gameSaves;
    const auto first = SaveSlots::newGame(false);
    // Selecting does two things: it stores the record in the numbered slot and makes it the
    // current save.
    SaveSlots::select(root, 2, first);
    EXPECT_EQ(root.slot2, first);
    EXPECT_EQ(game::GameModel::currentSave(), first);

    SaveSlots::remove(root, 2);
    EXPECT_EQ(root.slot2, nullptr);
    EXPECT_FALSE(SaveSlots::anyFilled(root));
    EXPECT_EQ(game::GameModel::currentSave(), first) << "nothing reads the current save until the next pick";

    // Reads the saves again from storage, so an empty slot here proves more than the one in memory
    // did.
    game::GameModel::loadSaves(false);
    EXPECT_EQ(game::GameModel::gameSaves->slot2, nullptr) << "the deletion was written";

    const auto second = SaveSlots::newGame(false);
    // Goes through gameSaves again and not through root, which may refer to the object from before
    // the reload.
    SaveSlots::select(*game::GameModel::gameSaves, 3, second);
    EXPECT_EQ(game::GameModel::currentSave(), second);
}

TEST_F(SaveSlotsTest, OnlyANormalSlotThatNeverStartedAMatchOpensWithTheStory) {
    game::SaveGameData fresh;
    EXPECT_TRUE(SaveSlots::startsWithStory(fresh));
    game::SaveGameData played;
    // A single started match is enough to drop the story.
    played.stats->gamesStarted = 1;
    EXPECT_FALSE(SaveSlots::startsWithStory(played));
    game::SaveGameData insane;
    // This record never started a match either, so the insane mode alone decides.
    insane.insaneMode = true;
    EXPECT_FALSE(SaveSlots::startsWithStory(insane));
}

}  // namespace

}  // namespace screens::test
