#include "game/services/Ads.h"

#include <charconv>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace game {

namespace {
constexpr double MS_PER_MINUTE = 60 * 1000;

/// The fields of a notice, split at "|".
std::vector<std::string> fieldsOf(const std::string& code) {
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

int wholeNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::shared_ptr<IAdNetwork> made(const std::function<std::shared_ptr<IAdNetwork>()>& factory) {
    return factory ? factory() : nullptr;
}
}  // namespace

void Ads::init(const AdPlatform& platform, const AdNetworkPlugins& plugins, const AdSettings& ids) {
    _order = {AD_COLONY, EVERYPLAY, VUNGLE};
    _platform = platform;
    _owner = engine::make<engine::Object>();
    _lastVideoTime = engine::Ms{0};

    const std::string& appId = platform.onIOS ? ids.adColonyAppIos : ids.adColonyAppAndroid;
    const std::string& zoneId = platform.onIOS ? ids.adColonyZoneIos : ids.adColonyZoneAndroid;
    _adColony = appId.empty() || zoneId.empty() ? nullptr : made(plugins.adColony);
    engine::log("[AD COLONY] Init...");
    if (_adColony) {
        _adColony->notice.add(_owner.get(), &Ads::onAdColonyNotice);
        const std::string store = platform.onAmazon ? "amazon" : platform.onIOS ? "apple" : "google";
        _adColony->configure({"version:" + platform.appVersion + ",store:" + store, appId, zoneId});
        engine::log("[AD COLONY] Init... OK ({})", appId);
    }

    _impact = platform.onIOS || ids.impactGameId.empty() ? nullptr : made(plugins.everyPlay);
    if (_impact) {
        _impact->notice.add(_owner.get(), &Ads::onImpactNotice);
        _impact->configure({ids.impactGameId, "nativeAllowed"});
    }

    _vungle = ids.vungleIos.empty() && ids.vungleAndroid.empty() ? nullptr : made(plugins.vungle);
    if (_vungle) {
        _vungle->notice.add(_owner.get(), &Ads::onVungleNotice);
        _vungle->configure({ids.vungleIos, ids.vungleAndroid, "1", "true", "29", "0", "autoRotation:false"});
    }
}

void Ads::onAdColonyNotice(const std::string& code) {
    const std::vector<std::string> fields = fieldsOf(code);
    const std::string second = fields.size() > 1 ? fields[1] : "";
    if (code.find("AdFinished") != std::string::npos) {
        engine::log(second == "true" ? "AdFinished: Ad Play Success" : "AdFinished: Ad Play Fail");
        videoCompleted.dispatch();
    } else if (code.find("V4VCReward") != std::string::npos) {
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
        engine::log("[EVERYPLAY] Init Failed.");
    } else if (notice == "videoCompletedWithReward" || notice == "closed") {
        videoCompleted.dispatch();
    }
}

bool Ads::isVideoAvailable() {
    return (_adColony && _adColony->isReady()) || (_impact && _impact->isReady()) || (_vungle && _vungle->isReady());
}

void Ads::showVideo() {
    for (const std::string& type : _order) {
        if (showVideoByType(type)) {
            _lastVideoTime = engine::clock().now();
            return;
        }
    }
}

bool Ads::soundOn() {
    return !(_platform.musicMuted && _platform.musicMuted());
}

bool Ads::showVideoByType(const std::string& type) {
    if (_adColony) {
        engine::log("[ADS-SHOWVIDEO] AdColony: {}", _adColony->isReady());
    }
    if (type == VUNGLE && _vungle && _vungle->isReady()) {
        _vungle->play(soundOn());
        return true;
    }
    if (type == AD_COLONY && _adColony && _adColony->isReady()) {
        _adColony->play(true);
        return true;
    }
    if (type == EVERYPLAY && _impact && _impact->isReady()) {
        _impact->play(soundOn());
        return true;
    }
    return false;
}

bool Ads::checkTimeout() {
    return _lastVideoTime == engine::Ms{0} ||
           (engine::clock().now() - _lastVideoTime).count() > VIDEO_TIMEOUT_MINUTES * MS_PER_MINUTE;
}

}  // namespace game
