/*
 * Takes the game from launch to a running display through a chain of timers, tweens and callbacks
 * that share one static state. The chain waits for the stage size to settle, shows the splash,
 * asks for the GPU profile and starts the display. Splash and display finish in either order, and
 * the completed signal goes out once both are done. Timers are registered under an owner made anew
 * for each boot, by which a late probe answer is also recognised as stale.
 */
#include "app/Bootstrapper.h"
#include "app/StatsDisplay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>

#include "app/Config.h"
#include "app/GameApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/model/GameModel.h"
#include "hearth/debug/Logger.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/RuntimeUtils.h"
#include "hearth/views/DialogManager.h"
#include "hearth/views/ViewManager.h"

namespace app {

namespace {

using namespace std::chrono_literals;

constexpr engine::Ms SIZE_POLL = 30ms;
constexpr engine::Ms SIZE_SETTLED = 500ms;  // the size counts as settled this long after the start at the latest
constexpr int SETTLED_RESIZES = 2;
constexpr engine::Ms IMMERSIVE_POLL = 2000ms;
constexpr engine::Ms ROTATION_POLL = 1000ms;
constexpr engine::Ms PUBLISHER_FADE_IN = 1000ms;
constexpr engine::Ms PUBLISHER_FADE_OUT = 500ms;
// The fade-in takes the first 1000 ms of this, so the logo stands at full strength for another
// 1000 ms.
constexpr engine::Ms PUBLISHER_HOLD = 2000ms;  // from the start of the fade-in to the start of the fade-out
constexpr engine::Ms BACKDROP_FADE = 500ms;
constexpr engine::Ms PROBE_TO_START = 200ms;
constexpr engine::Ms SPLASH_TO_COMPLETED = 500ms;
constexpr engine::Ms SPLASH_FADE = 400ms;
constexpr double PUBLISHER_WIDTH = 0.5;  // of the stage's width
constexpr double PUBLISHER_TOP = 0.5;    // of the stage's height, less
constexpr double PUBLISHER_RISE = 0.7;   // of the logo's height
constexpr double MAKER_SIZE = 0.7;       // of the stage's shorter side, for the logo's bounds
constexpr std::uint32_t LOG_COLOR = 0xFFFFFF;
constexpr int LOG_SIZE = 12;        // the on-screen log's letters, in pixels
constexpr int LOG_SIZE_LARGE = 22;  // on a stage whose longer side is over LOG_LARGE_STAGE pixels
constexpr double LOG_LARGE_STAGE = 1500;
// Tablets that come up rotated the wrong way round until told their orientation.
constexpr std::array<const char*, 5> ROTATED_MODELS = {"KFAPWA", "KFAPWI", "KFTHWA", "KFTHWI", "KFSOWI"};

// Everything one boot remembers. It is replaced as a whole by start and clear, so a new field
// needs only a default value to be reset with the rest.
struct State {
    Bootstrapper::Options options;
    std::shared_ptr<engine::Object> owner;
    engine::Ms startTime{0};
    int resizes = 0;
    // True from the start until the size counts as settled; resizes are counted only in that time.
    bool sizing = false;
    engine::TimerId sizePoll = 0;
    std::shared_ptr<SplashLogo> splash;
    std::shared_ptr<engine::Quad> backdrop;
    // Set when the probe is asked for, not when it answers, so that the end of the splash does not
    // ask again.
    bool gpuProbed = false;
    bool started = false;
    std::string profile;
    bool splashDone = false;
    bool completed = false;
    // Set when the publisher's logo has faded before the display started; startGpu then brings up
    // the backdrop in its place.
    bool waitingForBackdrop = false;
    // The device's orientation at the last check of the rotation fix; none before the first.
    std::optional<std::string> orientation;
    std::shared_ptr<StatsDisplay> stats;
};

State& state() {
    static State instance;
    return instance;
}

/// Whole milliseconds since the start of the current measurement.
long long elapsed() {
    // startGpu sets the start time anew, so later figures count from there and not from the
    // launch.
    return engine::toInt((engine::clock().now() - state().startTime).count());
}

engine::Stage& stage() {
    return state().options.app->stage();
}

/// The classic layer, over the display's screens.
engine::Sprite& classic() {
    return stage().overlayRoot();
}

double floorHalf(double value) {
    return static_cast<double>(engine::toInt(value / 2));
}

void centre(engine::DisplayObject& clip, double width, double height) {
    clip.setPosition(floorHalf(stage().stageWidth() - width), floorHalf(stage().stageHeight() - height));
}

}  // namespace

// Resets the state and sets the chain going. The options must be stored first, because stage() and
// classic() reach the app through them.
void Bootstrapper::start(Options options) {
    State& s = state();
    s = State{};
    s.options = std::move(options);
    s.owner = engine::make<engine::Object>();
    s.sizing = true;
    engine::log("onNvidiaShield: {}", hearth::DeviceUtils::onNvidiaShield() ? "true" : "false");
    if (hearth::DeviceUtils::onNvidiaShield()) {
        // Changed before the host is given the rate; the maker's logo plays at the same rate
        // later.
        Config::FPS = Config::SHIELD_FPS;
    }
    s.options.host->setFrameRate(Config::FPS);
    if (s.options.settings.onGooglePlay()) {
        // Set before onAndroid is asked below, so that the answer can take it into account.
        hearth::DeviceUtils::setDeviceOverride(hearth::DeviceUtils::ANDROID);
    }
    if (hearth::DeviceUtils::onAndroid()) {
        // Repeated, because Android can bring its system bars back while the app runs.
        engine::every(s.owner.get(), IMMERSIVE_POLL, [] { hearth::RuntimeUtils::setFullscreen(true); });
    }
    s.startTime = engine::clock().now();
    s.sizePoll = engine::every(s.owner.get(), SIZE_POLL, &Bootstrapper::checkSize);
    hearth::Logger::enabled = s.options.settings.showLog;
    hearth::Logger::fontFile = s.options.settings.logFont;
    hearth::Logger::init(stage(), classic(), LOG_COLOR,
                         hearth::DeviceUtils::stageWidth() > LOG_LARGE_STAGE ? LOG_SIZE_LARGE : LOG_SIZE);
    startRotationFix();
    engine::log("Booting App @: {}", elapsed());
}

// Does nothing unless the manufacturer contains "android" in any case and the model is one of the
// listed tablets.
void Bootstrapper::startRotationFix() {
    State& s = state();
    std::string manufacturer = s.options.host->system().manufacturer;
    std::transform(manufacturer.begin(), manufacturer.end(), manufacturer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (manufacturer.find("android") == std::string::npos) {
        return;
    }
    const auto props = hearth::RuntimeUtils::androidSystemProps();
    std::smatch match;
    // Captures the word after the equals sign: "ro.product.model=KFTHWI" gives "KFTHWI". The match
    // points into the text of props, which must therefore outlive it.
    if (!props || !std::regex_search(*props, match, std::regex(R"(ro\.product\.model=(\w+))"))) {
        return;
    }
    const std::string model = match[1].str();
    if (std::find(ROTATED_MODELS.begin(), ROTATED_MODELS.end(), model) == ROTATED_MODELS.end()) {
        return;
    }
    // These tablets do not turn the stage with the device: each new landscape turn is passed on by hand.
    engine::every(s.owner.get(), ROTATION_POLL, [] {
        State& boot = state();
        if (!boot.options.deviceOrientation) {
            return;
        }
        const std::string now = boot.options.deviceOrientation();
        // Before the first check there is no stored orientation, which differs from any reading,
        // so a tablet that starts in landscape is handled too.
        if (now != boot.orientation && (now == ROTATED_LEFT || now == ROTATED_RIGHT) &&
            boot.options.setStageOrientation) {
            boot.options.setStageOrientation(now);
        }
        // Upright readings are stored as well, so a turn from left to upright and back to left is
        // passed on again.
        boot.orientation = now;
    });
}

void Bootstrapper::onResize() {
    if (state().sizing) {
        ++state().resizes;
    }
    // The display figures keep to the bottom-left corner of every size of the window.
    if (state().stats) {
        state().stats->setPosition(0, stage().stageHeight() - state().stats->height());
    }
}

// Goes on after two resizes, or at the first poll later than 500 ms. With no resize and punctual
// polls of 30 ms, the one at 480 ms still waits and the one at 510 ms goes on.
void Bootstrapper::checkSize() {
    State& s = state();
    if (s.resizes < SETTLED_RESIZES && elapsed() <= SIZE_SETTLED.count()) {
        return;
    }
    // Without this the poll would come round again and start a second splash.
    engine::cancel(s.sizePoll);
    s.sizing = false;
    engine::log("Starting App @: {}", elapsed());
    goOn();
}

// Only iOS without fast boot begins with the publisher's logo; otherwise the maker's logo comes
// first, and the GPU is probed when it ends.
void Bootstrapper::goOn() {
    hearth::DialogManager::init(classic());
    engine::log("Sizing Completed @ {}", elapsed());
    if (hearth::DeviceUtils::onIOS() && !state().options.settings.fastBoot) {
        showPublisherLogo();
    } else {
        showMakerLogo();
    }
}

void Bootstrapper::showPublisherLogo() {
    State& s = state();
    auto logo = SplashLogo::publisher(s.options.publisherLogo);
    s.splash = logo;
    classic().addChild(logo);
    // Half the stage's width whatever the picture's size: on a stage 1000 wide, a logo 250 wide is
    // scaled by 2. The width and height below are measured after this, as the position needs the
    // scaled size.
    logo->setScale(PUBLISHER_WIDTH * stage().stageWidth() / logo->bounds().quadWidth());
    const double width = logo->bounds().quadWidth() * logo->scaleX();
    const double height = logo->bounds().quadHeight() * logo->scaleY();
    // On a stage 1000 high, a logo 200 high has its top at 500 - 140 = 360, a little above the
    // middle.
    logo->setPosition(floorHalf(stage().stageWidth() - width),
                      PUBLISHER_TOP * stage().stageHeight() - PUBLISHER_RISE * height);
    logo->setAlpha(0);
    engine::TweenOptions fadeIn;
    // The probe starts while the logo is held on screen, which hides part of the wait.
    fadeIn.onComplete = &Bootstrapper::initGpu;
    engine::tweens().to(logo.get(), PUBLISHER_FADE_IN, {{engine::alphaOf(*logo), 1}}, fadeIn);
    // The fade-out starts while the fade-in runs: a tween of its own, on a timer, so that it does not take over.
    engine::after(s.owner.get(), PUBLISHER_HOLD, [logo] {
        engine::TweenOptions fadeOut;
        fadeOut.onComplete = [logo] {
            logo->removeFromParent();
            // A slow GPU probe holds the rest of the splash back until the display runs.
            if (state().started) {
                showBackdrop();
            } else {
                state().waitingForBackdrop = true;
            }
        };
        engine::tweens().to(logo.get(), PUBLISHER_FADE_OUT, {{engine::alphaOf(*logo), 0}}, fadeOut);
    });
}

// Fades the background colour in on the main root, below the classic layer, so that the maker's
// logo which follows appears on top of it.
void Bootstrapper::showBackdrop() {
    State& s = state();
    s.waitingForBackdrop = false;
    s.backdrop = std::make_shared<engine::Quad>(stage().stageWidth(), stage().stageHeight(), Config::BG_COLOR);
    s.backdrop->setAlpha(0);
    stage().mainRoot().addChild(s.backdrop);
    engine::TweenOptions fade;
    fade.onComplete = &Bootstrapper::showMakerLogo;
    engine::tweens().to(s.backdrop.get(), BACKDROP_FADE, {{engine::alphaOf(*s.backdrop), 1}}, fade);
}

void Bootstrapper::showMakerLogo() {
    State& s = state();
    auto logo = SplashLogo::maker(s.options.makerLogo);
    s.splash = logo;
    classic().addChild(logo);
    const engine::Quad& bounds = logo->bounds();
    const bool landscape = stage().stageWidth() > stage().stageHeight();
    // Fits the shorter side: on a 1280 x 720 stage, a logo 360 high is scaled by 0.7 * 720 / 360 =
    // 1.4. A square stage goes by its width.
    logo->setScale(landscape ? MAKER_SIZE * stage().stageHeight() / bounds.quadHeight()
                             : MAKER_SIZE * stage().stageWidth() / bounds.quadWidth());
    centre(*logo, bounds.quadWidth() * logo->scaleX(), bounds.quadHeight() * logo->scaleY());
    // Connected before the logo plays, so that its end cannot be missed.
    logo->splashComplete.addOnce(s.owner.get(), &Bootstrapper::onSplashComplete);
    logo->play(Config::FPS);
}

void Bootstrapper::onSplashComplete() {
    State& s = state();
    // True when no publisher's logo was shown, as that path has asked for the probe already.
    if (!s.gpuProbed) {
        initGpu();
    }
    engine::after(s.owner.get(), SPLASH_TO_COMPLETED, [] {
        state().splashDone = true;
        tryComplete();
    });
}

// A missing probe and one that throws both lead to the baseline profile, so neither stops the
// boot.
void Bootstrapper::initGpu() {
    State& s = state();
    s.gpuProbed = true;
    try {
        if (!s.options.probeExtendedProfile) {
            onProbed(false);
            return;
        }
        // The answer may come after the boot was cleared; a new boot has a new owner.
        std::weak_ptr<engine::Object> owner = s.owner;
        s.options.probeExtendedProfile([owner](bool extended) {
            // Both tests are needed: after clear the expired owner and the state's owner are both
            // null and would compare equal.
            if (!owner.expired() && owner.lock() == state().owner) {
                onProbed(extended);
            }
        });
    } catch (const std::exception& error) {
        engine::log("[Bootstrapper] The GPU refused its profile: {}", error.what());
        onProbed(false);
    }
}

void Bootstrapper::onProbed(bool extended) {
    engine::after(state().owner.get(), PROBE_TO_START,
                  [extended] { startGpu(extended ? EXTENDED_PROFILE : BASELINE_PROFILE); });
}

// Loads the saves, marks the display as started and sets the app running, then picks up whatever
// waited for it: the backdrop and the completion.
void Bootstrapper::startGpu(const std::string& profile) {
    State& s = state();
    s.startTime = engine::clock().now();
    // The saves come first because they hold the window size used just below.
    game::GameModel::loadSaves(false);
    if (hearth::DeviceUtils::onDesktop() && game::GameModel::gameSaves) {
        hearth::ViewManager::sizeDesktopWindow(game::GameModel::gameSaves->currentWindowSize);
        if (s.splash && s.splash->parent() != nullptr) {
            const engine::Quad& bounds = s.splash->bounds();
            // The stage may have a new size now, so a logo still on show is centred again; its
            // scale stays as it was.
            centre(*s.splash, bounds.quadWidth() * s.splash->scaleX(), bounds.quadHeight() * s.splash->scaleY());
        }
    }
    s.profile = profile;
    engine::log("[Bootstrapper] The display starts with the {} profile", profile);
    s.started = true;
    if (s.options.rootCreated) {
        s.options.rootCreated();
    }
    s.options.app->setRunning(true);
    if (s.options.settings.showStats) {
        GameApp* app = s.options.app;
        s.stats = engine::make<StatsDisplay>(s.options.settings.logFont, [app] { return app->drawCalls(); });
        stage().overlayRoot().addChild(s.stats);
        s.stats->setPosition(0, stage().stageHeight() - s.stats->height());
    }
    if (s.waitingForBackdrop) {
        showBackdrop();
    }
    tryComplete();
}

// Called when the splash ends and when the display starts; the later of the two passes the test.
// The flag is set before the signal goes out, so a listener that leads back here cannot send it
// twice.
void Bootstrapper::tryComplete() {
    State& s = state();
    if (s.completed || !s.splashDone || !s.started) {
        return;
    }
    s.completed = true;
    completed.dispatch();
}

void Bootstrapper::hideSplash() {
    State& s = state();
    auto logo = s.splash;
    auto backdrop = s.backdrop;
    engine::TweenOptions fade;
    fade.ease = engine::Ease::QuadOut;
    // Holds its own references to both objects, so the ones that were faded are the ones removed,
    // even if the state changes meanwhile.
    fade.onComplete = [logo, backdrop] {
        if (logo) {
            logo->removeFromParent();
        }
        if (backdrop) {
            backdrop->removeFromParent();
        }
        state().splash.reset();
        state().backdrop.reset();
    };
    std::vector<std::pair<engine::Property, double>> ends;
    if (logo) {
        ends.emplace_back(engine::alphaOf(*logo), 0);
    }
    if (backdrop) {
        ends.emplace_back(engine::alphaOf(*backdrop), 0);
    }
    engine::tweens().to(s.owner.get(), SPLASH_FADE, std::move(ends), fade);
}

bool Bootstrapper::engineStarted() {
    return state().started;
}

// Empty until startGpu has run.
const std::string& Bootstrapper::profile() {
    return state().profile;
}

// The state keeps ownership. The result is null before the first logo and again once hideSplash
// has finished its fade.
SplashLogo* Bootstrapper::splash() {
    return state().splash.get();
}

// Ends the boot at whatever stage it is; the checks let it run when nothing was started. The owner
// is destroyed and the figures are taken off the stage before the state is replaced, since the
// handles to them are lost with it.
void Bootstrapper::clear() {
    if (state().owner) {
        state().owner->destroy();
    }
    if (state().stats) {
        state().stats->removeFromParent();
    }
    state() = State{};
    // The signal is not part of the state, so its listeners have to be dropped separately.
    completed.removeAll();
}

}  // namespace app
