#pragma once
/// The one door to the leaderboards and achievements of the platform's score service. Without a service every call
/// does nothing, so the game runs the same where there is none; calls made before `init` are dropped, not queued.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace game {

/// One leaderboard entry.
struct HighscoreData {
    HighscoreData() = default;
    HighscoreData(std::string name, double score, std::string playerId = {})
        : name(std::move(name)), score(score), playerId(std::move(playerId)) {}

    std::string name;  // "" until known
    double score = 0;
    std::string playerId;
};

/// A platform's score service. It signs in by itself where its platform asks for it, and drops what comes before.
class IHighScoreService {
public:
    virtual ~IHighScoreService() = default;
    /// Set up, sign-in started.
    virtual bool isInitComplete() const { return false; }
    virtual void init() = 0;
    virtual void postScore(double score, const std::string& category, bool isTime) = 0;
    virtual void showLeaderboard(const std::string& category, bool allTime) = 0;
    virtual void loadFriendsScores(const std::string& category) = 0;
    virtual void showAchievements() = 0;
    /// -1 means earned; 0 to 100 is progress in percent.
    virtual void postAchievement(const std::string& id, double percentage) = 0;
    virtual void resetAchievements() = 0;
    /// Dispatched with each list of other players' scores that the service delivers.
    engine::Signal<std::vector<HighscoreData>> friendsScoresLoaded;
    /// The platform confirmed a posted score or achievement. Nothing outside the services listens.
    engine::Signal<> postScoreComplete;
    engine::Signal<> postAchievementComplete;
};

/// The platform score services that this build links, each a factory; a missing one is absent. The desktop build
/// ships with none.
struct ScoreServicePlugins {
    std::function<std::shared_ptr<IHighScoreService>()> gameCenter;  // iOS
    std::function<std::shared_ptr<IHighScoreService>()> steam;
    std::function<std::shared_ptr<IHighScoreService>()> gameCircle;  // Amazon
    std::function<std::shared_ptr<IHighScoreService>()> googlePlay;
    /// The Google Play Games plug-in can run on this device.
    std::function<bool()> googlePlaySupported;
};

/// The Google Play build's board ids, a build setting; empty ids keep the initial form.
struct GooglePlayBoards {
    std::string survival, endless, day2, day2Insane;
};

class HighScores {
public:
    static inline std::string SURVIVAL_SCORES = "com.marlowen.riffwarden.leaderboard.survival";
    static inline std::string ENDLESS_SCORES = "com.marlowen.riffwarden.leaderboard.endless";
    static inline std::string DAY2_SCORES = "com.marlowen.riffwarden.leaderboard.day2";
    static inline std::string DAY2_INSANE_SCORES = "com.marlowen.riffwarden.leaderboard.day2Insane";

    /// Rewrites the board ids for the device ("Amazon", "Steam", "Android" as the platform names them) and starts
    /// `service`; a null service leaves every call a no-op for the run.
    static void init(const std::string& deviceName, std::shared_ptr<IHighScoreService> service = nullptr,
                     const GooglePlayBoards& googlePlay = {});
    /// The same for the running device (`hearth::DeviceUtils`), with the one service of the build that fits it:
    /// Game Center on iOS, then Steam, then GameCircle on Amazon, then Google Play Games where it runs.
    static void init(const ScoreServicePlugins& plugins, const GooglePlayBoards& googlePlay = {});
    /// That choice alone; null where none fits.
    static std::shared_ptr<IHighScoreService> chooseService(const ScoreServicePlugins& plugins);
    static IHighScoreService* service() { return _service.get(); }

    static void postScore(double score, const std::string& category, bool isTime = false);
    static void postAchievement(const std::string& id, double percentage = -1);
    static void getScores(const std::string& category, bool allTime = false);
    static void showAchievements();
    static void loadFriendsScores(const std::string& category);
    static void resetAchievements();

    /// Exists for the whole run, so a listener may attach before `init`.
    static inline engine::Signal<std::vector<HighscoreData>> friendsScoresLoaded;

private:
    static inline std::shared_ptr<IHighScoreService> _service;
    static inline bool _relayAttached = false;
};

}  // namespace game
