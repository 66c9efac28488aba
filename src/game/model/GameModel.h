#pragma once
/// The game model: one set of class-level members that lives for the whole run. It holds the tuning, the saves
/// and the current save slot (and through the slot the gold, the unlocked kinds and the upgrade levels), the time
/// of day, the kill combo and the running match's statistics, and the signals that the HUD, the shop and the
/// screens listen to. Progress posts its achievements, scores and analytics events from here.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/model/DayTimes.h"
#include "game/model/GameMode.h"
#include "game/model/ModelServices.h"
#include "game/model/SaveData.h"
#include "game/model/SaveFile.h"
#include "game/model/ShopItemData.h"
#include "game/model/WaveStats.h"

namespace game {

/// The device, taken from the host at start-up.
struct ModelDevice {
    std::string deviceName = "Desktop";
    bool onDesktop = true;  // the plain desktop and Steam builds
    bool onSteam = false;
    bool onIOS = false;
    bool onAndroid = false;  // the Google Play build
    bool onAmazon = false;
    bool onSamsung = false;
    bool isTablet = false;
    std::string appVersion;
    std::string appId;
    /// The user's documents folder on Android; empty when it cannot be resolved.
    std::filesystem::path documentsFolder;
};

/// The store pages, build settings, empty by default; an empty review page means no review prompt.
struct StoreLinks {
    std::string appStore, amazon, googlePlay, samsung, steamReviews, download;
};

/// What the running match's directors report, read by the model's end-of-match rules.
struct MatchFacts {
    std::string mode = GameMode::NORMAL;
    int currentWaveIndex = -1;
    bool day2Mode = false;
    double survivalTime = 0;     // seconds
    double endlessDistance = 0;  // metres
};

class GameModel {
public:
    GameModel() = delete;

    static constexpr int MAX_NOTES = 199;
    static constexpr double MAX_KILL_COMBO = 5;
    static constexpr int STARTING_GOLD = 250;
    static constexpr int GOLDEN_AXE_COST = 5000;
    static constexpr int REVIEW_PROMPT_AMOUNT = 2000;
    static constexpr int SHOW_AD_AMOUNT = 600;

    static inline ModelDevice device;

    static inline StoreLinks storeLinks;

    static inline MatchFacts match;

    // The neighbours; null ones are absent.
    static inline std::shared_ptr<ModelSounds> sounds;
    static inline std::shared_ptr<LocalSaves> localSaves;
    static inline std::shared_ptr<CloudSaves> cloudSaves;
    static inline std::function<void(bool)> applyInvertYAxis;
    static inline std::function<void(bool)> applyFixedJoystick;

    static inline bool enableIndieUnits = true;
    static inline double enemyMagicalRate = 0.1;
    static inline double desktopSpeedBoost = 1;
    static inline bool disableLeaderboards = false;
    static inline std::optional<std::string> forcedGameMode;
    static inline std::string reviewUrl;
    static inline std::string appDownloadLink;
    static inline bool adsEnabled = false;

    // The tuning (`parseXml`).
    static inline double globalSpeed = 0;
    static inline double unitSize = 0.15;
    static inline int startUnitLevel = 0;
    static inline int startUpgradesLevel = -1;
    static inline int startWave = 0;
    static inline int buffCost = 0;
    static inline bool enableHud = true;

    // The run and the running match.
    static inline std::shared_ptr<WaveStats> waveStats;
    static inline unsigned followerCount = 0;
    static inline bool ceaseFire = false;
    static inline std::optional<std::string> currentPowerSolo;
    static inline double friendDropDelay = 0;  // ms
    static inline int selectedWave = 0;
    static inline bool firstBoot = false;
    static inline bool videoAdTriggered = false;

    static inline std::shared_ptr<SaveData> gameSaves;

    static inline std::vector<std::shared_ptr<ShopItemData>> heroShopItems;
    static inline std::vector<std::shared_ptr<ShopItemData>> unitShopItems;
    static inline std::vector<std::shared_ptr<ShopItemData>> supportShopItems;
    static inline std::vector<std::shared_ptr<ShopItemData>> allShopItems;
    static inline std::map<std::string, std::shared_ptr<ShopItemData>> shopItemsByType;
    static inline std::vector<std::shared_ptr<ShopItemData>> defaultLoadout;
    /// The follower kind that the wave map unlocks after each wave index.
    static inline std::map<int, std::string> waveBonuses;
    /// The follower kind each wave unlocks on the desktop (`desktop`) or elsewhere.
    static const std::map<int, std::string>& waveBonusesFor(bool desktop);

