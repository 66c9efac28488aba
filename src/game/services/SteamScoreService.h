#pragma once
/// The Steam build's score service, over the store client that `Steamworks` keeps: scores go to the board's handle
/// keeping the player's best, achievements are set when earned, and the boards and achievements open in the
/// store's overlay.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/services/HighScores.h"
#include "game/services/Steamworks.h"

namespace game {

/// The build's Steam settings: each board id's leaderboard handle and community page, and the achievements page.
/// An empty entry turns off only what needs it.
struct SteamBoards {
    std::map<std::string, std::string> handles;
    std::map<std::string, std::string> pages;
    std::string achievementsPage;
};

class SteamScoreService final : public IHighScoreService {
public:
    /// The upload method that keeps the player's best score.
    static constexpr int KEEP_BEST = 1;

    explicit SteamScoreService(SteamBoards boards = {}) : _boards(std::move(boards)) {}

    void init() override;
    void postScore(double score, const std::string& category, bool isTime) override;
    void showLeaderboard(const std::string& category, bool allTime) override;
    void loadFriendsScores(const std::string&) override {}
    void showAchievements() override;
    void postAchievement(const std::string& id, double percentage) override;
    void resetAchievements() override;

private:
    ISteamService* _client = nullptr;
    SteamBoards _boards;
};

}  // namespace game
