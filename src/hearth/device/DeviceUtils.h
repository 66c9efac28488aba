#pragma once
/// Where the game runs and on what screen: the platform and store flavour, tablet or phone, wide or square, high
/// definition or not, and the sizes that follow from the screen, such as how big a touch target must be. Nearly
/// every layout and platform branch reads it.

#include <optional>
#include <string>

namespace engine {
struct SystemInfo;
}

namespace hearth {

class DeviceUtils {
public:
    DeviceUtils() = delete;

    static constexpr const char* IPHONE = "iPhone";
    static constexpr const char* IPAD = "iPad";
    static constexpr const char* ANDROID = "Android";
    static constexpr const char* BB10 = "BB10";
    static constexpr const char* PLAYBOOK = "PlayBook";
    static constexpr const char* DESKTOP = "Desktop";
    static constexpr const char* STEAM = "Steam";
    static constexpr const char* AMAZON = "Amazon";
    static constexpr const char* SAMSUNG = "Samsung";

    /// First thing at launch: the system's facts, the stage's size, and the store flavour's device, which must be
    /// given here when the flavour has one from the start (the desktop ones), since the name is read at once.
    static void init(const engine::SystemInfo& system, int stageWidth, int stageHeight,
                     std::optional<std::string> deviceOverride = std::nullopt);
    /// On every resize of the stage.
    static void resize(int width, int height);
    /// The flavour's device, in place of what was detected, from now on; the Google Play build sets it at boot.
    static void setDeviceOverride(std::optional<std::string> device);
    static const std::optional<std::string>& deviceOverride();

    static std::string deviceName();
    static bool onIOS();
    static bool onAndroid();
    static bool onAmazon();
    static bool onSamsung();
    static bool onBB10();
    static bool onSteam();
    static bool onDesktop();
    static bool isWindows();
    static bool isOSX();
    /// An Amazon TV box, by its build properties.
    static bool isTV();
    static bool isTablet();
    static bool isRetina();
    static bool isWidescreen();
    static bool isSquarescreen();
    static bool onNvidiaShield();

    /// The stage's longer and shorter side, whatever the orientation.
    static double stageWidth();
    static double stageHeight();
    static double aspectRatio();
    static int performanceProfile();
    /// The screen's vertical resolution in pixels (the screen, not the stage); 0 when the system does not say.
    static int screenHeight();
    /// The display's density; a nonsensical one is taken as a common desktop's.
    static double dpi();

    static double tabletScale();
    static double fontSize();
    static double screenScale();
    /// The side of a touch target, in pixels.
    static int hitSize();

    static std::string getAndroidMarketURL(const std::string& packageId);
    static std::string getITunesMarketURL(const std::string& appId);
    static std::string getAmazonMarketURL(const std::string& packageId);
};

}  // namespace hearth
