#pragma once
/// The boot: it takes the game from a bare window to a running display with the splash on screen. It waits for the
/// window's size to settle, plays the splash (on iOS the publisher's logo first), probes the GPU for its best
/// profile, starts the display and then says `completed`, after which the start-up runs. The splash stays until the
/// start-up hides it. It also keeps the error log of everything that nothing caught.

#include <functional>
#include <memory>
#include <string>

#include "app/BuildSettings.h"
#include "app/SplashLogo.h"
#include "engine/core/Signal.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/host/Host.h"

namespace app {

class GameApp;

class Bootstrapper {
public:
    Bootstrapper() = delete;

    /// The GPU profiles, best first.
    static constexpr const char* EXTENDED_PROFILE = "baselineExtended";
    static constexpr const char* BASELINE_PROFILE = "baseline";
    /// The two landscape orientations of a device, turned to its left or its right.
    static constexpr const char* ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* ROTATED_RIGHT = "rotatedRight";

    struct Options {
        engine::Host* host = nullptr;
        GameApp* app = nullptr;
        BuildSettings settings;
        /// Asks the GPU for the extended profile and calls `answer`, at once or later; false, or a throw, falls
        /// back to the baseline.
        std::function<void(std::function<void(bool supported)> answer)> probeExtendedProfile;
        /// The splash art; null pictures leave each logo its extent and timeline.
        std::shared_ptr<engine::Texture> publisherLogo;
        std::shared_ptr<spriter::SpriterClip> makerLogo;
        /// The engine's root exists: the entry publishes it.
        std::function<void()> rootCreated;
        /// How the device is held now (one of the orientations below), and turning the stage to one; a system
        /// that reports no turn of the device leaves them empty.
        std::function<std::string()> deviceOrientation;
        std::function<void(const std::string& orientation)> setStageOrientation;
    };

    static void start(Options options);
    /// Once the display runs and the maker's logo has played through and 500 ms have passed.
    static inline engine::Signal<> completed;
    /// Fades the splash out.
    static void hideSplash();

    /// The window's stage changed size.
    static void onResize();
    /// Whether the display has been started.
    static bool engineStarted();
    /// The profile it runs with; empty before.
    static const std::string& profile();
    static SplashLogo* splash();

    /// Forgets the boot, for a new one in the same process.
    static void clear();

private:
    static void checkSize();
    static void goOn();
    static void showPublisherLogo();
    static void showBackdrop();
    static void showMakerLogo();
    static void onSplashComplete();
    static void initGpu();
    static void onProbed(bool extended);
    static void startGpu(const std::string& profile);
    static void tryComplete();
    static void startRotationFix();
};

}  // namespace app
