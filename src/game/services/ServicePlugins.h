#pragma once
/// The platform plug-ins a build links behind the online services, and the services' build settings. The game as
/// shipped links none: every service then does nothing, or completes at once where its callers expect it to.

#include <functional>
#include <memory>
#include <string>

#include "game/services/Achievements.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/GameCenterService.h"
#include "game/services/GameCircleService.h"
#include "game/services/GoogleGamesService.h"
#include "game/services/GooglePlayExpansion.h"
#include "game/services/HighScores.h"
#include "game/services/ICloud.h"
#include "game/services/Social.h"
#include "game/services/SteamScoreService.h"

namespace game {

struct ServicePlugins {
    /// The cloud events and the event session; each runs only with its keys set.
    std::function<std::shared_ptr<IAnalyticsService>()> analyticsCloud;
    std::function<std::shared_ptr<IAnalyticsService>()> analyticsSession;
    std::function<std::shared_ptr<IGameCenterPlugin>()> gameCenter;
    std::function<std::shared_ptr<IGoogleGamesPlugin>()> googleGames;
    std::function<std::shared_ptr<IGameCirclePlugin>()> gameCircle;
    AdNetworkPlugins adverts;
    std::function<std::shared_ptr<ISharingPlugin>()> sharing;
    std::function<std::shared_ptr<ICloudStore>()> cloud;
    std::function<std::shared_ptr<IExpansionFiles>()> expansion;
};

/// Ids, keys and tokens of the services, never committed: each build supplies them, and an empty one turns off
/// only what needs it.
struct ServiceSettings {
    GooglePlayBoards googlePlayBoards;
    Achievements::GooglePlayIds googlePlayAchievements;
    SteamBoards steam;
    AdSettings adverts;
    std::string facebookAppId;
    bool expansionFiles = false;
    std::string expansionPublicKey;
    std::string testFlightIos;
    std::string testFlightAndroid;
};

/// The score services that `HighScores` chooses from, each over its platform's plug-in.
ScoreServicePlugins scoreServicePlugins(const ServicePlugins& plugins, const ServiceSettings& settings);

}  // namespace game
