#include "app/BuildSettings.h"

#include "hearth/device/DeviceUtils.h"

namespace app {

BuildSettings BuildSettings::fromBuild() {
    BuildSettings settings;
    settings.store = RIFFWARDEN_STORE;
    settings.fastBoot = RIFFWARDEN_FAST_BOOT;
    settings.showStats = RIFFWARDEN_SHOW_STATS;
    settings.skipToShop = RIFFWARDEN_SKIP_TO_SHOP;
    settings.showVersionNumber = RIFFWARDEN_SHOW_VERSION;
    settings.showStory = RIFFWARDEN_SHOW_STORY;
    settings.debugKeys = RIFFWARDEN_DEBUG_KEYS;
    settings.demoMode = RIFFWARDEN_DEMO_MODE;
    settings.updateJpgXrs = RIFFWARDEN_UPDATE_JPG_XRS;
    settings.generateStrings = RIFFWARDEN_GENERATE_STRINGS;
    settings.showLog = RIFFWARDEN_SHOW_LOG;
    settings.logFont = RIFFWARDEN_LOG_FONT;
    settings.facebookPage = RIFFWARDEN_LINK_FACEBOOK;
    settings.twitterPage = RIFFWARDEN_LINK_TWITTER;
    settings.makerSite = RIFFWARDEN_LINK_MAKER;
    settings.squidsworthSite = RIFFWARDEN_LINK_SQUIDSWORTH;
    settings.dreadbackPage = RIFFWARDEN_LINK_DREADBACK;
    settings.meatSite = RIFFWARDEN_LINK_MEAT;
    return settings;
}

std::optional<std::string> BuildSettings::deviceOverride() const {
    // The Google Play build names its device only at boot; the mobile stores are detected.
    if (store == "desktop") {
        return hearth::DeviceUtils::DESKTOP;
    }
    if (store == "steam") {
        return hearth::DeviceUtils::STEAM;
    }
    if (store == "amazon") {
        return hearth::DeviceUtils::AMAZON;
    }
    if (store == "samsung") {
        return hearth::DeviceUtils::SAMSUNG;
    }
    return std::nullopt;
}

}  // namespace app
