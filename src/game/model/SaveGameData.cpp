/*
 * Keeps one slot's progress, units, purchases and statistics, and posts achievements as waves are
 * completed and items bought. levelProgress holds one entry per wave: -1 is closed, 0 is open but
 * not completed, and a positive number is the rating. completeWave and addPurchase store their
 * change before they call checkAllComplete, which looks at the stored progress. JSON is read
 * through SaveFormat, wrapped in a root.
 */
#include "game/model/SaveGameData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/model/FollowerTypes.h"
#include "game/model/GameModel.h"
#include "game/model/SaveFormat.h"
#include "game/model/ShopItemData.h"
#include "game/model/ShopItemType.h"
#include "game/services/Achievements.h"
#include "game/services/HighScores.h"

namespace game {

namespace {

constexpr int LAST_CAMPAIGN_WAVE = SaveGameData::CAMPAIGN_WAVES - 1;

/// The achievement of the time of day that ends with each boss wave.
struct BossWave {
    int index;
    const std::string* achievement;
};
// Indexes count from 0, so completing index 4, the fifth wave, posts EARLY_BIRD. The table holds
// addresses, so it does not depend on the strings being constructed before it.
const BossWave BOSS_WAVES[] = {{4, &Achievements::EARLY_BIRD},
                               {9, &Achievements::HIGH_NOON},
                               {14, &Achievements::GOOD_EVENING},
                               {19, &Achievements::NIGHTMARE}};

}  // namespace

SaveGameData::SaveGameData() : stats(std::make_shared<GameStats>()), playerGold(GameModel::STARTING_GOLD) {
    stats->setTotalGold(GameModel::STARTING_GOLD);
    initLockedUnits();
}

void SaveGameData::parse(const nlohmann::json& object) {
    reportForeignKeys(object);
    // Read as the only slot of a root, so that the slot's members go through the same rules as the file's.
    nlohmann::json root = nlohmann::json::object();
    // A value that is not an object reads as an empty slot1, and this slot stays as it was.
    // Otherwise the whole slot is replaced, and members absent from the JSON take their defaults.
    root["slot1"] = object;
    if (auto parsed = SaveFormat::fromAmf(SaveFormat::jsonToAmf(root, "saveData"))->slot1) {
        *this = *parsed;
    }
}

void SaveGameData::parse(const std::string& text) {
    parse(engine::parseJson(text, "a save slot's JSON form"));
}

void SaveGameData::reportForeignKeys(const nlohmann::json& object) {
    if (!object.is_object()) {
        return;
    }
    const auto& names = SaveFormat::memberNames("SaveGameData");
    for (const auto& [key, value] : object.items()) {
        if (std::find(names.begin(), names.end(), key) == names.end()) {
            engine::log("[SaveGameData] Skipping \"{}\": the slot has no such member", key);
        }
    }
}

// Returns the index before the first -1: 2 for the entries 3, 1, 0, -1, and -1 when the first
// entry is closed. Without a -1 it is the last index, or 0 for an empty list.
int SaveGameData::bestCompletedWave() const {
    for (std::size_t i = 0; i < levelProgress.size(); ++i) {
        if (levelProgress[i] == -1) {
            return static_cast<int>(i) - 1;
        }
    }
    return levelProgress.empty() ? 0 : static_cast<int>(levelProgress.size()) - 1;
}

bool SaveGameData::isCampaignComplete() const {
    return static_cast<int>(levelProgress.size()) > LAST_CAMPAIGN_WAVE && levelProgress[LAST_CAMPAIGN_WAVE] > 0;
}

void SaveGameData::completeWave(int waveIndex, int rating) {
    if (waveIndex < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(waveIndex);
    // Runs before the rating is stored, since the old 0 marks a first completion: 3, 0, -1 with
    // wave 1 rated 2 becomes 3, 2, 0. A replay leaves the next wave alone.
    if (index < levelProgress.size() && levelProgress[index] == 0 && index + 1 < levelProgress.size()) {
        levelProgress[index + 1] = 0;
    }
    // Waves skipped over are filled in as closed: with two entries, completing wave 4 puts -1 at
    // indexes 2 and 3.
    if (index >= levelProgress.size()) {
        levelProgress.resize(index + 1, -1);
    }
    levelProgress[index] = rating;
    checkAllComplete();
    for (const BossWave& boss : BOSS_WAVES) {
        if (boss.index == waveIndex) {
            HighScores::postAchievement(*boss.achievement);
        }
    }
    if (waveIndex == LAST_CAMPAIGN_WAVE && GameModel::selectedWave == 0) {
        HighScores::postAchievement(Achievements::NOSCOPE);
    }
}

void SaveGameData::initLockedUnits() {
    std::vector<std::string> defaults = {FollowerTypes::ARCHER,     FollowerTypes::BLACK_MAGE,
                                         FollowerTypes::BRAWLER,    FollowerTypes::VUZE_DARIV,
                                         FollowerTypes::DREAD_BACK, FollowerTypes::SQUIDSWORTH};
    if (!GameModel::device.onDesktop) {
        // On the desktop these three are won on the wave map instead.
        defaults.insert(defaults.end(), {FollowerTypes::ENGINEER, FollowerTypes::DWARF, FollowerTypes::STORM_KNIGHT});
    }
    // Only adds, so it can run again at any time. A read makes that necessary, because stored maps
    // replace the ones the constructor filled.
    for (const std::string& type : defaults) {
        openedUnits[type] = true;
        unlockedUnits[type] = true;
    }
}

void SaveGameData::addPurchase(const std::string& type, int value) {
    _purchasesByType[type] = value;
    if (type == ShopItemType::TOWN_PET) {
        HighScores::postAchievement(Achievements::SIDEKICK);
    }
    // The type has to be one that getItem finds an item for, as the result is dereferenced at
    // once.
    auto item = ShopItemData::getItem(type);
    if (!item->followerType.empty() && item->isFullyUpgraded()) {
        HighScores::postAchievement(Achievements::FAVORITE);
    }
    checkAllComplete();
}

void SaveGameData::checkAllComplete() const {
    if (isCampaignComplete() && allItemsPurchased()) {
        HighScores::postAchievement(Achievements::GRIMWARDEN);
    }
}

bool SaveGameData::allItemsPurchased() const {
    // std::all_of is true for an empty list, so without this test a shop not yet filled would
    // count as bought out.
    if (GameModel::allShopItems.empty()) {
        return false;
    }
    return std::all_of(GameModel::allShopItems.begin(), GameModel::allShopItems.end(),
                       [](const auto& item) { return item->isFullyUpgraded(); });
}

void SaveGameData::clear() {
    _purchasesByType.clear();
    lastLoadout.clear();
    playerGold = 0;
    lastStartWave = 0;
    levelProgress.clear();
    unlockedUnits.clear();
    openedUnits.clear();
    _goldenAxeUnlocked = false;
    stats = std::make_shared<GameStats>();
    // Must follow the clearing of the unit maps, or the default units would be lost.
    initLockedUnits();
}

void SaveGameData::unlockAllUnits() {
    for (const std::string& type : FollowerTypes::all()) {
        unlockedUnits[type] = true;
        openedUnits[type] = true;
    }
    if (GameModel::enableIndieUnits) {
        for (const std::string* guest :
             {&FollowerTypes::SQUIDSWORTH, &FollowerTypes::VUZE_DARIV, &FollowerTypes::DREAD_BACK}) {
            GameModel::unlockSpecialUnit(*guest, 1);
        }
    }
}

void SaveGameData::unlockAllWaves() {
    if (levelProgress.size() < static_cast<std::size_t>(CAMPAIGN_WAVES)) {
        levelProgress.resize(CAMPAIGN_WAVES, -1);
    }
    // The resize above makes sure the range exists. Earlier ratings are overwritten with 1, and
    // entries past the campaign are kept.
    std::fill(levelProgress.begin(), levelProgress.begin() + CAMPAIGN_WAVES, 1);
    tutorialCompleted = true;
}

void SaveGameData::dropUnknownParty() {
    std::erase_if(lastLoadout, [](const std::string& type) { return !FollowerTypes::isFollower(type); });
}

}  // namespace game
