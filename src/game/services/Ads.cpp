/*
 * Starts up to three video ad networks and turns their differently worded notices into the same
 * signals, so listeners need not know which one played. A network without ids, or one that fails
 * to start, is left null and from then on counts as having no video. Showing a video walks a fixed
 * order until one network plays, and that moment is what checkTimeout measures from; showVideo
 * itself does not consult the timeout.
 */
#include "game/services/Ads.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/services/ServiceGuard.h"

namespace game {

namespace {
constexpr double MS_PER_MINUTE = 60 * 1000;
constexpr const char* TAG = "Ads";

/// The fields of a notice, split at "|".
std::vector<std::string> fieldsOf(const std::string& code) {
    // "V4VCReward|true|5" gives three fields, and "a||b" keeps its empty middle one. There is at
    // least one field even for an empty notice.
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = code.find('|', start);
        fields.push_back(code.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) {
            return fields;
        }
        start = bar + 1;
    }
}

// Reads the leading digits, so "12x" gives 12; text that is empty, starts with no number or
// overflows an int gives 0.
int wholeNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::shared_ptr<IAdNetwork> made(const std::function<std::shared_ptr<IAdNetwork>()>& factory) {
    return factory ? services::answered<std::shared_ptr<IAdNetwork>>(TAG, "Making a network", nullptr, factory)
                   : nullptr;
}

/// Whether a network has a video; one that fails has none.
bool ready(const std::shared_ptr<IAdNetwork>& network) {
    return network && services::answered(TAG, "Asking for a video", false, [&] { return network->isReady(); });
}

/// Starts a network with its ids; one that fails is never ready.
void configured(std::shared_ptr<IAdNetwork>& network, const std::vector<std::string>& settings) {
    // The pointer is taken by reference, so a failed start empties the caller's own member.
    if (!services::guarded(
            TAG, "Starting a network", [&] { network->configure(settings); }, services::Words::Kept)) {
        network = nullptr;
    }
}
}  // namespace

void Ads::init(const AdPlatform& platform, const AdNetworkPlugins& plugins, const AdSettings& ids) {
    _order = {AD_COLONY, EVERYPLAY, VUNGLE};
    _platform = platform;
    _owner = engine::make<engine::Object>();
    _lastVideoTime = engine::Ms{0};

    const std::string& appId = platform.onIOS ? ids.adColonyAppIos : ids.adColonyAppAndroid;
    const std::string& zoneId = platform.onIOS ? ids.adColonyZoneIos : ids.adColonyZoneAndroid;
    // Both the app and the zone id are needed; with either one empty the network is not even made.
    _adColony = appId.empty() || zoneId.empty() ? nullptr : made(plugins.adColony);
    engine::log("[AD COLONY] Init...");
    if (_adColony) {
        // Listening starts before configure, so a notice sent during the start is heard too.
        _adColony->notice.add(_owner.get(), &Ads::onAdColonyNotice);
        const std::string store = platform.onAmazon ? "amazon" : platform.onIOS ? "apple" : "google";
        configured(_adColony, {"version:" + platform.appVersion + ",store:" + store, appId, zoneId});
        if (_adColony) {
            engine::log("[AD COLONY] Init... OK ({})", appId);
        }
    }

    _impact = platform.onIOS || ids.impactGameId.empty() ? nullptr : made(plugins.everyPlay);
    if (_impact) {
        _impact->notice.add(_owner.get(), &Ads::onImpactNotice);
        configured(_impact, {ids.impactGameId, "nativeAllowed"});
    }

    // The client takes both ids and plays under the one of the running platform.
    const std::string& vungleId = platform.onIOS ? ids.vungleIos : ids.vungleAndroid;
    _vungle = vungleId.empty() ? nullptr : made(plugins.vungle);
    if (_vungle) {
        _vungle->notice.add(_owner.get(), &Ads::onVungleNotice);
        configured(_vungle, {ids.vungleIos, ids.vungleAndroid, "1", "true", "29", "0", "autoRotation:false"});
    }
}

// "AdFinished|false" still reports the video as completed: the second field changes only the log
// line.
void Ads::onAdColonyNotice(const std::string& code) {
    const std::vector<std::string> fields = fieldsOf(code);
    const std::string second = fields.size() > 1 ? fields[1] : "";
    if (code.find("AdFinished") != std::string::npos) {
        engine::log(second == "true" ? "AdFinished: Ad Play Success" : "AdFinished: Ad Play Fail");
        videoCompleted.dispatch();
    } else if (code.find("V4VCReward") != std::string::npos) {
        // The reward goes out before the completion. "V4VCReward|true|5" grants 5, and a missing
        // third field grants 0.
        if (second == "true") {
            virtualCurrencyRewarded.dispatch(wholeNumber(fields.size() > 2 ? fields[2] : ""));
        }
        videoCompleted.dispatch();
    }
}

void Ads::onVungleNotice(const std::string& notice) {
    if (notice.starts_with("finished")) {
        videoCompleted.dispatch();
    }
}

void Ads::onImpactNotice(const std::string& notice) {
    if (notice == "initComplete") {
        engine::log("[EVERYPLAY] Init Complete.");
    } else if (notice == "initFailed") {
        // Closing the video counts as completing it, with or without a reward.
        engine::log("[EVERYPLAY] Init Failed.");
    } else if (notice == "videoCompletedWithReward" || notice == "closed") {
        videoCompleted.dispatch();
    }
}

bool Ads::isVideoAvailable() {
    return ready(_adColony) || ready(_impact) || ready(_vungle);
}

void Ads::showVideo() {
    // A network that is not ready, or fails as it starts to play, passes the turn to the next. The
    // time is stamped only when one has played, so a fruitless call does not restart the timeout.
    for (const std::string& type : _order) {
        if (showVideoByType(type)) {
            _lastVideoTime = engine::clock().now();
            return;
        }
    }
}

bool Ads::soundOn() {
    // Without a musicMuted callback the sound counts as on.
    return !(_platform.musicMuted && _platform.musicMuted());
}

bool Ads::showVideoByType(const std::string& type) {
    if (_adColony) {
        engine::log("[ADS-SHOWVIDEO] AdColony: {}", ready(_adColony));
    }
    const auto played = [](const std::shared_ptr<IAdNetwork>& network, bool sound) {
        return ready(network) && services::guarded(TAG, "Playing a video", [&] { network->play(sound); });
    };
    if (type == VUNGLE) {
        return played(_vungle, soundOn());
    }
    if (type == AD_COLONY) {
        return played(_adColony, true);
    }
    if (type == EVERYPLAY) {
        return played(_impact, soundOn());
    }
    return false;
}

bool Ads::checkTimeout() {
    // Zero stands for no video shown yet, which lets the first one through at once. After that the
    // wait must be strictly exceeded: for a timeout of 2 minutes, 120000 ms is still too soon.
    return _lastVideoTime == engine::Ms{0} ||
           (engine::clock().now() - _lastVideoTime).count() > VIDEO_TIMEOUT_MINUTES * MS_PER_MINUTE;
}

}  // namespace game