    static inline engine::Signal<> goldChanged;
    static inline engine::Signal<> upgradePurchased;
    static inline engine::Signal<> goldenAxeUnlocked;
    static inline engine::Signal<std::string> timeOfDayChanged;
    static inline engine::Signal<> killComboChanged;
    static inline engine::Signal<std::string> unitPurchased;

    static void init();
    static void reset();
    /// Forgets the run: no saves in memory, no slot, the tuning unread, the save file found afresh. For a new boot
    /// in one process.
    static void clear();

    static double gold();
    /// Stores whole gold and tells the listeners.
    static void setGold(double value);
    static const std::shared_ptr<SaveGameData>& currentSave() { return _currentSave; }
    /// Makes a slot current and rebuilds the upgrade lists from the catalogue at the slot's bought levels.
    static void setCurrentSave(std::shared_ptr<SaveGameData> slot);
    static const std::string& timeOfDay() { return _timeOfDay; }
    static void setTimeOfDay(const std::string& value);
    static int killCombo() { return _killCombo; }
    static void setKillCombo(int value);
    static int deathWave();
    /// A lower wave than the one stored is ignored.
    static void setDeathWave(int value);
    static bool reviewPromptComplete();
    static void setReviewPromptComplete(bool value);
    static bool isTutorialComplete();
    static bool isCampaignComplete();
    static bool isSaveInsane();
    static bool isGameInsane();
    static int goldMultiplier();
    static double gameDuration();
    static std::shared_ptr<GameStats> gameStats();
    static int maxFollowers();
    static std::vector<std::string> lastLoadout();
    static bool shouldPromptForReview();

    static void updateTimeOfDay(int waveIndex);
    static bool isGoldenAxeEnabled();
    static void unlockGoldenAxe(bool playSounds = true);
    static bool isUnitLocked(const std::string& type);
    static void unlockUnit(const std::string& type);
    static void openUnit(const std::string& type);
    static bool isUnitOpened(const std::string& type);
    static bool isUnitCaged(const std::string& type);
    static void unlockSpecialUnit(const std::string& type, int level);
    static void savePurchase(const std::string& type, int level);
    static void flushGold();
    static void completeWave(int waveIndex, int rating = 1);
    static std::vector<std::shared_ptr<ShopItemData>> getLoadoutUnits();
    static std::shared_ptr<ShopItemData> getShopItem(const std::string& type);
    static std::shared_ptr<ShopItemData> getShopItemByFollower(const std::string& type);
    static int getFollowerLevel(const std::string& type);
    static double getSummonCost(const std::string& type);
    static void unlockCurrentSave();
    static void completeTutorial();
    static void unlockExtraSlot();
    static void logGameStats();
    /// The furthest wave number the current slot has reached on the second day (kept apart for an insane slot),
    /// or NaN before its first second day.
    static double day2Best();
    static std::string getShareText();

    // The saves.
    /// Where `saves.dat` lives, found on first use and kept for the run.
    static const std::filesystem::path& saveFile();
    /// Puts the saves elsewhere, or fails the disk's calls for a test; forgets the damaged-file guard.
    static void useSaveFile(std::filesystem::path path,
                            std::shared_ptr<SaveFile::Disk> disk = std::make_shared<SaveFile::Disk>());
    static void loadSaves(bool loadCurrentSave = true);
    /// Writes the whole root to every store of the platform. A failed write is logged and keeps the last good
    /// save; the root stays in memory and the next save tries again. Returns whether the file was written.
    static bool saveGame();

    /// Reads the tuning file.
    static void parseXml();

private:
    static SaveFile& store();
    static std::shared_ptr<SaveData> readLocalSaves();
    static std::shared_ptr<SaveData> readCloudSaves(const std::shared_ptr<SaveData>& root);
    static void buildShopLists();

    static inline std::shared_ptr<SaveGameData> _currentSave;
    static inline std::string _timeOfDay = DayTimes::MORNING;
    static inline int _killCombo = 0;
    static inline std::unique_ptr<SaveFile> _saveFile;
};

}  // namespace game
