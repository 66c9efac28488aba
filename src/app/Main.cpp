#include "app/Main.h"

#include "app/Bootstrapper.h"
#include "app/Config.h"
#include "app/ErrorLog.h"
#include "app/GameApp.h"
#include "app/MouseCursors.h"
#include "app/Startup.h"
#include "engine/core/Log.h"
#include "engine/core/Timers.h"
#include "engine/host/Fatal.h"
#include "game/controls/GameInputs.h"
#include "game/core/Sounds.h"
#include "game/debug/Debugger.h"
#include "game/effects/Particles.h"
#include "game/model/GameModel.h"
#include "game/services/Analytics.h"
#include "game/services/Steamworks.h"
#include "game/services/TestFlight.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/RuntimeUtils.h"
#include "hearth/input/KeyManager.h"
#include "hearth/textures/Textures.h"
#include "hearth/views/DialogManager.h"
#include "hearth/views/ViewManager.h"
#include "screens/match/MatchScreen.h"

namespace app {

namespace {

using namespace std::chrono_literals;

constexpr engine::Ms INIT_DELAY = 1ms;  // so that the entry's construction returns first
constexpr double BLURRED_FPS = 1;
constexpr double STEAM_BLURRED_FPS = 24;  // the store's overlay draws over a game that still runs
constexpr std::uint32_t IOS_BG_COLOR = 0x000000;
// The splash and the pause overlay show before any atlas loads: loose pictures of the application folder.
constexpr const char* PUBLISHER_LOGO_FILE = "assets/splash/publisherLogo.png";
constexpr const char* PAUSE_LOGO_FILE = "assets/splash/pauseLogo.png";

}  // namespace

void Main::init() {
    _instance = this;
    engine::Host& host = *_options.host;
    GameApp& app = *_options.app;
    const engine::SystemInfo& system = host.system();
    if (!_options.fail) {
        _options.fail = [](const std::string& message) { engine::fatal("Riffwarden", message); };
    }

    hearth::RuntimeUtils::init(system, APP_ID, RIFFWARDEN_VERSION);
    hearth::RuntimeUtils::setHost([&host] { host.requestQuit(); },
                                  [&host](bool fullscreen) { host.window().setFullscreen(fullscreen); });
    hearth::DeviceUtils::init(system, engine::toInt32(app.stage().stageWidth()),
                              engine::toInt32(app.stage().stageHeight()), _options.settings.deviceOverride());
    publishDevice();
    app.stage().setColor(hearth::DeviceUtils::onIOS() ? IOS_BG_COLOR : Config::BG_COLOR);
    _stage = &app.stage();

    game::GameInputs::initKeyActions(host.keyboard(), &host.pads(), hearth::ControllerSystem::of(system));
    hearth::KeyManager::init(host.keyboard());
    hearth::ViewManager::setWindow({
        .setFullscreen = [&host](bool fullscreen) { host.window().setFullscreen(fullscreen); },
        .setSize = [&host](int width, int height) { host.window().setSize(width, height); },
        .screenHeight = [&host] { return host.system().screenHeight; },
        .fitStage = [&host] { host.pumpEvents(); },
    });
    MouseCursors::showIcon(host.window(), system.applicationFolder);

    app.onError = [this](std::string_view where, const std::exception& error) { onError(where, error); };
    app.onResize = [&app] {
        Bootstrapper::onResize();
        // Layouts read the stage's sides from the device facts: they follow every new size of the window.
        hearth::DeviceUtils::resize(engine::toInt32(app.stage().stageWidth()),
                                    engine::toInt32(app.stage().stageHeight()));
        hearth::DialogManager::stageResized();
    };
    // The sounds and analytics follow the window's own focus; the store's overlay reaches only the handlers here.
    app.onFocus = [this](bool focused) {
        game::Sounds::setActive(focused);
        if (focused) {
            onActivate();
        } else {
            game::Analytics::deactivated();
            onDeactivate();
        }
    };
    host.setBlurredFrameRate(_options.settings.onSteam() ? STEAM_BLURRED_FPS : BLURRED_FPS);
    engine::after(this, INIT_DELAY, [this] { start(); });
}

void Main::destroy() {
    if (_instance == this) {
        _instance = nullptr;
        _stage = nullptr;
        _gpuRoot = nullptr;
        _gpuStage = nullptr;
    }
    // A match still running is left as its Quit leaves it, so that its gold is banked.
    screens::MatchScreen::closeRunningMatch();
    game::Steamworks::exit();
    game::Steamworks::reset();
    // What the boot and the start-up hold goes with the run, while the display can still let go of it.
    Startup::clear();
    Bootstrapper::clear();
    game::Debugger::reset();
    _options.pieces = {};
    hearth::Textures::destroy();
    game::Particles::destroy();
    // The shared binder listens to this host's keyboard and pads, which go with the run.
    if (const auto& binder = game::GameInputs::keyBinder()) {
        binder->destroy();
    }
    if (_options.app != nullptr) {
        _options.app->onError = nullptr;
        _options.app->onFocus = nullptr;
        _options.app->onResize = nullptr;
    }
    Object::destroy();
}

std::shared_ptr<engine::Texture> Main::picture(const char* file) const {
    const auto bitmap = MouseCursors::picture(_options.host->system().applicationFolder / file);
    return bitmap ? engine::Texture::fromBitmap(*bitmap) : nullptr;
}

void Main::publishDevice() {
    game::ModelDevice& device = game::GameModel::device;
    device.deviceName = hearth::DeviceUtils::deviceName();
    device.onDesktop = hearth::DeviceUtils::onDesktop();
    device.onSteam = hearth::DeviceUtils::onSteam();
    device.onIOS = hearth::DeviceUtils::onIOS();
    device.onAndroid = _options.settings.onGooglePlay();
    device.onAmazon = hearth::DeviceUtils::onAmazon();
    device.onSamsung = hearth::DeviceUtils::onSamsung();
    device.isTablet = hearth::DeviceUtils::isTablet();
    device.appVersion = hearth::RuntimeUtils::appVersion();
    device.appId = hearth::RuntimeUtils::appId();
}

void Main::start() {
    Bootstrapper::completed.addOnce(this, &Main::onBooted);
    Bootstrapper::Options boot;
    boot.host = _options.host;
    boot.app = _options.app;
    boot.settings = _options.settings;
    // The window's context is made with the profile the display needs, or the window does not open at all.
    boot.probeExtendedProfile = [](const std::function<void(bool)>& answer) { answer(true); };
    boot.publisherLogo = picture(PUBLISHER_LOGO_FILE);
    boot.makerLogo = SplashLogo::loadMakerClip(_options.host->system().applicationFolder);
    boot.rootCreated = [this] {
        _gpuRoot = &_options.app->stage().mainRoot();
        _gpuStage = &_options.app->stage();
        contextCreated();
    };
    Bootstrapper::start(std::move(boot));
    _pauseOverlay = engine::make<PauseOverlay>(picture(PAUSE_LOGO_FILE));
}

void Main::onBooted() {
    Startup::Options startup;
    startup.host = _options.host;
    startup.app = _options.app;
    startup.settings = _options.settings;
    startup.pieces = _options.pieces;
    startup.fail = _options.fail;
    Startup::start(std::move(startup));
    if (_options.settings.onSteam()) {
        Startup::completed.addOnce(this, [this] {
            if (!game::Steamworks::started()) {
                return;
            }
            game::Steamworks::overlayOpened().add(this, &Main::onOverlayOpened);
            game::Steamworks::overlayClosed().add(this, &Main::onActivate);
        });
    }
}

void Main::onDeactivate() {
    deactivate(true);
}

void Main::onOverlayOpened() {
    deactivate(false);
}

void Main::deactivate(bool tellTheScreen) {
    engine::log("[DEACTIVATE]");
    if (_options.pieces.textures) {
        _options.pieces.textures->setDeactivated(true);
    }
    if (_gpuRoot != nullptr) {
        // From now on every new context shows the overlay until the textures are back.
        _watchingContext = true;
    }
    if (_options.debuggingRuntime && hearth::DeviceUtils::onDesktop()) {
        return;
    }
    const auto& view = hearth::ViewManager::currentView();
    if (view && tellTheScreen) {
        view->onDeactivate();
    }
    if (_gpuRoot != nullptr) {
        _options.app->setRunning(false);
        _paused = true;
    }
    const double rate = _options.settings.onSteam() ? STEAM_BLURRED_FPS : BLURRED_FPS;
    _options.host->setBlurredFrameRate(rate);
    if (_options.host->focused()) {
        // The store's overlay: the window keeps its focus, the rate drops all the same.
        _options.host->setFrameRate(rate);
    }
}

void Main::onActivate() {
    engine::log("[ACTIVATE]");
    if (_options.pieces.textures) {
        _options.pieces.textures->setDeactivated(false);
    }
    if (_gpuRoot != nullptr) {
        _options.app->setRunning(true);
        _paused = false;
    }
    _options.host->setFrameRate(Config::FPS);
}

void Main::contextCreated() {
    ++_contexts;
    // The first context is the one the display starts with: there is nothing to restore.
    if (_contexts == 1 || !_watchingContext) {
        return;
    }
    showPauseOverlay();
    if (_options.pieces.textures) {
        _options.pieces.textures->texturesRestored().addOnce(this, &Main::hidePauseOverlay);
        _options.pieces.textures->contextRestored();
    }
}

void Main::showPauseOverlay() {
    engine::Stage& stage = _options.app->stage();
    _pauseOverlay->layOut(stage.stageWidth(), stage.stageHeight());
    engine::Sprite& classic = stage.overlayRoot();
    classic.addChild(_pauseOverlay);
    _pauseOverlay->setVisible(true);
}

void Main::hidePauseOverlay() {
    _pauseOverlay->setVisible(false);
}

void Main::onError(std::string_view where, const std::exception& error) {
    const std::string trace = ErrorLog::traceOf(error, where);
    engine::log(trace);
    game::Analytics::error(error, std::string("Uncaught Error: ") + error.what());
    ErrorLog::append(_options.host->system().storageFolder, trace);
    game::TestFlight::log("ERROR: " + trace);
}

}  // namespace app
