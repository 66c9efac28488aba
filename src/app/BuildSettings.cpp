/*
 * Copies the build's RIFFWARDEN_ macros into one settings record and maps the store's name to a
 * device name. The macros are used as they stand, so each must be defined with a value its field
 * accepts, or this code does not compile. The record is returned by value and nothing is kept
 * between calls. The device name is worked out from `store` alone, so a record filled in by hand
 * gets the same answer as one from the build.
 */
#include "app/BuildSettings.h"

#include <string_view>

#include "hearth/device/DeviceUtils.h"

namespace app {

namespace {
/// Ids given as one text, separated by commas, in the order of the list; missing ones stay empty.
template <class List>
List splitIds(std::string_view text) {
    // Value-initialised, so entries that the text does not reach are empty. The list's own size
    // sets how many ids are kept, and further ones are dropped.
    List ids{};
    std::size_t index = 0;
    // An empty id keeps its place: "a,,c" fills the first three entries with "a", "" and "c", so
    // later ids do not shift. Empty text leaves the whole list empty.
    while (!text.empty() && index < ids.size()) {
        const std::size_t comma = text.find(',');
        ids[index++] = std::string(text.substr(0, comma));
        // The last id has no comma after it. Without the check, npos + 1 would wrap to 0 and the
        // same text would be read again for every entry left.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return ids;
}
}  // namespace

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
    settings.appStoreReview = RIFFWARDEN_LINK_REVIEW_APPLE;
    settings.amazonReview = RIFFWARDEN_LINK_REVIEW_AMAZON;
    settings.googlePlayReview = RIFFWARDEN_LINK_REVIEW_GOOGLE;
    settings.samsungReview = RIFFWARDEN_LINK_REVIEW_SAMSUNG;
    settings.steamReview = RIFFWARDEN_LINK_REVIEW_STEAM;
    settings.downloadLink = RIFFWARDEN_LINK_DOWNLOAD;
    settings.ogreSharePicture = RIFFWARDEN_LINK_OGRE_PICTURE;
    // A reference, so that the ids below land in the record that is returned; a copy would be
    // lost.
    game::ServiceSettings& services = settings.services;
    // Matched by position: survival, endless, day 2, day 2 insane.
    services.googlePlayBoards = {RIFFWARDEN_GOOGLE_BOARD_SURVIVAL, RIFFWARDEN_GOOGLE_BOARD_ENDLESS,
                                 RIFFWARDEN_GOOGLE_BOARD_DAY2, RIFFWARDEN_GOOGLE_BOARD_DAY2_INSANE};
    services.googlePlayAchievements = splitIds<game::Achievements::GooglePlayIds>(RIFFWARDEN_GOOGLE_ACHIEVEMENTS);
    // Here each handle carries its board's name instead of relying on position, and the pages
    // below use the same four names.
    services.steam.handles = {{"survival", RIFFWARDEN_STEAM_BOARD_SURVIVAL},
                              {"endless", RIFFWARDEN_STEAM_BOARD_ENDLESS},
                              {"day2", RIFFWARDEN_STEAM_BOARD_DAY2},
                              {"day2Insane", RIFFWARDEN_STEAM_BOARD_DAY2_INSANE}};
    services.steam.pages = {{"survival", RIFFWARDEN_STEAM_PAGE_SURVIVAL},
                            {"endless", RIFFWARDEN_STEAM_PAGE_ENDLESS},
                            {"day2", RIFFWARDEN_STEAM_PAGE_DAY2},
                            {"day2Insane", RIFFWARDEN_STEAM_PAGE_DAY2_INSANE}};
    services.steam.achievementsPage = RIFFWARDEN_STEAM_PAGE_ACHIEVEMENTS;
    // Matched by position, and the platforms change order midway: AdColony's app and zone come for
    // Android first, Vungle's id for iOS first.
    services.adverts = {RIFFWARDEN_ADCOLONY_APP_ANDROID, RIFFWARDEN_ADCOLONY_ZONE_ANDROID,
                        RIFFWARDEN_ADCOLONY_APP_IOS,     RIFFWARDEN_ADCOLONY_ZONE_IOS,
                        RIFFWARDEN_VUNGLE_IOS,           RIFFWARDEN_VUNGLE_ANDROID,
                        RIFFWARDEN_IMPACT_GAME_ID};
    services.facebookAppId = RIFFWARDEN_FACEBOOK_APP_ID;
    services.expansionFiles = RIFFWARDEN_EXPANSION_FILES;
    services.expansionPublicKey = RIFFWARDEN_EXPANSION_PUBLIC_KEY;
    services.testFlightIos = RIFFWARDEN_TESTFLIGHT_IOS;
    services.testFlightAndroid = RIFFWARDEN_TESTFLIGHT_ANDROID;
    return settings;
}

// The match is exact, case included. "apple", "googlePlay", "bb10" and any unknown name fall
// through to no override, which Main hands on to DeviceUtils::init.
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
