#pragma once
/// One save slot: a campaign's gold, the follower kinds unlocked and revealed, the upgrade levels bought, the last
/// party, the progress through the waves, the lifetime statistics, the best scores and the one-time flags. The slot
/// answers questions about its progress and posts the achievements that its own changes earn.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Numbers.h"
#include "game/model/GameStats.h"

namespace game {

class SaveGameData {
public:
    static constexpr int CAMPAIGN_WAVES = 20;

    std::map<std::string, bool> unlockedUnits;
    std::map<std::string, bool> openedUnits;
    /// Follower ids of the last party, in slot order.
    std::vector<std::string> lastLoadout;
    /// Per wave index: -1 not completed, 0 opened, 1 or more the rating of a completion.
    std::vector<int> levelProgress = std::vector<int>(CAMPAIGN_WAVES, -1);
    std::shared_ptr<GameStats> stats;
    int playerGold = 0;
    int lastStartWave = 0;
    int deathWave = -1;
    bool insaneMode = false;
    bool isEndGameDialogComplete = false;
    bool isDay2AnimationComplete = false;
    bool is4thSlotUnlocked = false;
    bool tutorialCompleted = false;
    bool hasDefeatedOgre = false;
    bool hasTweetedForGold = false;
    bool enableFixedJoystick = false;

    /// A new slot: the starting gold, the default kinds, 20 waves to play.
    SaveGameData();

    double survivalHiScore() const { return _survivalHiScore; }
    void setSurvivalHiScore(double value) { _survivalHiScore = value; }
    int endlessHiScore() const { return _endlessHiScore; }
    /// Whole metres: the fraction is cut.
    void setEndlessHiScore(double value) { _endlessHiScore = engine::toInt32(value); }
    double day2Score() const { return _day2Score; }
    void setDay2Score(double value) { _day2Score = value; }
    double day2InsanceScore() const { return _day2InsanceScore; }
    void setDay2InsanceScore(double value) { _day2InsanceScore = value; }
    const std::map<std::string, int>& purchasesByType() const { return _purchasesByType; }
    std::map<std::string, int>& purchasesByType() { return _purchasesByType; }
    void setPurchasesByType(std::map<std::string, int> value) { _purchasesByType = std::move(value); }
    bool goldenAxeUnlocked() const { return _goldenAxeUnlocked; }
    void setGoldenAxeUnlocked(bool value) { _goldenAxeUnlocked = value; }

    /// Fills the slot from its JSON form (the cloud copy); a key that does not fit is logged and skipped.
    void parse(const nlohmann::json& object);
    void parse(const std::string& text);
    void parse(const char* text) { parse(std::string(text)); }
    /// Logs the keys of a slot's JSON form that the slot does not store (read-only values among them).
    static void reportForeignKeys(const nlohmann::json& object);

    int bestCompletedWave() const;
    bool isCampaignComplete() const;
    void completeWave(int waveIndex, int rating);
    /// Sets the default kinds in both maps; never removes one.
    void initLockedUnits();
    void unlockUnit(const std::string& type) { unlockedUnits[type] = true; }
    void addPurchase(const std::string& type, int value);
    void checkAllComplete() const;
    bool allItemsPurchased() const;
    void clear();
    void unlockAllUnits();
    void unlockAllWaves();
    /// Drops the party's ids that name no follower kind: damaged or foreign data.
    void dropUnknownParty();

private:
    double _survivalHiScore = 0;
    int _endlessHiScore = 0;
    double _day2Score = engine::NaN;
    double _day2InsanceScore = engine::NaN;
    std::map<std::string, int> _purchasesByType;
    bool _goldenAxeUnlocked = false;
};

}  // namespace game
