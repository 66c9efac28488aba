#pragma once
/// The door to the store's client on the Steam build: it starts the client's API, keeps the client for the rest of
/// the run, turns its overlay notices into two signals, writes every answer of the client to the log, and lets the
/// client go when the program exits. Other builds never start it, and then nothing of it exists.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/Stage.h"

namespace game {

/// The store client's answers, by the client's own numbering.
enum class SteamResponse : int {
    UserStatsReceived = 0,
    UserStatsStored = 1,
    AchievementStored = 2,
    LeaderboardFound = 3,
    LeaderboardScoreUploaded = 4,
    OverlayActivated = 6,
};

/// The result code that means success.
inline constexpr int STEAM_RESULT_OK = 1;

/// The last score upload as the client reports it.
struct SteamUploadResult {
    bool success = false;
    std::int32_t score = 0;
    bool changed = false;
    std::int32_t previousGlobalRank = 0;
    std::int32_t newGlobalRank = 0;
};

/// The store's client, as a build links it. Every answer comes later through `response`: its kind, a result code
/// and, for some kinds, entries of data.
class ISteamService {
public:
    virtual ~ISteamService() = default;
    /// Whether the API runs; it may throw.
    virtual bool start() = 0;
    virtual std::string userId() = 0;
    virtual std::uint32_t appId() = 0;
    virtual void requestStats() = 0;
    /// Each answers whether the client took the request.
    virtual bool setAchievement(const std::string& name) = 0;
    virtual bool storeStats() = 0;
    virtual void resetAllStats(bool achievementsToo) = 0;
    virtual bool findLeaderboard(const std::string& name) = 0;
    /// The handle of the board the last find answered with.
    virtual std::string findLeaderboardResult() = 0;
    virtual std::string leaderboardName(const std::string& handle) = 0;
    virtual int leaderboardEntryCount(const std::string& handle) = 0;
    virtual int leaderboardSortMethod(const std::string& handle) = 0;
    virtual int leaderboardDisplayType(const std::string& handle) = 0;
    virtual bool uploadScore(const std::string& handle, int method, std::int32_t score) = 0;
    virtual SteamUploadResult uploadScoreResult() = 0;
    virtual void activateOverlay(const std::string& dialog) = 0;
    virtual void activateOverlayToWebPage(const std::string& url) = 0;
    /// The overlay draws over a still picture only if the stage is redrawn every frame.
    virtual void keepRedrawing(engine::Stage& stage) = 0;
    virtual void dispose() = 0;

    engine::Signal<SteamResponse, int, const std::map<std::string, std::any>&> response;
};

class Steamworks {
public:
    /// Makes the client with `plugin` (none: the build links no client) and starts its API; true when it runs.
    /// The client is kept even when the API does not start.
    static bool init(engine::Stage& stage, const std::function<std::shared_ptr<ISteamService>()>& plugin);
    /// Opens the store's overlay.
    static void showOverlay();
    /// The program exits: the client is let go.
    static void exit();
    /// Back to not started (tests).
    static void reset();

    /// Null until `init` made it, and on builds without a client.
    static ISteamService* service();
    /// Exist once `init` has run.
    static engine::Signal<>& overlayOpened();
    static engine::Signal<>& overlayClosed();
    static bool started();

    /// Writes one answer of the client to the log and passes overlay notices on.
    static void onResponse(SteamResponse kind, int result, const std::map<std::string, std::any>& data);

private:
    static void logResponse(SteamResponse kind, int result, const std::map<std::string, std::any>& data);
};

}  // namespace game
