/*
 * Works out the device's name, screen measures and performance level, and answers questions about
 * them from one shared `State`. `init` fills the state in a fixed order, and `resize` later renews
 * only the stage's measures. The platform questions go through `deviceName`, where an override
 * wins over what `detect` read from the system string; the size questions combine that name with
 * the stage's width and the density. `RuntimeUtils::init` has to run first, because the build
 * properties are read through it.
 */
#include "hearth/device/DeviceUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/host/SystemInfo.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/device/RuntimeUtils.h"

namespace hearth {

namespace {
constexpr double FALLBACK_DPI = 96;  // a common desktop's, when the display says nothing usable
constexpr double SMALLEST_DPI = 40;
constexpr double LARGEST_DPI = 1200;
constexpr double SQUARE_ASPECT = 1.1;
constexpr double WIDE_ASPECT = 1.5;
constexpr double TABLET_INCHES = 5;         // a stage wider than this is a tablet's
constexpr double TABLET_BASE_INCHES = 4.2;  // the width at which a tablet's layout has scale 1
constexpr double RETINA_DESKTOP = 1600;     // pixels of a stage side, above which textures are high definition
constexpr double RETINA_MOBILE = 2000;
constexpr double HIT_INCHES = 0.35;
constexpr double SMALL_STAGE = 500;  // pixels: a small phone gets bigger targets
constexpr double SMALL_STAGE_HIT_FACTOR = 1.15;
constexpr double DESKTOP_HIT_SHARE = 0.05;  // of the stage width
constexpr double FONT_DPI_SHARE = 0.1;
constexpr double SCREEN_SCALE_DPI = 160;
constexpr double SCREEN_SCALE_WIDTH = 1024;
constexpr double ANDROID_LOW_WIDTH = 1280;  // pixels: narrower Android devices get the low level

constexpr const char* ANDROID_MARKET = "market://details?id=";
constexpr const char* ITUNES_MARKET = "https://apps.apple.com/us/app/id";
constexpr const char* AMAZON_MARKET = "https://www.amazon.com/gp/mas/dl/android?p=";
constexpr const char* PACKAGE_PREFIX = "";  // the game's Android package is its id as it stands

struct State {
    std::string os;
    std::string manufacturer;
    double dpi = FALLBACK_DPI;
    double stageWidth = 0;
    double stageHeight = 0;
    int screenHeight = 0;
    double aspectRatio = 1;
    bool isSquarescreen = false;
    bool onNvidiaShield = false;
    int performanceProfile = PerformanceProfile::HIGH;
    std::optional<std::string> detected;
    std::optional<std::string> deviceOverride;
};

State& state() {
    static State instance;
    return instance;
}

std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Gives only iPad, iPhone, PlayBook, BB10 or Android. Desktop, Steam, Amazon and Samsung can come
// only from the override, and a system that matches nothing counts as an iPad.
std::string detect() {
    const std::string os = lower(state().os);
    std::string name = DeviceUtils::IPAD;
    if (contains(os, "playbook")) {
        name = DeviceUtils::PLAYBOOK;
    } else if (contains(os, "blackberry")) {
        name = DeviceUtils::BB10;
    } else if (contains(os, "iphone")) {
        // A system string that holds both words is an iPad's, so "iphone" alone does not decide.
        name = contains(os, "ipad") ? DeviceUtils::IPAD : DeviceUtils::IPHONE;
    } else if (contains(lower(state().manufacturer), "android") || contains(os, "android")) {
        name = DeviceUtils::ANDROID;
    }
    engine::log("[DeviceUtils] Manufacturer: {}, system: {}", state().manufacturer, state().os);
    return name;
}

// Runs once, at the end of `init`; a later `resize` or `setDeviceOverride` leaves the level as it
// was. The model names are matched in lower case, and their comma ends the number, so "ipad1,"
// does not match "ipad11,".
int measurePerformance() {
    const std::string os = lower(state().os);
    int level = PerformanceProfile::HIGH;
    if (state().onNvidiaShield) {
        return level;
    }
    if (contains(os, "iphone3,") || contains(os, "iphone2,") || contains(os, "ipad1,")) {
        level = PerformanceProfile::LOW;
    } else if (contains(os, "ipad2,")) {
        // The width test applies only while the name is plain Android, so a device overridden as
        // Amazon or Samsung keeps the high level.
        level = PerformanceProfile::MEDIUM;
    } else if (DeviceUtils::onAndroid() && state().stageWidth < ANDROID_LOW_WIDTH) {
        level = PerformanceProfile::LOW;
    }
    engine::log("[DeviceUtils] Measure Performance: {}: {}", os, level);
    return level;
}

/// The first run of word characters after `key` in the build properties, or none.
std::optional<std::string> property(const std::string& props, const std::string& key) {
    // Escapes the dots of the key, so that they match only dots; other pattern characters in a key
    // would keep their special meaning. The value ends at the first character that is no letter,
    // digit or underscore: "AFT-B" would give "AFT".
    const std::regex pattern(std::regex_replace(key, std::regex(R"([.])"), R"(\.)") + R"((\w+))");
    std::smatch match;
    if (std::regex_search(props, match, pattern)) {
        return match[1].str();
    }
    return std::nullopt;
}

bool is(const char* name) {
    return DeviceUtils::deviceName() == name;
}
}  // namespace

void DeviceUtils::init(const engine::SystemInfo& system, int stageWidth, int stageHeight,
                       std::optional<std::string> deviceOverride) {
    State& device = state();
    // Starting from a fresh state also drops the cached `detected`, so the name is worked out
    // again from the new system string.
    device = State{};
    device.deviceOverride = std::move(deviceOverride);
    device.os = system.os;
    device.manufacturer = system.manufacturer;
    device.screenHeight = system.screenHeight;
    // A density outside 40 to 1200 would distort every size derived from inches, so 96 stands in
    // for it.
    device.dpi = std::isfinite(system.dpi) && system.dpi >= SMALLEST_DPI && system.dpi <= LARGEST_DPI ? system.dpi
                                                                                                      : FALLBACK_DPI;
    const auto props = RuntimeUtils::androidSystemProps();
    // Matches the start of the model's name, so longer names that begin with SHIELD count too.
    device.onNvidiaShield = props && contains(*props, "ro.product.model=SHIELD");
    resize(stageWidth, stageHeight);
    // Comes last because it needs the system string, the override, the Shield flag and the stage's
    // width set above.
    device.performanceProfile = measurePerformance();
}

void DeviceUtils::resize(int width, int height) {
    State& device = state();
    // The longer side is taken as the width, so turning the device changes nothing and the ratio
    // is at least 1. A stage of 768 by 1024 gives 1024 / 768 = 1.33, which is neither square
    // (below 1.1) nor wide (above 1.5).
    device.stageWidth = std::max(width, height);
    device.stageHeight = std::min(width, height);
    device.aspectRatio = device.stageHeight > 0 ? device.stageWidth / device.stageHeight : 1;
    device.isSquarescreen = device.aspectRatio < SQUARE_ASPECT;
}

// Passing none brings the detected name back.
void DeviceUtils::setDeviceOverride(std::optional<std::string> device) {
    state().deviceOverride = std::move(device);
}

const std::optional<std::string>& DeviceUtils::deviceOverride() {
    return state().deviceOverride;
}

std::string DeviceUtils::deviceName() {
    State& device = state();
    // Detection runs at the first question even when an override hides its result, and then not
    // again until the next `init`.
    if (!device.detected) {
        device.detected = detect();
    }
    return device.deviceOverride ? *device.deviceOverride : *device.detected;
}

bool DeviceUtils::onIOS() {
    return is(IPHONE) || is(IPAD);
}
bool DeviceUtils::onAndroid() {
    return is(ANDROID);
}
bool DeviceUtils::onAmazon() {
    return is(AMAZON);
}
bool DeviceUtils::onSamsung() {
    return is(SAMSUNG);
}
bool DeviceUtils::onBB10() {
    return is(BB10);
}
bool DeviceUtils::onSteam() {
    return is(STEAM);
}
bool DeviceUtils::onDesktop() {
    return is(DESKTOP) || is(STEAM);
}

// Reads the system string rather than the device name, so it still answers on a Desktop or Steam
// override.
bool DeviceUtils::isWindows() {
    return contains(lower(state().os), "windows");
}

bool DeviceUtils::isOSX() {
    return contains(state().os, "Mac");
}

bool DeviceUtils::isTV() {
    if (!onAmazon()) {
        return false;
    }
    const auto props = RuntimeUtils::androidSystemProps();
    if (!props) {
        return false;
    }
    const auto model = property(*props, "ro.product.model=");
    const auto manufacturer = property(*props, "ro.product.manufacturer=");
    return model && manufacturer && contains(*model, "AFT") && *manufacturer == "Amazon";
}

bool DeviceUtils::isTablet() {
    // The longer side in inches: 1280 pixels at 160 dpi are 8 inches, a tablet. PlayBook and iPad
    // count as tablets at any size.
    return state().stageWidth / state().dpi > TABLET_INCHES || is(PLAYBOOK) || is(IPAD);
}

bool DeviceUtils::isRetina() {
    const double limit = onDesktop() ? RETINA_DESKTOP : RETINA_MOBILE;
    return state().stageWidth > limit;
}

bool DeviceUtils::isWidescreen() {
    return state().aspectRatio > WIDE_ASPECT;
}

bool DeviceUtils::isSquarescreen() {
    return state().isSquarescreen;
}

bool DeviceUtils::onNvidiaShield() {
    return state().onNvidiaShield;
}

double DeviceUtils::stageWidth() {
    return state().stageWidth;
}

double DeviceUtils::stageHeight() {
    return state().stageHeight;
}

double DeviceUtils::aspectRatio() {
    return state().aspectRatio;
}

int DeviceUtils::performanceProfile() {
    return state().performanceProfile;
}

int DeviceUtils::screenHeight() {
    return state().screenHeight;
}

double DeviceUtils::dpi() {
    return state().dpi;
}

double DeviceUtils::tabletScale() {
    // A stage of 1260 pixels at 150 dpi is 8.4 inches wide, so its scale is 8.4 / 4.2 = 2, and
    // `fontSize` gives 150 * 0.1 * 2 = 30. Phones stay at 1.
    return isTablet() || onDesktop() ? state().stageWidth / state().dpi / TABLET_BASE_INCHES : 1;
}

double DeviceUtils::fontSize() {
    return state().dpi * FONT_DPI_SHARE * tabletScale();
}

double DeviceUtils::screenScale() {
    // The mean of a density factor and a width factor: 160 dpi and 2048 pixels give (1 + 2) / 2 =
    // 1.5.
    return (state().dpi / SCREEN_SCALE_DPI + state().stageWidth / SCREEN_SCALE_WIDTH) / 2;
}

int DeviceUtils::hitSize() {
    // Each step is made whole before the next one uses it, so merging the multiplications could
    // change the result. A phone with 200 dpi and a 480-pixel stage starts at 70 and then gets 70
    // * 1.15, about 80.5, made whole again.
    auto whole = [](double value) { return static_cast<double>(engine::toInt(value)); };
    double size = whole(state().dpi * HIT_INCHES);
    size = whole(size * tabletScale());
    if (state().stageWidth <= SMALL_STAGE) {
        size = whole(size * SMALL_STAGE_HIT_FACTOR);
    }
    if (onDesktop() || onSteam() || isTV()) {
        // Replaces the size from the density instead of scaling it: a 1280-pixel desktop stage
        // gives 64.
        size = whole(state().stageWidth * DESKTOP_HIT_SHARE);
    }
    return static_cast<int>(size);
}

std::string DeviceUtils::getAndroidMarketURL(const std::string& packageId) {
    return ANDROID_MARKET + std::string(PACKAGE_PREFIX) + packageId;
}

std::string DeviceUtils::getITunesMarketURL(const std::string& appId) {
    return ITUNES_MARKET + appId;
}

std::string DeviceUtils::getAmazonMarketURL(const std::string& packageId) {
    return AMAZON_MARKET + std::string(PACKAGE_PREFIX) + packageId;
}

}  // namespace hearth
