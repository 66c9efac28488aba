#pragma once
/// The Amazon score service: no sign-in of its own, requests go to the platform at once, scores as whole numbers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/services/HighScores.h"

namespace game {

/// What the service expects of the Amazon platform's games client.
class IGameCirclePlugin {
public:
    virtual ~IGameCirclePlugin() = default;
    virtual void start(const std::vector<std::string>& features) = 0;
    virtual void submitScore(const std::string& board, std::int64_t score) = 0;
    virtual void submitAchievement(const std::string& id, double percent) = 0;
    virtual void showLeaderboard(const std::string& board) = 0;
    virtual void showAchievements() = 0;
    virtual void resetAchievements() = 0;

    engine::Signal<> ready;
    engine::Signal<> notReady;
    engine::Signal<> scoreSubmitted;
    engine::Signal<> achievementSubmitted;
};

class GameCircleService final : public IHighScoreService {
public:
    /// A null plug-in: not supported, and every call does nothing.
    explicit GameCircleService(std::shared_ptr<IGameCirclePlugin> plugin);

    void init() override;
    void postScore(double score, const std::string& category, bool isTime) override;
    void showLeaderboard(const std::string& category, bool allTime) override;
    void loadFriendsScores(const std::string&) override {}
    void showAchievements() override;
    void postAchievement(const std::string& id, double percentage) override;
    void resetAchievements() override;

private:
    std::shared_ptr<IGameCirclePlugin> _supported;
    std::shared_ptr<IGameCirclePlugin> _client;
    std::shared_ptr<engine::Object> _owner;
};

}  // namespace game
