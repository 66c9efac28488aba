#pragma once
/// The three save slots as the title's profiles show them: what a filled slot's row reads, how a new game is
/// made in an empty slot, how a slot is picked and how it is deleted. The rows only draw what this decides.

#include <memory>
#include <string>

#include "game/model/SaveData.h"
#include "game/model/SaveGameData.h"

namespace screens {

/// The texts of a filled slot's row.
struct SlotSummary {
    std::string number;  // "#2"
    std::string waves;   // "WAVES: 3/20"
    std::string time;    // "TIME: 01:05"
    std::string gold;    // "000250G"
    std::string kills;   // "000012"
    bool insane = false;
};

class SaveSlots {
public:
    SaveSlots() = delete;

    static constexpr int COUNT = 3;
    /// A new insane game starts this many times richer; its lifetime total does not.
    static constexpr int INSANE_GOLD_FACTOR = 10;
    static constexpr int SUMMARY_DIGITS = 6;

    /// The root's record of slot 1, 2 or 3 (null when empty); none for another number.
    static std::shared_ptr<game::SaveGameData> get(const game::SaveData& root, int slotNumber);
    static void set(game::SaveData& root, int slotNumber, std::shared_ptr<game::SaveGameData> record);
    /// Whether any of the three holds a record.
    static bool anyFilled(const game::SaveData& root);

    static SlotSummary summarize(int slotNumber, const game::SaveGameData& record);

    /// A fresh record for a new game; an insane one has its gold multiplied, posts its achievement and logs its
    /// own event.
    static std::shared_ptr<game::SaveGameData> newGame(bool insane);
    /// Stores the record in the slot and makes it the current save. Nothing is written to disk here: the next
    /// save of the game model takes it along.
    static void select(game::SaveData& root, int slotNumber, const std::shared_ptr<game::SaveGameData>& record);
    /// Empties the slot and writes the saves. The current save is left alone, even when it was this one.
    static void remove(game::SaveData& root, int slotNumber);

    /// Where a chosen slot leads: the story for a normal slot that has never started a match, else the shop.
    static bool startsWithStory(const game::SaveGameData& record);
};

}  // namespace screens
