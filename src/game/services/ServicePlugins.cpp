/*
 * Wraps each platform's plug-in factory in a factory for its score service; nothing is made until
 * one of them is called.
 */
#include "game/services/ServicePlugins.h"

namespace game {

ScoreServicePlugins scoreServicePlugins(const ServicePlugins& plugins, const ServiceSettings& settings) {
    ScoreServicePlugins scores;
    // The lambdas capture copies, so the result may outlive `plugins` and `settings`. An absent
    // plug-in factory still yields a service, built over a null plug-in.
    scores.gameCenter = [factory = plugins.gameCenter] {
        return std::make_shared<GameCenterService>(factory ? factory() : nullptr);
    };
    scores.steam = [boards = settings.steam] { return std::make_shared<SteamScoreService>(boards); };
    scores.gameCircle = [factory = plugins.gameCircle] {
        return std::make_shared<GameCircleService>(factory ? factory() : nullptr);
    };
    scores.googlePlay = [factory = plugins.googleGames] {
        return std::make_shared<GoogleGamesService>(factory ? factory() : nullptr);
    };
    // The answer is fixed here, from whether a factory was linked.
    scores.googlePlaySupported = [supported = plugins.googleGames != nullptr] { return supported; };
    return scores;
}

}  // namespace game
