#pragma once
/// The build's flavour and developer switches in one record. The build fixes them as CMake options; the entry
/// reads them once, and tests and the playtest driver may hand in any other.

#include <optional>
#include <string>

#include "game/services/ServicePlugins.h"

namespace app {

struct BuildSettings {
    /// "desktop", "steam", "apple", "googlePlay", "amazon", "samsung" or "bb10".
    std::string store = "desktop";
    /// Skips the publisher's logo and starts a match straight away.
    bool fastBoot = false;
    /// The display's statistics in a corner.
    bool showStats = false;
    bool skipToShop = false;
    bool showVersionNumber = false;
    /// With fast boot, the match starts with the story.
    bool showStory = false;
    bool debugKeys = false;
    /// Each match begins with the demo start: three dwarves and a kamikaze beside the hero every few seconds.
    bool demoMode = false;
    /// Before anything else, the project's atlas pictures are written again as JPEG XR.
    bool updateJpgXrs = false;
    /// At start-up, the five string files of the project are made again from its translation table.
    bool generateStrings = false;
    /// Every line of the log also shown over the screen, in this font file's lettering.
    bool showLog = false;
    std::string logFont;
    /// The outside pages: the maker's social pages and the four pages the credits link to. Empty opens nothing.
    std::string facebookPage;
    std::string twitterPage;
    std::string makerSite;
    std::string squidsworthSite;
    std::string dreadbackPage;
    std::string meatSite;
    /// The stores' pages: each store's review page, and the download link that shares carry. Empty opens nothing.
    std::string appStoreReview, amazonReview, googlePlayReview, samsungReview, steamReview, downloadLink;
    /// The web address of the picture that a post about the first ogre carries.
    std::string ogreSharePicture;
    /// The online services' ids, keys and tokens.
    game::ServiceSettings services;

    /// What the build was configured with.
    static BuildSettings fromBuild();

    /// The device name the store fixes from the start (the desktop stores), if any.
    std::optional<std::string> deviceOverride() const;
    bool onSteam() const { return store == "steam"; }
    bool onGooglePlay() const { return store == "googlePlay"; }
};

}  // namespace app
