/*
 * Sends game events and errors to up to two clients, _cloud and _session, kept as static state
 * that init fills and the other methods test before use. A client stays set only if its key is
 * present, one was passed in and its start did not throw; otherwise its pointer is null and calls
 * for it fall through. Named events go to _cloud and also need _reporting, flurry events go to
 * _session alone, and errors go to both.
 */
#include "game/services/Analytics.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/core/Log.h"
#include "game/services/ServiceGuard.h"

namespace game {

namespace {

constexpr const char* TAG = "Analytics";

// The stated size has to match the names listed: a larger number would pad the array with null
// pointers, and contains would then compare one with a string.
const std::array<const char*, 12> UNIT_UPGRADES = {"archer", "brawler",  "blackMage",   "healer",
                                                   "wizard", "ninja",    "necromancer", "tank",
                                                   "voodoo", "engineer", "dwarf",       "stormKnight"};
const std::array<const char*, 9> HERO_UPGRADES = {"healthy", "speed",     "bodyspray",   "noteworthy", "startnotes",
                                                  "partyOn", "speedBuff", "defenceBuff", "attackBuff"};
const std::array<const char*, 6> TOWN_UPGRADES = {"townHealth",  "townBarracks", "townCollege",
                                                  "townFriends", "townPet",      "townDrunk"};

template <std::size_t N>
bool contains(const std::array<const char*, N>& ids, const std::string& type) {
    return std::find(ids.begin(), ids.end(), type) != ids.end();
}

// Works on its own copy and changes only ASCII a to z, so the result does not depend on the
// locale.
std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace

void Analytics::init(const AnalyticsPlatform& platform, const AnalyticsKeys& keys,
                     std::shared_ptr<IAnalyticsService> cloud, std::shared_ptr<IAnalyticsService> session) {
    _platform = platform;
    std::string version = platform.appVersion;
    if (platform.deviceName == "Steam") {
        version += "_Steam";
    } else if (platform.deviceName == "Android") {
        version += "_Android";
    }
    const bool onIOS = platform.deviceName == "iPhone" || platform.deviceName == "iPad";
    // Both parts are required. With id "a" and key "b" the client is started with "a:b".
    _cloud = keys.floxId.empty() || keys.floxKey.empty() ? nullptr : std::move(cloud);
    _reporting = false;
    if (_cloud) {
        try {
            _cloud->start(keys.floxId + ":" + keys.floxKey, version);
            // Set only once start has returned, so a client that throws leaves it false. Under a
            // debugger the client itself stays set: event is silent until setEnabled(true), while
            // error still reaches it.
            _reporting = !platform.debugger;
        } catch (...) {
            // What a client throws may quote its key, so its words stay out of the log.
            engine::log("[Analytics] The cloud service did not start");
            _cloud = nullptr;
        }
    }
    // iPhone and iPad have their own key, and an empty one does not fall back to the other.
    const std::string& sessionKey = onIOS ? keys.flurryKeyIos : keys.flurryKey;
    _session = sessionKey.empty() ? nullptr : std::move(session);
    if (_session) {
        try {
            // The session gets the plain version; the _Steam or _Android suffix goes to the cloud
            // client only.
            _session->start(sessionKey, platform.appVersion);
        } catch (...) {
            // The game goes on without the session.
            _session = nullptr;
        }
    }
}

void Analytics::startup() {
    event(STARTUP);
    flurryEvent("APP_LAUNCH");
}

void Analytics::newInstall() {
    if (_platform.debugger) {
        return;
    }
    const std::string& device = _platform.deviceName;
    std::string platform;
    if (device == "Desktop" || device == "Steam") {
        platform = _platform.isWindows ? "Desktop-Windows" : "Desktop-OSX";
    } else if (device == "Android") {
        platform = "Android";
    } else if (device == "Amazon") {
        platform = "Amazon";
    } else if (device == "BB10") {
        platform = "BB10";
    } else {
        // A device outside the cases above, an iPhone or iPad for example, records no install
        // event.
        return;
    }
    event(NEW_INSTALL, {{"platform", platform}});
}

void Analytics::event(const std::string& name, const AnalyticsProperties& properties) {
    if (_cloud && _reporting) {
        services::guarded(TAG, "An event", [&] { _cloud->event(name, properties); });
    }
}

void Analytics::error(const std::string& errorId, const std::string& message) {
    if (_cloud) {
        services::guarded(TAG, "An error report", [&] { _cloud->error(errorId, message); });
    }
    if (_session) {
        services::guarded(TAG, "An error report", [&] { _session->error(errorId, message); });
    }
}

void Analytics::error(const std::exception& caught, const std::string& message) {
    const auto* numbered = dynamic_cast<const std::system_error*>(&caught);
    const std::string id = numbered ? std::to_string(numbered->code().value()) : std::string();
    if (_cloud) {
        // The exception's text takes the place of the error id here, since the cloud call has no
        // separate field for it.
        services::guarded(TAG, "An error report", [&] { _cloud->error(caught.what(), message); });
    }
    if (_session) {
        services::guarded(TAG, "An error report", [&] { _session->error(id, message); });
    }
}

void Analytics::deactivated() {
    flurryEvent("APP_END");
}

void Analytics::exiting() {
    flurryEvent("APP_KILL");
}

void Analytics::flurryEvent(const std::string& id, const AnalyticsProperties& parameters) {
    if (_session) {
        services::guarded(TAG, "A session event", [&] { _session->event(id, parameters); });
    }
}

void Analytics::flurryShopUpgrade(const std::string& type, int currentLevel) {
    // Names must match exactly, including case. "blackMage" at level 3 goes out as
    // UPGRADE_UNITS_BLACKMAGE with UPGRADE set to "3"; a type in none of the lists sends nothing.
    const char* prefix = contains(UNIT_UPGRADES, type)   ? "UPGRADE_UNITS_"
                         : contains(HERO_UPGRADES, type) ? "UPGRADE_HERO_"
                         : contains(TOWN_UPGRADES, type) ? "UPGRADE_TOWN_"
                                                         : nullptr;
    if (prefix) {
        flurryEvent(prefix + upper(type), {{"UPGRADE", std::to_string(currentLevel)}});
    }
}

}  // namespace game
