/*
 * Maps slot numbers 1 to 3 to the three records of the save data, and makes, picks, removes and
 * describes those records. It keeps no state: callers pass in the save data, and a null record
 * means an empty slot. `newGame` only makes a record; it enters a slot and becomes the current
 * save through `select`.
 */
#include "screens/title/SaveSlots.h"

#include "game/model/GameModel.h"
#include "game/services/Achievements.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "hearth/StringUtils.h"
#include "hearth/locale/Strings.h"

namespace screens {

namespace {
std::string upper(const char* key) {
    return hearth::toUpperCase(hearth::Strings::getString(key));
}
}  // namespace

// A number outside 1 to 3 gives null, which a caller cannot tell from an empty slot.
std::shared_ptr<game::SaveGameData> SaveSlots::get(const game::SaveData& root, int slotNumber) {
    switch (slotNumber) {
        case 1:
            return root.slot1;
        case 2:
            return root.slot2;
        case 3:
            return root.slot3;
        default:
            return nullptr;
    }
}

// Changes the slot in memory and nothing else: it neither saves nor touches the current save. A
// null record empties the slot, and a number outside 1 to 3 is ignored.
void SaveSlots::set(game::SaveData& root, int slotNumber, std::shared_ptr<game::SaveGameData> record) {
    switch (slotNumber) {
        case 1:
            root.slot1 = std::move(record);
            break;
        case 2:
            root.slot2 = std::move(record);
            break;
        case 3:
            root.slot3 = std::move(record);
            break;
        default:
            break;
    }
}

bool SaveSlots::anyFilled(const game::SaveData& root) {
    return root.slot1 || root.slot2 || root.slot3;
}

// Reads the record without changing it. The wave shown is one past the best completed, so 4
// completed shows as 5.
SlotSummary SaveSlots::summarize(int slotNumber, const game::SaveGameData& record) {
    SlotSummary summary;
    summary.number = "#" + std::to_string(slotNumber);
    // The second day's waves follow the twentieth in the same progress, so a count above 20 is right.
    summary.waves = upper("WAVES") + ": " + std::to_string(record.bestCompletedWave() + 1) + "/" +
                    std::to_string(game::SaveGameData::CAMPAIGN_WAVES);
    // A record may have no statistics; its time and kills then show as zero.
    const double played = record.stats ? record.stats->timePlayed : 0;
    summary.time = upper("TIME") + ": " + hearth::StringUtils::convertToHHMMSS(played);
    summary.gold = hearth::StringUtils::padZeros(record.playerGold, SUMMARY_DIGITS) + upper("GOLD_SUFFIX");
    const int kills = record.stats ? record.stats->enemiesKilled() : 0;
    summary.kills = hearth::StringUtils::padZeros(kills, SUMMARY_DIGITS);
    summary.insane = record.insaneMode;
    return summary;
}

std::shared_ptr<game::SaveGameData> SaveSlots::newGame(bool insane) {
    auto record = std::make_shared<game::SaveGameData>();
    record->insaneMode = insane;
    if (insane) {
        // Multiplies the gold a fresh record starts with, so a change to that amount carries over
        // to insane games.
        record->playerGold *= INSANE_GOLD_FACTOR;
        game::HighScores::postAchievement(game::Achievements::INSANE);
        game::Analytics::flurryEvent("PROFILE_CREATED_INSANE");
    } else {
        game::Analytics::flurryEvent("PROFILE_CREATED");
    }
    return record;
}

// Replaces whatever the slot held. The slot is filled before the record becomes the current save,
// and both calls get the same record.
void SaveSlots::select(game::SaveData& root, int slotNumber, const std::shared_ptr<game::SaveGameData>& record) {
    set(root, slotNumber, record);
    game::GameModel::setCurrentSave(record);
}

void SaveSlots::remove(game::SaveData& root, int slotNumber) {
    set(root, slotNumber, nullptr);
    // Must follow the emptying, so that the save is made without the record.
    game::GameModel::saveGame();
}

// True for a normal game that has not been started yet. Missing statistics count as no games
// started, and testing for them first keeps the null pointer from being read.
bool SaveSlots::startsWithStory(const game::SaveGameData& record) {
    return !record.insaneMode && (!record.stats || record.stats->gamesStarted == 0);
}

}  // namespace screens
