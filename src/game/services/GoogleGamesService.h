#pragma once
/// The Google Play Games score service of the Android build: it signs in half a second after `init`, drops what
/// comes before, sends survival times in milliseconds and achievements as whole percent of progress.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "game/services/HighScores.h"

namespace game {

/// What the service expects of the Android platform's games client.
class IGoogleGamesPlugin {
public:
    virtual ~IGoogleGamesPlugin() = default;
    virtual void signIn() = 0;
    virtual void submitScore(const std::string& board, std::int64_t score) = 0;
    virtual void showLeaderboard(const std::string& board) = 0;
    virtual void showAchievements() = 0;
    /// The achievement's total progress becomes `percent`; 100 earns it.
    virtual void setAchievementProgress(const std::string& id, int percent) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
    /// Puts the screen back into immersive full-screen mode.
    virtual void restoreImmersive() = 0;

    engine::Signal<> signedIn;
    engine::Signal<std::string> signInFailed;
    engine::Signal<> achievementsDismissed;
    engine::Signal<> leaderboardDismissed;
};

class GoogleGamesService final : public IHighScoreService {
public:
    static constexpr engine::Ms SIGN_IN_DELAY{500};
    static constexpr engine::Ms IMMERSIVE_DELAY{500};

    /// A null plug-in: not supported on this device, and every call does nothing.
    explicit GoogleGamesService(std::shared_ptr<IGoogleGamesPlugin> plugin);

    bool isInitComplete() const override { return _initComplete; }
    void init() override;
    void postScore(double score, const std::string& category, bool isTime) override;
    void showLeaderboard(const std::string& category, bool allTime) override;
    void loadFriendsScores(const std::string&) override {}
    void showAchievements() override;
    void postAchievement(const std::string& id, double percentage) override;
    void resetAchievements() override {}

    bool signedIn() const { return _signedIn; }

private:
    bool gate();
    void signIn();
    void restoreImmersiveLater();

    std::shared_ptr<IGoogleGamesPlugin> _client;
    std::shared_ptr<engine::Object> _owner;
    bool _initComplete = false;
    bool _signedIn = false;
    bool _signInFailed = false;
};

}  // namespace game
