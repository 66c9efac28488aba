/*
 * Checks what the game concludes about its machine from the system description, screen size and
 * density: touch sizes, screen shape, device name and performance level. Each case goes through
 * boot, which sets the static state of RuntimeUtils and DeviceUtils afresh, so cases do not build
 * on one another. A device name passed to boot overrides detection, and without one the name is
 * worked out from the system and manufacturer.
 */
#include "hearth/device/DeviceUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/host/SystemInfo.h"
#include "hearth/device/PerformanceProfile.h"
#include "hearth/device/RuntimeUtils.h"

namespace hearth {
namespace {

engine::SystemInfo systemWith(std::string os, double dpi, std::map<std::string, std::string> properties = {}) {
    engine::SystemInfo system;
    system.os = std::move(os);
    system.dpi = dpi;
    system.buildProperties = std::move(properties);
    return system;
}

// Both halves must be given the same system, since the build properties and the screen are checked
// together. An omitted device means that the name is detected.
void boot(const engine::SystemInfo& system, int width, int height, std::optional<std::string> device = {}) {
    RuntimeUtils::init(system, "game", "1.0");
    DeviceUtils::init(system, width, height, std::move(device));
}

TEST(DeviceUtils, SizesFollowTheScreen) {
    struct Case {
        const char* what;
        int width, height;
        double dpi;
        std::optional<std::string> device;
        int hitSize;
        bool tablet, wide, square;
    };
    // The shapes bracket the limits: 1136 x 640 is 1.78 to 1 and wide, 480 x 320 is 1.5 and not.
    // 1024 x 1000 is 1.02 and square, 1024 x 768 is 1.33 and not. In size, the 1024 x 768 screen
    // at 132 dpi measures 9.7 inches across and is a tablet, the small phone 3.6 inches and is
    // none. Both desktop flavours count as tablets.
    const std::vector<Case> cases = {
        {"phone", 1136, 640, 326, {}, 114, false, true, false},
        {"tablet", 1024, 768, 132, DeviceUtils::ANDROID, 84, true, false, false},
        {"small phone", 480, 320, 160, DeviceUtils::ANDROID, 64, false, false, false},
        {"desktop", 1920, 1080, 300, DeviceUtils::DESKTOP, 96, true, true, false},
        {"steam", 1280, 720, 96, DeviceUtils::STEAM, 64, true, true, false},
        {"turned square", 1000, 1024, 160, DeviceUtils::ANDROID, 85, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boot(systemWith("iPhone OS 7.0 iPhone6,1", c.dpi), c.width, c.height, c.device);
        EXPECT_EQ(DeviceUtils::hitSize(), c.hitSize);
        EXPECT_EQ(DeviceUtils::isTablet(), c.tablet);
        EXPECT_EQ(DeviceUtils::isWidescreen(), c.wide);
        EXPECT_EQ(DeviceUtils::isSquarescreen(), c.square);
    }
    // Given upright, the screen is turned: the longer side, 1024, becomes the stage width.
    boot(systemWith("", 132), 768, 1024, DeviceUtils::ANDROID);
    EXPECT_EQ(DeviceUtils::stageWidth(), 1024);
    EXPECT_NEAR(DeviceUtils::tabletScale(), 1.847, 0.001);
}

TEST(DeviceUtils, TheNameIsDetectedOnceAndAnOverrideWinsAtEveryRead) {
    struct Case {
        const char* os;
        const char* manufacturer;
        const char* device;
    };
    // The name can come from the system text or from the manufacturer, as with "Linux 3.4", which
    // is Android only through the latter. A system that matches nothing, such as the last one,
    // ends up as an iPad.
    for (const Case& c : {Case{"iPhone OS 7.0 iPhone6,1", "Apple", "iPhone"}, Case{"iPhone OS iPad4,1", "", "iPad"},
                          Case{"Linux 3.4", "Android Linux", "Android"}, Case{"BlackBerry 10", "RIM", "BB10"},
                          Case{"PlayBook OS", "RIM", "PlayBook"}, Case{"Linux 6.1", "Dell", "iPad"}}) {
        SCOPED_TRACE(c.os);
        auto system = systemWith(c.os, 160);
        system.manufacturer = c.manufacturer;
        boot(system, 1280, 720);
        EXPECT_EQ(DeviceUtils::deviceName(), c.device);
    }
    // Detected and cached, then overridden, then back to what was cached.
    boot(systemWith("Linux 6.1", 96), 1280, 720);
    // Desktop Linux counts as iOS here because an unknown system is taken for an iPad. The desktop
    // flavours therefore depend on their override.
    EXPECT_TRUE(DeviceUtils::onIOS());
    DeviceUtils::setDeviceOverride(DeviceUtils::STEAM);
    EXPECT_TRUE(DeviceUtils::onSteam());
    // Steam is a kind of desktop, so code that asks for the desktop also gets it on Steam.
    EXPECT_TRUE(DeviceUtils::onDesktop());
    DeviceUtils::setDeviceOverride(std::nullopt);
    EXPECT_EQ(DeviceUtils::deviceName(), DeviceUtils::IPAD);
    // The desktop flavour's override is there before the first read.
    boot(systemWith("Linux 6.1", 96), 1280, 720, DeviceUtils::DESKTOP);
    EXPECT_TRUE(DeviceUtils::onDesktop());
    EXPECT_FALSE(DeviceUtils::onIOS());
}

TEST(DeviceUtils, HighDefinitionStartsAbove1600PixelsOnDesktopAnd2000Elsewhere) {
    struct Case {
        int width;
        std::optional<std::string> device;
        bool retina;
    };
    // Both limits are exclusive: 1600 and 2000 are still ordinary, and one pixel more is high
    // definition.
    for (const Case& c : {Case{1600, DeviceUtils::DESKTOP, false}, Case{1601, DeviceUtils::DESKTOP, true},
                          Case{2000, DeviceUtils::ANDROID, false}, Case{2001, DeviceUtils::ANDROID, true}}) {
        SCOPED_TRACE(c.width);
        boot(systemWith("", 96), c.width, 900, c.device);
        EXPECT_EQ(DeviceUtils::isRetina(), c.retina);
    }
}

TEST(DeviceUtils, AnUnusableDensityFallsBackToADesktopsOwn) {
    // NaN compares false with everything, so it needs a check that it cannot slip through. The
    // huge value shows that there is an upper bound as well.
    for (double dpi : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), 1e9}) {
        boot(systemWith("", dpi), 1920, 1080, DeviceUtils::DESKTOP);
        EXPECT_EQ(DeviceUtils::dpi(), 96) << dpi;
        EXPECT_GT(DeviceUtils::fontSize(), 0);
    }
}

TEST(DeviceUtils, BuildPropertiesTellShieldsAndAmazonTvs) {
    boot(systemWith("Android 5", 320, {{"ro.product.model", "SHIELD Android TV"}}), 1920, 1080, DeviceUtils::ANDROID);
    EXPECT_TRUE(DeviceUtils::onNvidiaShield());
    EXPECT_EQ(DeviceUtils::performanceProfile(), PerformanceProfile::HIGH);

    // A television needs both the Amazon device name and these properties. The same properties
    // under the Android name do not count, and the manufacturer must match as a whole, so
    // "Amazonia" fails.
    const std::map<std::string, std::string> tv = {{"ro.product.model", "AFTB"}, {"ro.product.manufacturer", "Amazon"}};
    boot(systemWith("Android 4", 320, tv), 1920, 1080, DeviceUtils::AMAZON);
    EXPECT_TRUE(DeviceUtils::isTV());
    EXPECT_EQ(DeviceUtils::hitSize(), 96);
    boot(systemWith("Android 4", 320, tv), 1920, 1080, DeviceUtils::ANDROID);
    EXPECT_FALSE(DeviceUtils::isTV());
    boot(systemWith("Android 4", 320, {{"ro.product.model", "AFTB"}, {"ro.product.manufacturer", "Amazonia"}}), 1920,
         1080, DeviceUtils::AMAZON);
    EXPECT_FALSE(DeviceUtils::isTV());
}

TEST(DeviceUtils, OldDevicesAndNarrowAndroidsDrawLess) {
    struct Case {
        const char* os;
        const char* manufacturer;
        int width;
        int level;
    };
    // Width decides for Android: 1024 is low and 1280 high. For Apple devices the model matters,
    // as the iPad of the same 1024 pixels gets the medium level.
    for (const Case& c : {Case{"iPhone OS iPhone3,1", "Apple", 960, PerformanceProfile::LOW},
                          Case{"iPhone OS iPad2,5", "Apple", 1024, PerformanceProfile::MEDIUM},
                          Case{"Linux", "Android", 1024, PerformanceProfile::LOW},
                          Case{"Linux", "Android", 1280, PerformanceProfile::HIGH},
                          Case{"iPhone OS iPhone6,1", "Apple", 1136, PerformanceProfile::HIGH}}) {
        SCOPED_TRACE(c.os);
        auto system = systemWith(c.os, 160);
        system.manufacturer = c.manufacturer;
        boot(system, c.width, 600);
        EXPECT_EQ(DeviceUtils::performanceProfile(), c.level);
    }
}

TEST(DeviceUtils, StoreLinks) {
    EXPECT_EQ(DeviceUtils::getAndroidMarketURL("com.example.game"), "market://details?id=com.example.game");
    // Only the end of the address is compared, the part that carries the id.
    EXPECT_TRUE(DeviceUtils::getITunesMarketURL("123").ends_with("/us/app/id123"));
    EXPECT_TRUE(DeviceUtils::getAmazonMarketURL("com.example.game").ends_with("/gp/mas/dl/android?p=com.example.game"));
}

}  // namespace
}  // namespace hearth
