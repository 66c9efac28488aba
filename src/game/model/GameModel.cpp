/*
 * Keeps the progress of the running game in static state and passes changes on to the save slot,
 * the shop items and the listeners. setCurrentSave chooses the slot, builds the shop items and
 * sets their levels from the slot's purchases; the slot is checked for null before it is used.
 * During a match figures gather in `waveStats`: flushGold moves the gold into the slot, and
 * logGameStats adds the kills and the time played, raises the best scores and then posts them.
 * Signals tell listeners about changes, and reset drops those listeners before a new match.
 */
#include "game/model/GameModel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "game/model/FollowerTypes.h"
#include "game/model/ShopItemType.h"
#include "game/model/UnitProps.h"
#include "game/services/Achievements.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "hearth/TimeFormat.h"

namespace game {

namespace {

constexpr int WAVES_PER_TIME_OF_DAY = 5;
constexpr double LOOT_GOAL = 100000;      // lifetime gold for the loot achievement
constexpr double VANQUISHER_GOAL = 2500;  // lifetime kills for the vanquisher achievement
constexpr double SURVIVAL_GOAL = 180;     // seconds survived for the survival achievement
// Compared with a strict greater-than, so 22 is the first number posted, although a slot's best
// already counts from 21.
constexpr int DAY2_SCORE_FROM_WAVE = 21;  // second-day wave numbers above this are posted
constexpr int DAY2_FIRST_NUMBER = 21;     // the number of the second day's first wave
constexpr double AXE_MUSIC_DIM = 0.1;     // the music's volume under the Zidova Ved's jingle
constexpr engine::Ms AXE_JINGLE = std::chrono::milliseconds(2000);
constexpr int LOADOUT_SIZE = 3;

using Items = std::vector<std::shared_ptr<ShopItemData>>;

/// The follower kind each wave unlocks, on the desktop and elsewhere.
const std::map<int, std::string> DESKTOP_BONUSES = {
    {3, FollowerTypes::HEALER},      {6, FollowerTypes::WIZARD}, {7, FollowerTypes::NINJA},
    {8, FollowerTypes::NECROMANCER}, {11, FollowerTypes::TANK},  {13, FollowerTypes::VOODOO},
    {15, FollowerTypes::ENGINEER},   {16, FollowerTypes::DWARF}, {17, FollowerTypes::STORM_KNIGHT}};
// The engineer, the dwarf and the storm knight have no wave here, in line with buildShopLists,
// which keeps them at level 0 off the desktop.
const std::map<int, std::string> MOBILE_BONUSES = {{3, FollowerTypes::HEALER}, {5, FollowerTypes::WIZARD},
                                                   {8, FollowerTypes::NINJA},  {10, FollowerTypes::NECROMANCER},
                                                   {13, FollowerTypes::TANK},  {15, FollowerTypes::VOODOO}};

/// The guests' achievements, by kind.
const std::string* guestAchievement(const std::string& type) {
    if (type == FollowerTypes::DREAD_BACK) {
        return &Achievements::DREAD_BACK;
    }
    if (type == FollowerTypes::VUZE_DARIV) {
        return &Achievements::VUZE_DARIV;
    }
    if (type == FollowerTypes::SQUIDSWORTH) {
        return &Achievements::SQUIDSWORTH;
    }
    // Null tells unlockSpecialUnit that there is no achievement to post for this kind.
    return nullptr;
}

// Keeps the order of `types`, which becomes the order of the shop lists.
Items itemsAt(const std::vector<std::string>& types, int level) {
    Items items;
    for (const std::string& type : types) {
        items.push_back(ShopItemData::getItem(type, level));
    }
    return items;
}

/// A second day's wave number becomes the slot's best when it goes further (an insane slot keeps its own).
void raiseDay2Best(SaveGameData& slot, int waveNumber) {
    // NaN stands for no best yet. With a best of 25, wave 25 changes nothing and wave 26 is
    // stored; with none, 21 is the first number accepted.
    const double best = slot.insaneMode ? slot.day2InsanceScore() : slot.day2Score();
    // A day left before its first wave has reached nothing.
    if (waveNumber < DAY2_FIRST_NUMBER || (!std::isnan(best) && waveNumber <= best)) {
        return;
    }
    if (slot.insaneMode) {
        slot.setDay2InsanceScore(waveNumber);
    } else {
        slot.setDay2Score(waveNumber);
    }
}

}  // namespace

const std::map<int, std::string>& GameModel::waveBonusesFor(bool desktop) {
    return desktop ? DESKTOP_BONUSES : MOBILE_BONUSES;
}

// The device flags and store links must be filled in before this runs. The first flag set decides
// the link, so a device with both `onAmazon` and `onAndroid` set gets the Amazon one.
void GameModel::init() {
    if (device.onIOS) {
        reviewUrl = storeLinks.appStore;
    } else if (device.onAmazon) {
        reviewUrl = storeLinks.amazon;
    } else if (device.onAndroid) {
        reviewUrl = storeLinks.googlePlay;
    } else if (device.onSamsung) {
        reviewUrl = storeLinks.samsung;
    } else if (device.onSteam) {
        reviewUrl = storeLinks.steamReviews;
    } else {
        reviewUrl = storeLinks.download;
    }
    appDownloadLink = storeLinks.download;
    waveStats = std::make_shared<WaveStats>();
    defaultLoadout = {ShopItemData::getItem(ShopItemType::ARCHER), ShopItemData::getItem(ShopItemType::BRAWLER),
                      ShopItemData::getItem(ShopItemType::BLACK_MAGE)};
    _timeOfDay = DayTimes::MORNING;
    waveBonuses = waveBonusesFor(device.onDesktop);
    loadSaves();
    parseXml();
}

void GameModel::reset() {
    if (!_currentSave) {
        init();
    }
    // Runs before the listeners are removed, so those of the previous match still hear the combo
    // fall to 0.
    setKillCombo(0);
    // From here the old listeners are gone; whoever needs these signals in the new match must
    // subscribe after reset.
    goldChanged.removeAll();
    goldenAxeUnlocked.removeAll();
    timeOfDayChanged.removeAll();
    upgradePurchased.removeAll();
    killComboChanged.removeAll();
    unitPurchased.removeAll();
    // A tutorial restarted during its cease-fire must be able to finish.
    ceaseFire = false;
    currentPowerSolo.reset();
    // The shop value is in seconds and the delay in milliseconds: 20 becomes 20000.
    friendDropDelay = ShopItemData::getItemValue(ShopItemType::TOWN_FRIENDS) * 1000;
    if (!waveStats) {
        waveStats = std::make_shared<WaveStats>();
    }
    waveStats->reset();
    // Taken after the statistics are reset, so that the reset cannot wipe it.
    waveStats->startGold = gold();
}

// Drops the slot and the statistics without writing a save, so gold not yet banked by flushGold
// goes with them.
void GameModel::clear() {
    gameSaves = nullptr;
    _currentSave = nullptr;
    _saveFile = nullptr;
    // Assigned directly instead of through setTimeOfDay, and the combo below likewise, so no
    // signal fires during the teardown.
    _timeOfDay = DayTimes::MORNING;
    _killCombo = 0;
    firstBoot = false;
    ceaseFire = false;
    currentPowerSolo.reset();
    selectedWave = 0;
    waveStats = nullptr;
    heroShopItems.clear();
    unitShopItems.clear();
    supportShopItems.clear();
    allShopItems.clear();
    shopItemsByType.clear();
    defaultLoadout.clear();
    match = {};
    globalSpeed = 0;
    unitSize = 0.15;
    startUnitLevel = 0;
    startUpgradesLevel = -1;
    startWave = 0;
    buffCost = 0;
    enableHud = true;
}

double GameModel::gold() {
    return _currentSave ? _currentSave->playerGold : 0;
}

// Signals even when the amount stays the same, and does not write the save; that is left to the
// caller, as in flushGold.
void GameModel::setGold(double value) {
    if (!_currentSave) {
        return;
    }
    _currentSave->playerGold = engine::toInt32(value);
    goldChanged.dispatch();
}

void GameModel::setCurrentSave(std::shared_ptr<SaveGameData> slot) {
    _currentSave = std::move(slot);
    if (!_currentSave) {
        return;
    }
    // Must come before the purchases are read: it creates the items at their starting levels,
    // which the loop then replaces with the bought ones.
    buildShopLists();
    auto& purchases = _currentSave->purchasesByType();
    for (const auto& item : allShopItems) {
        auto bought = purchases.find(item->type);
        // A negative level counts as not bought, so the item keeps its starting level.
        if (bought == purchases.end() || bought->second < 0) {
            continue;
        }
        // A level the catalogue does not have (damaged data, or a catalogue since shortened) is held to its top.
        bought->second = std::min(bought->second, item->numLevels);
        // `bought` points into the slot's own map, so a trimmed level replaces the stored one as
        // well: 7 with `numLevels` 5 becomes 5 in both places.
        item->currentLevel = bought->second;
        engine::log("[GameModel] Restoring Purchase: {}", item->type);
    }
    if (applyFixedJoystick) {
        applyFixedJoystick(_currentSave->enableFixedJoystick);
    }
}

void GameModel::buildShopLists() {
    // The catalogue has to be loaded before itemsAt asks for its items.
    ShopItemData::loadXml();
    using T = ShopItemType;
    heroShopItems = itemsAt({T::HEALTHY, T::SPEED, T::BODYSPRAY, T::NOTEWORTHY, T::START_NOTES, T::PARTY_ON,
                             T::ATTACK_BUFF, T::SPEED_BUFF, T::DEFENCE_BUFF},
                            startUpgradesLevel);
    unitShopItems = itemsAt({T::ARCHER, T::BRAWLER, T::BLACK_MAGE}, startUnitLevel);
    // The three guests start at level 0 whatever `startUnitLevel` says, because they are obtained
    // through unlockSpecialUnit. The last group follows `startUnitLevel` on the desktop only.
    for (const Items& more :
         {itemsAt({T::SQUIDSWORTH, T::DREAD_BACK, T::VUZE_DARIV}, 0),
          itemsAt({T::HEALER, T::WIZARD, T::NINJA, T::NECROMANCER, T::TANK, T::VOODOO}, startUnitLevel),
          itemsAt({T::ENGINEER, T::DWARF, T::STORM_KNIGHT}, device.onDesktop ? startUnitLevel : 0)}) {
        unitShopItems.insert(unitShopItems.end(), more.begin(), more.end());
    }
    supportShopItems =
        itemsAt({T::TOWN_HEALTH, T::TOWN_BARRACKS, T::TOWN_COLLEGE, T::TOWN_FRIENDS, T::TOWN_PET, T::TOWN_DRUNK}, 0);
    // The combined list and the map below share the item objects with the three lists, so a level
    // changed through one is seen through all.
    allShopItems = heroShopItems;
    allShopItems.insert(allShopItems.end(), unitShopItems.begin(), unitShopItems.end());
    allShopItems.insert(allShopItems.end(), supportShopItems.begin(), supportShopItems.end());
    shopItemsByType.clear();
    for (const auto& item : allShopItems) {
        shopItemsByType[item->type] = item;
    }
}

void GameModel::setTimeOfDay(const std::string& value) {
    // An unchanged time sends no signal, so this may be called for every wave.
    if (value == _timeOfDay) {
        return;
    }
    _timeOfDay = value;
    timeOfDayChanged.dispatch(value);
}

void GameModel::setKillCombo(int value) {
    // Values outside the range are held to its ends, so callers can add to or subtract from the
    // combo without checking.
    value = std::clamp(value, 0, static_cast<int>(MAX_KILL_COMBO));
    if (value == _killCombo) {
        return;
    }
    _killCombo = value;
    killComboChanged.dispatch();
    // Reached only when the value has changed, so staying at the maximum reports the charge once,
    // until the combo has dropped and filled again.
    if (value == static_cast<int>(MAX_KILL_COMBO)) {
        Analytics::event(Analytics::STUN_SOLO, {{"type", "charged"}});
    }
}

int GameModel::deathWave() {
    return _currentSave ? _currentSave->deathWave : -1;
}

// The stored wave only ever rises: with 8 stored, 6 is ignored and 9 is kept. Writing the save is
// left to the caller.
void GameModel::setDeathWave(int value) {
    if (_currentSave && value > _currentSave->deathWave) {
        _currentSave->deathWave = value;
    }
}

bool GameModel::reviewPromptComplete() {
    return gameSaves && gameSaves->reviewPromptComplete;
}

void GameModel::setReviewPromptComplete(bool value) {
    if (gameSaves) {
        gameSaves->reviewPromptComplete = value;
        saveGame();
    }
}

// An insane slot counts as having finished the tutorial even if its own flag is not set.
bool GameModel::isTutorialComplete() {
    return _currentSave && (_currentSave->insaneMode || _currentSave->tutorialCompleted);
}

bool GameModel::isCampaignComplete() {
    return _currentSave && _currentSave->isCampaignComplete();
}

bool GameModel::isSaveInsane() {
    return _currentSave && _currentSave->insaneMode;
}

// Unlike isSaveInsane, this also requires the campaign mode, so a survival match on an insane slot
// gives false.
bool GameModel::isGameInsane() {
    return _currentSave && match.mode == GameMode::NORMAL && _currentSave->insaneMode;
}

// The two doublings multiply: 1 with neither, 2 with one, 4 with both. The slot's insanity counts
// here, not the match's, so the bonus holds in survival and the escape run too.
int GameModel::goldMultiplier() {
    return (isGoldenAxeEnabled() ? 2 : 1) * (isSaveInsane() ? 2 : 1);
}

// In milliseconds, without the pauses: a start at 10000, an end at 70000 and 5000 paused give
// 55000. The end time must be set before this means anything.
double GameModel::gameDuration() {
    return waveStats ? waveStats->gameEndTime - waveStats->gameStartTime - waveStats->pauseTime : 0;
}

std::shared_ptr<GameStats> GameModel::gameStats() {
    return _currentSave ? _currentSave->stats : nullptr;
}

int GameModel::maxFollowers() {
    return static_cast<int>(engine::toInt(ShopItemData::getItemValue(ShopItemType::PARTY_ON)));
}

std::vector<std::string> GameModel::lastLoadout() {
    return _currentSave ? _currentSave->lastLoadout : std::vector<std::string>{};
}

bool GameModel::shouldPromptForReview() {
    if (device.onSteam || !waveStats) {
        return false;
    }
    // `reviewUrl` is filled by init, and a platform whose link is empty is never prompted.
    return waveStats->goldCollected >= REVIEW_PROMPT_AMOUNT && !reviewPromptComplete() && !reviewUrl.empty();
}

void GameModel::updateTimeOfDay(int waveIndex) {
    static const std::string* const TIMES[] = {&DayTimes::MORNING, &DayTimes::NOON, &DayTimes::EVENING,
                                               &DayTimes::NIGHT};
    // The index counts from 0 and the division drops the remainder: 7 / 5 is 1, so NOON with music
    // level 2. From index 15 on it is NIGHT, and the clamp keeps it so for the second day, where
    // 20 / 5 would run past the array.
    const int level = std::clamp(waveIndex / WAVES_PER_TIME_OF_DAY, 0, 3);
    if (sounds) {
        sounds->setMusicLevel(level + 1);
    }
    setTimeOfDay(*TIMES[level]);
}

bool GameModel::isGoldenAxeEnabled() {
    return _currentSave && _currentSave->goldenAxeUnlocked();
}

void GameModel::unlockGoldenAxe(bool playSounds) {
    // A repeated unlock ends here, so the purchase is neither reported nor signalled twice.
    if (!_currentSave || _currentSave->goldenAxeUnlocked()) {
        return;
    }
    if (playSounds && sounds) {
        sounds->fadeMusic(AXE_MUSIC_DIM);
        sounds->play(ModelSounds::STORE_UPGRADE_SOLO2);
        sounds->play(ModelSounds::STORE_UPGRADE_COINS);
        // Outlasts any screen: it captures nothing but the run's sound catalogue.
        engine::after(engine::application(), AXE_JINGLE, [] {
            // Checked again because the catalogue may have been released during the two seconds.
            if (sounds) {
                sounds->fadeMusic(1);
            }
        });
    }
    Analytics::event("purchase", {{"type", "GoldenAxe"}});
    // The flag is set and saved before the signal, so listeners asking isGoldenAxeEnabled or
    // goldMultiplier get the new answer.
    _currentSave->setGoldenAxeUnlocked(true);
    saveGame();
    goldenAxeUnlocked.dispatch();
}

bool GameModel::isUnitLocked(const std::string& type) {
    if (!_currentSave) {
        return true;
    }
    // Uses find, since operator[] would add an entry to the slot merely by asking. A kind without
    // an entry counts as locked.
    auto found = _currentSave->unlockedUnits.find(type);
    return found == _currentSave->unlockedUnits.end() || !found->second;
}

void GameModel::unlockUnit(const std::string& type) {
    if (_currentSave) {
        _currentSave->unlockUnit(type);
        saveGame();
    }
}

void GameModel::openUnit(const std::string& type) {
    if (_currentSave) {
        _currentSave->openedUnits[type] = true;
        saveGame();
    }
}

bool GameModel::isUnitOpened(const std::string& type) {
    if (!_currentSave) {
        return false;
    }
    auto found = _currentSave->openedUnits.find(type);
    return found != _currentSave->openedUnits.end() && found->second;
}

bool GameModel::isUnitCaged(const std::string& type) {
    if (!enableIndieUnits) {
        return false;
    }
    auto item = getShopItemByFollower(type);
    // A cost of -1 marks the cage. A kind that has no shop item is not caged.
    return item && item->upgradeCost() == -1;
}

void GameModel::unlockSpecialUnit(const std::string& type, int level) {
    // The item's level is set before savePurchase sends its signal, so listeners that read the
    // item already see the new level.
    if (auto item = getShopItem(type)) {
        item->currentLevel = level;
    }
    savePurchase(type, level);
    unitPurchased.dispatch(type);
    saveGame();
    if (sounds) {
        sounds->play(ModelSounds::STORE_UPGRADE_SOLO);
    }
    if (const std::string* achievement = guestAchievement(type)) {
        HighScores::postAchievement(*achievement);
    }
}

// Records the level in the slot only. The shop item's `currentLevel` is the caller's task, as
// unlockSpecialUnit shows.
void GameModel::savePurchase(const std::string& type, int level) {
    if (!_currentSave) {
        return;
    }
    _currentSave->addPurchase(type, level);
    upgradePurchased.dispatch();
    saveGame();
}

void GameModel::flushGold() {
    if (!_currentSave || !waveStats) {
        return;
    }
    const int banked = waveStats->unsavedGold;
    setGold(gold() + banked);
    gameStats()->setTotalGold(gameStats()->totalGold() + banked);
    // Emptied once banked, so that another flush adds nothing: 120 over 500 gives 620, and a
    // second call leaves it at 620.
    waveStats->unsavedGold = 0;
    saveGame();
    try {
        // Progress is sent as a percentage: 25000 of 100000 is 25. The gold is saved by now, so a
        // failing service costs only the post.
        HighScores::postAchievement(Achievements::LOOT, gameStats()->totalGold() / LOOT_GOAL * 100);
    } catch (const std::exception& error) {
        engine::log("[GameModel] The loot progress was not posted: {}", error.what());
    }
}

void GameModel::completeWave(int waveIndex, int rating) {
    Analytics::event(Analytics::WAVE_COMPLETE, {{"index", std::to_string(waveIndex)}});
    if (_currentSave) {
        _currentSave->completeWave(waveIndex, rating);
    }
    // Must be read before the counter is cleared below; the count covers a single wave, so each
    // wave gets its own chance.
    if (waveStats && waveStats->hitCount == 0) {
        HighScores::postAchievement(Achievements::MOVE);
    }
    if (waveStats) {
        waveStats->hitCount = 0;
    }
    flushGold();
    // flushGold returns without saving when there are no statistics; this call still stores the
    // wave's rating then.
    saveGame();
}

std::vector<std::shared_ptr<ShopItemData>> GameModel::getLoadoutUnits() {
    const std::vector<std::string> saved = lastLoadout();
    // A short list or an unfinished tutorial gives the default: two saved kinds are not topped up
    // to three but replaced as a whole.
    if (saved.size() < LOADOUT_SIZE || !isTutorialComplete()) {
        return defaultLoadout;
    }
    Items items;
    for (const std::string& type : saved) {
        items.push_back(ShopItemData::getItem(type));
    }
    return items;
}

std::shared_ptr<ShopItemData> GameModel::getShopItem(const std::string& type) {
    auto found = shopItemsByType.find(type);
    return found != shopItemsByType.end() ? found->second : nullptr;
}

// Searches by the kind of follower, where getShopItem searches by the item's own type. Gives null
// when none matches.
std::shared_ptr<ShopItemData> GameModel::getShopItemByFollower(const std::string& type) {
    for (const auto& item : allShopItems) {
        if (item->followerType == type) {
            return item;
        }
    }
    return nullptr;
}

int GameModel::getFollowerLevel(const std::string& type) {
    // A starting level above 1 overrides what was bought: with 3, every kind reports 3. With 0 or
    // 1 the item's own level counts.
    if (startUnitLevel > 1) {
        return startUnitLevel;
    }
    for (const auto& item : unitShopItems) {
        if (item->followerType == type) {
            return item->currentLevel;
        }
    }
    return 0;
}

double GameModel::getSummonCost(const std::string& type) {
    return UnitProps::create(type)->summonCost;
}

void GameModel::unlockCurrentSave() {
    if (!_currentSave) {
        return;
    }
    _currentSave->unlockAllUnits();
    _currentSave->unlockAllWaves();
    saveGame();
}

void GameModel::completeTutorial() {
    if (_currentSave) {
        _currentSave->tutorialCompleted = true;
        saveGame();
    }
}

void GameModel::unlockExtraSlot() {
    HighScores::postAchievement(Achievements::FOUR_HEADZ);
    if (_currentSave) {
        _currentSave->is4thSlotUnlocked = true;
        saveGame();
    }
}

// Call it once per match, after the end time is set: the kills and the time are added to the
// slot's totals without being cleared in `waveStats`, so a second call would count them again.
void GameModel::logGameStats() {
    if (!_currentSave || !waveStats) {
        return;
    }
    try {
        auto stats = gameStats();
        stats->setEnemiesKilled(stats->enemiesKilled() + waveStats->enemiesKilled);
        // gameDuration gives milliseconds, while the total is kept in seconds.
        stats->timePlayed += gameDuration() / 1000;
        // The best scores are raised before any service is called, so that no service can keep them from the save.
        if (match.mode == GameMode::SURVIVAL && match.survivalTime > _currentSave->survivalHiScore()) {
            _currentSave->setSurvivalHiScore(match.survivalTime);
        } else if (match.mode == GameMode::ENDLESS && match.endlessDistance > _currentSave->endlessHiScore()) {
            _currentSave->setEndlessHiScore(match.endlessDistance);
        } else if (match.mode == GameMode::NORMAL && match.day2Mode) {
            // Turns the index into a wave number: index 24 is wave 25.
            raiseDay2Best(*_currentSave, match.currentWaveIndex + 1);
        }
        // The inner try confines a failing service to the posts after it; the save and the closing
        // event below still happen.
        try {
            // Also a percentage, taken from the total just raised: 500 of 2500 kills is 20.
            HighScores::postAchievement(Achievements::VANQUISHER, stats->enemiesKilled() / VANQUISHER_GOAL * 100);
            if (match.mode == GameMode::SURVIVAL) {
                if (_currentSave->survivalHiScore() >= SURVIVAL_GOAL) {
                    HighScores::postAchievement(Achievements::SURVIVAL);
                }
                // Posts the time of this match, whether or not it is a record; the escape run
                // below posts the slot's best instead.
                HighScores::postScore(match.survivalTime, HighScores::SURVIVAL_SCORES, true);
                HighScores::postAchievement(Achievements::LEADERBOARD);
            } else if (match.mode == GameMode::ENDLESS) {
                HighScores::postScore(_currentSave->endlessHiScore(), HighScores::ENDLESS_SCORES);
            } else if (match.day2Mode) {
                const int waveNumber = match.currentWaveIndex + 1;
                if (waveNumber > DAY2_SCORE_FROM_WAVE) {
                    if (isGameInsane()) {
                        HighScores::postAchievement(Achievements::LEGEND, 100);
                        HighScores::postScore(waveNumber, HighScores::DAY2_INSANE_SCORES);
                    } else {
                        HighScores::postScore(waveNumber, HighScores::DAY2_SCORES);
                    }
                }
            }
        } catch (const std::exception& error) {
            engine::log("[GameModel] The end of the match was not posted: {}", error.what());
        }
        saveGame();
        Analytics::event(Analytics::END_GAME, {{"waveIndex", std::to_string(match.currentWaveIndex)}});
    } catch (const std::exception& error) {
        engine::log("[GameModel] The match's statistics were not logged: {}", error.what());
    }
}

// NaN means there is no score, so callers must test with std::isnan, as an equality test against
// NaN is always false.
double GameModel::day2Best() {
    if (!_currentSave) {
        return engine::NaN;
    }
    return _currentSave->insaneMode ? _currentSave->day2InsanceScore() : _currentSave->day2Score();
}

std::string GameModel::getShareText() {
    std::string text;
    if (match.mode == GameMode::SURVIVAL) {
        text = "I survived for " + hearth::TimeFormat::format(match.survivalTime) + " in #Riffwarden!";
    } else if (match.mode == GameMode::ENDLESS) {
        text = fmt::format("I just ran {}m in #Riffwarden!", match.endlessDistance);
    } else {
        // The index starts at 0, so a match that ended in its first wave reads "Wave 1".
        text = fmt::format("I just made it to Wave {} in #Riffwarden!", match.currentWaveIndex + 1);
    }
    // The link is set by init, which therefore has to run before a text is shared.
    return text + " Check it out --> " + appDownloadLink;
}

}  // namespace game
