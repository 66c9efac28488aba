#pragma once
/// The iOS score service: it signs the local player in half a second after `init`, drops what comes before, and is
/// the one service that delivers other players' scores. Its platform is reached through a small plug-in.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "game/services/HighScores.h"

namespace game {

/// One entry of a board as the platform sends it.
struct GameCenterScore {
    std::string playerId;
    double value = 0;
};

/// One player's data as the platform sends it.
struct GameCenterPlayer {
    std::string playerId;
    std::string alias;
};

/// What the service expects of the iOS platform. Requests answer later through the signals.
class IGameCenterPlugin {
public:
    virtual ~IGameCenterPlugin() = default;
    /// The device has the service at all.
    virtual bool isAvailable() = 0;
    virtual bool bannersAvailable() = 0;
    virtual void showBanners() = 0;
    virtual void authenticate() = 0;
    virtual bool isAuthenticated() = 0;
    virtual std::string localPlayerId() = 0;
    virtual void reportScore(const std::string& board, double score) = 0;
    virtual void reportAchievement(const std::string& id, double percent) = 0;
    virtual void showLeaderboard(const std::string& board, bool allTime) = 0;
    virtual void showAchievements() = 0;
    virtual void resetAchievements() = 0;
    /// The board's all-time global top entries.
    virtual void loadScores(const std::string& board) = 0;
    virtual void loadPlayers(const std::vector<std::string>& playerIds) = 0;

    engine::Signal<std::string, std::string, bool> authSucceeded;  // alias, player id, underage
    engine::Signal<std::string> authFailed;
    engine::Signal<> viewOpened;
    engine::Signal<> viewClosed;
    engine::Signal<std::string> achievementReported;
    engine::Signal<std::string, int, std::string> achievementFailed;  // message, error number, achievement
    engine::Signal<double, std::string> scoreReported;
    engine::Signal<std::string, int, double, std::string> scoreFailed;  // message, error number, score, board
    engine::Signal<> resetDone;
    engine::Signal<std::string> resetFailed;
    engine::Signal<std::vector<GameCenterScore>> scoresLoaded;
    engine::Signal<> scoresFailed;
    engine::Signal<std::vector<GameCenterPlayer>> playersLoaded;
    engine::Signal<> playersFailed;
};

class GameCenterService final : public IHighScoreService {
public:
    static constexpr engine::Ms SIGN_IN_DELAY{500};

    /// A null plug-in: the platform has no support, and every call does nothing.
    explicit GameCenterService(std::shared_ptr<IGameCenterPlugin> plugin);
    ~GameCenterService() override;

    bool isInitComplete() const override { return _initComplete; }
    void init() override;
    void postScore(double score, const std::string& category, bool isTime) override;
    void showLeaderboard(const std::string& category, bool allTime) override;
    void loadFriendsScores(const std::string& category) override;
    void showAchievements() override;
    void postAchievement(const std::string& id, double percentage) override;
    void resetAchievements() override;

    bool signInFailed() const { return _signInFailed; }

private:
    /// Signed in, or else a sign-in attempt is started and the request is to be dropped.
    bool gate();
    void signIn();
    void onScoresLoaded(const std::vector<GameCenterScore>& scores);
    void onPlayersLoaded(const std::vector<GameCenterPlayer>& players);

    std::shared_ptr<IGameCenterPlugin> _supported;
    std::shared_ptr<IGameCenterPlugin> _client;
    std::shared_ptr<engine::Object> _owner;
    bool _initComplete = false;
    bool _signInFailed = false;
    std::optional<std::vector<HighscoreData>> _pending;
};

}  // namespace game
