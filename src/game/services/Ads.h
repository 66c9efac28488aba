#pragma once
/// The video adverts over three networks: whether any has a video ready, a video from the first in a fixed order
/// that has one, at least three minutes between two videos, and one signal when a video has ended. A network the
/// build links no plug-in for, or whose ids are empty, is skipped everywhere.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace game {

/// What the adverts expect of one network's client. Its notices come as texts through `notice`: the facade reads
/// each network's own words.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    /// Starts the client with the build's ids and options, in the network's order.
    virtual void configure(const std::vector<std::string>& settings) = 0;
    virtual bool isReady() = 0;
    /// Plays a video; `soundOn` false plays it muted.
    virtual void play(bool soundOn) = 0;

    engine::Signal<std::string> notice;
};

/// The build's advert ids, empty by default.
struct AdSettings {
    std::string adColonyAppAndroid, adColonyZoneAndroid, adColonyAppIos, adColonyZoneIos;
    std::string vungleIos, vungleAndroid;
    std::string impactGameId;
};

/// The clients this build links, each a factory; a missing one is not supported.
struct AdNetworkPlugins {
    std::function<std::shared_ptr<IAdNetwork>()> adColony;
    std::function<std::shared_ptr<IAdNetwork>()> everyPlay;
    std::function<std::shared_ptr<IAdNetwork>()> vungle;
};

/// What the adverts need to know of the running device.
struct AdPlatform {
    bool onIOS = false;
    bool onAmazon = false;
    std::string appVersion;
    /// The game's music is muted; the adverts play muted too.
    std::function<bool()> musicMuted;
};

class Ads {
public:
    static inline const std::string AD_COLONY = "adColony";
    static inline const std::string EVERYPLAY = "everyPlay";
    static inline const std::string VUNGLE = "vungle";
    static constexpr double VIDEO_TIMEOUT_MINUTES = 3;

    static void init(const AdPlatform& platform, const AdNetworkPlugins& plugins = {}, const AdSettings& ids = {});
    static bool isVideoAvailable();
    static void showVideo();
    static bool showVideoByType(const std::string& type);
    static bool checkTimeout();
    /// Milliseconds since start at which the last video started; 0 for none yet.
    static engine::Ms lastVideoTime() { return _lastVideoTime; }
    /// The order `showVideo` tries the networks in.
    static const std::array<std::string, 3>& order() { return _order; }

    /// A video has ended, watched or not; it may come more than once for one video.
    static inline engine::Signal<> videoCompleted;
    static inline engine::Signal<int> virtualCurrencyRewarded;

private:
    static void onAdColonyNotice(const std::string& code);
    static void onImpactNotice(const std::string& notice);
    static void onVungleNotice(const std::string& notice);
    static bool soundOn();

    static inline std::array<std::string, 3> _order = {AD_COLONY, EVERYPLAY, VUNGLE};
    static inline engine::Ms _lastVideoTime{0};
    static inline AdPlatform _platform;
    static inline std::shared_ptr<IAdNetwork> _adColony, _impact, _vungle;
    static inline std::shared_ptr<engine::Object> _owner;
};

}  // namespace game
