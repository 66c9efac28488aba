#pragma once
/// The analytics facade over two services: cloud events with properties and an error log, and an event session per
/// run. Keys are build settings; an empty key means that service is absent, and then its calls do nothing. Calls
/// made before `init` are dropped.

#include <exception>
#include <map>
#include <memory>
#include <string>

namespace game {

using AnalyticsProperties = std::map<std::string, std::string>;

/// One analytics service.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void start(const std::string& key, const std::string& version) = 0;
    virtual void event(const std::string& name, const AnalyticsProperties& properties) = 0;
    virtual void error(const std::string& errorId, const std::string& message) = 0;
};

/// Build settings, empty by default.
struct AnalyticsKeys {
    std::string floxId, floxKey, flurryKey, flurryKeyIos;
};

/// What the facade needs to know of the device, taken at init.
struct AnalyticsPlatform {
    std::string deviceName;  // "Desktop", "Steam", "Android", "Amazon", "BB10", "iPhone", ...
    bool isWindows = false;
    bool debugger = false;
    std::string appVersion;
};

class Analytics {
public:
    static inline const std::string NEW_INSTALL = "new-Install";
    static inline const std::string STARTUP = "startup";
    static inline const std::string START_GAME = "game-start";
    static inline const std::string END_GAME = "game-over";
    static inline const std::string WAVE_COMPLETE = "wave-Complete";
    static inline const std::string STUN_SOLO = "solo-Stun";
    static inline const std::string POWER_SOLO = "solo-PowerUp";
    static inline const std::string SUMMON_SOLO = "solo-Summon";
    static inline const std::string SHOP_UPGRADE_ITEM = "shop-Upgrade-Items";
    static inline const std::string SHOP_UPGRADE_UNIT = "shop-Upgrade-Units";
    static inline const std::string LOADOUT_MORNING = "loadout-Morning";
    static inline const std::string LOADOUT_AFTERNOON = "loadout-Noon";
    static inline const std::string LOADOUT_EVENING = "loadout-Evening";
    static inline const std::string LOADOUT_NIGHT = "loadout-Night";
    static inline const std::string SOCIAL_SHARE = "sociable";
    static inline const std::string SOCIABLE = "social-share";

    /// Starts each service whose keys are set; `cloud` and `session` are the clients (null: none linked).
    static void init(const AnalyticsPlatform& platform, const AnalyticsKeys& keys,
                     std::shared_ptr<IAnalyticsService> cloud = nullptr,
                     std::shared_ptr<IAnalyticsService> session = nullptr);

    static void startup();
    static void newInstall();
    static void event(const std::string& name, const AnalyticsProperties& properties = {});
    static void error(const std::string& errorId, const std::string& message = {});
    /// A caught error: its text goes to the cloud log, its number (a system error's code; "" without one) to the
    /// session.
    static void error(const std::exception& caught, const std::string& message = {});
    static void flurryEvent(const std::string& id, const AnalyticsProperties& parameters = {});
    static void flurryShopUpgrade(const std::string& type, int currentLevel);

    /// The application lost the focus or went to the background; the application is about to exit. The
    /// application's entry calls them.
    static void deactivated();
    static void exiting();

    /// False until set; setting it also switches the cloud service's reporting on or off.
    static bool isEnabled() { return _enabled; }
    static void setEnabled(bool enabled) {
        _enabled = enabled;
        _reporting = enabled;
    }

private:
    static inline bool _enabled = false;
    /// The cloud service reports; off in a debugger runtime.
    static inline bool _reporting = false;
    static inline AnalyticsPlatform _platform;
    static inline std::shared_ptr<IAnalyticsService> _cloud;
    static inline std::shared_ptr<IAnalyticsService> _session;
};

}  // namespace game
