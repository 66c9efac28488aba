/*
 * Runs the game's start-up as a chain of static steps, each of which hands on to the next
 * directly, by a callback or by a timer. It sets the platform switches, loads the strings, reads
 * data and saves, starts the services and the view manager, then loads particles, the curtain and
 * the first screen's textures. The steps share one state object, whose owner carries their
 * listeners and timers. A step the game cannot do without reports to the fail callback, while
 * optional ones are logged and passed over. The chain ends by raising the completed flag and
 * signal.
 */
#include "app/Startup.h"

#include "app/Bootstrapper.h"
#include "app/Config.h"
#include "app/GameApp.h"
#include "app/GameData.h"
#include "app/JpegXrConversion.h"
#include "app/MouseCursors.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/Texture.h"
#include "engine/display/text/OutlineFont.h"
#include "engine/display/text/OutlinedText.h"
#include "game/controls/GameInputs.h"
#include "game/controls/KeyBindings.h"
#include "game/core/GameManager.h"
#include "game/core/Sounds.h"
#include "game/dialogs/DirividPromptView.h"
#include "game/dialogs/OgresShareScreen.h"
#include "game/hud/MiniMap.h"
#include "game/model/GameModel.h"
#include "game/model/TipsManager.h"
#include "game/modes/DavuGhost.h"
#include "game/modes/WaveManager.h"
#include "game/services/Achievements.h"
#include "game/services/Analytics.h"
#include "game/services/HighScores.h"
#include "game/services/ServiceGuard.h"
#include "game/services/ServicePlugins.h"
#include "game/services/Steamworks.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/RuntimeUtils.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/views/ViewManager.h"
#include "screens/SceneLoader.h"
#include "screens/match/MatchScreen.h"
#include "screens/settings/KeyBindingsView.h"
#include "screens/shop/ShopScreen.h"
#include "screens/shop/SupportGameView.h"
#include "screens/story/BaseStorySlide.h"
#include "screens/title/TitleLinks.h"
#include "screens/title/TitleScreen.h"

namespace app {

namespace {

using namespace std::chrono_literals;

constexpr engine::Ms FIRST_SCREEN_WAIT = 400ms;  // the splash's fade
constexpr engine::Ms LEADERBOARDS_WAIT = 3500ms;
constexpr std::uint32_t FOCUS_GLOW = 0xFF2222;
constexpr const char* CAPTION_FONT = RIFFWARDEN_CAPTION_FONT;  // the lettering of outlined captions

constexpr double VERSION_SIZE = 0.6;     // of the device's font size
constexpr double VERSION_RISE = 1.35;    // lines of its letters above the stage's bottom edge
constexpr double VERSION_X = 10;         // pixels from the left edge
constexpr double VERSION_X_STATS = 100;  // beside the display's statistics
constexpr std::uint32_t VERSION_COLOR = 0xFFFFFF;

// What the steps share during one run. It is replaced as a whole by start and by clear, so nothing
// carries over from one run to the next. The owner stands for the run: listeners and timers are
// registered on it.
struct State {
    Startup::Options options;
    std::shared_ptr<engine::Object> owner;
    engine::Ms startTime{0};
    bool completed = false;
    std::shared_ptr<engine::Image> versionLabel;
};

// Made on first use, so it does not depend on the order in which static objects are built.
State& state() {
    static State instance;
    return instance;
}

long long sinceLaunch() {
    return engine::toInt(engine::clock().now().count());
}

// Usable only between start and clear, because the host comes with the options.
const std::filesystem::path& appFolder() {
    return state().options.host->system().applicationFolder;
}

/// A step whose part is not linked into this build goes on without it.
void absent(const char* part) {
    engine::log("[Startup] Going on without {}: this build does not have them", part);
}

long long millis(engine::Ms time) {
    return engine::toInt(time.count());
}

// The flag goes up before the signal, so a listener that asks isCompleted() gets true.
void complete() {
    state().completed = true;
    Startup::completed.dispatch();
}

// The scene loader reaches the screens, the match's mode, the tips and the error reports through
// these callbacks alone.
screens::SceneLoader::Scenes scenes() {
    screens::SceneLoader::Scenes scenes;
    scenes.showMatch = [](const std::string& mode, bool showStory) {
        hearth::ViewManager::show<screens::MatchScreen>(mode, showStory);
    };
    scenes.showShop = [] { hearth::ViewManager::show<screens::ShopScreen>(); };
    scenes.showTitle = [] { hearth::ViewManager::show<screens::TitleScreen>(); };
    scenes.setMode = [](const std::string& mode) { game::GameModel::match.mode = mode; };
    scenes.tip = &game::TipsManager::getTip;
    scenes.survivalTip = &game::TipsManager::getSurvivalTip;
    scenes.reportError = [](const std::string& message) { game::Analytics::error("SceneLoader", message); };
    return scenes;
}

}  // namespace

// Covers only what runs inside the body; an answer that comes later has to report through stuck.
// The exception is not passed on, so when fail returns, the calling step continues with its next
// line.
void Startup::essential(const std::string& what, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        const std::string message = "[Startup] " + what + " failed: " + error.what();
        engine::log(message);
        state().options.fail(message);
    }
}

// The failure callback given to the loading steps that answer later, when no try block is around
// them any more.
void Startup::stuck(const std::string& error) {
    const std::string message = "[Startup] The start-up cannot go on: " + error;
    engine::log(message);
    state().options.fail(message);
}

// Sets the switches that later steps and screens read, then reaches step1 by one of three routes:
// after the picture conversion, after the expansion files, or at once.
void Startup::start(Options options) {
    State& s = state();
    // Cleared before the new options move in, so a second start begins without the flag, the label
    // or the owner of the first.
    s = State{};
    s.options = std::move(options);
    s.owner = engine::make<engine::Object>();
    engine::log("[Startup] Start @ {}", sinceLaunch());
    // A listener for the completed signal must be added after this line, or it is lost.
    completed.removeAll();
    // Refers to the stored options; the argument itself has been moved from.
    const Pieces& pieces = s.options.pieces;
    screens::ShopScreen::developerUnlock = s.options.settings.debugKeys;
    // Without the debug keys the pointer is set to null outright, which also undoes what an
    // earlier run with them left behind.
    game::MiniMap::developerSkip = s.options.settings.debugKeys ? &game::WaveManager::skipWave : nullptr;
    if (s.options.settings.debugKeys) {
        pieces.initDebugger ? pieces.initDebugger() : absent("the debug keys");
    }
    if (hearth::DeviceUtils::onBB10()) {
        // Read again in showFirstScreen, which then sets no timer for the scores.
        game::GameModel::disableLeaderboards = true;
    }
    game::GameInputs::bigPictureMode = hearth::DeviceUtils::onDesktop() || hearth::DeviceUtils::isTV();
    const BuildSettings& build = s.options.settings;
    screens::TitleLinks::pages() = {build.facebookPage,    build.twitterPage,   build.makerSite,
                                    build.squidsworthSite, build.dreadbackPage, build.meatSite};
    // The host is captured as a plain pointer, so it has to outlive the title's links.
    screens::TitleLinks::openUrl = [host = s.options.host](const std::string& url) { host->urls().open(url); };
    // Copies the opener assigned just above, so the two lines must keep this order.
    game::DirividPromptView::openUrl = screens::TitleLinks::openUrl;
    game::OgresShareScreen::pictureUrl = build.ogreSharePicture;
    const game::ServiceSettings& services = build.services;
    // Has to come before the isSupported() question at the end of this method.
    game::GooglePlayExpansion::configure(services.expansionFiles, pieces.services.expansion,
                                         services.expansionPublicKey, &hearth::DeviceUtils::isRetina);
    game::ICloud::configure(hearth::DeviceUtils::onIOS(), pieces.services.cloud, hearth::DeviceUtils::isWindows());
    // Set ahead of step2, where the game model reads the saves.
    game::GameModel::cloudSaves = hearth::DeviceUtils::onIOS() ? game::ICloud::asCloudSaves() : nullptr;
    game::GameModel::adsEnabled = !build.onGooglePlay();
    game::GameManager::demo = build.demoMode;
    if (build.updateJpgXrs) {
        JpegXrConversion::run(s.owner.get(), hearth::RuntimeUtils::projectFolder(), hearth::DeviceUtils::onIOS(),
                              &Startup::step1);
        // The conversion calls step1 when it is through; going on here would run the chain twice.
        return;
    }
    if (game::GooglePlayExpansion::isSupported()) {
        game::GooglePlayExpansion::load(&Startup::step1);
    } else {
        step1();
    }
}

// Called at once on a fast boot, otherwise by the timer of showFirstScreen. It reads the state
// when it runs, so it needs a run that has not been cleared.
void Startup::initScores() {
    const State& s = state();
    game::HighScores::init(game::scoreServicePlugins(s.options.pieces.services, s.options.settings.services),
                           s.options.settings.services.googlePlayBoards);
}

void Startup::initSharingAndAdverts() {
    const State& s = state();
    const game::ServicePlugins& plugins = s.options.pieces.services;
    const game::ServiceSettings& settings = s.options.settings.services;
    game::AdPlatform adverts;
    adverts.onIOS = hearth::DeviceUtils::onIOS();
    adverts.onAmazon = hearth::DeviceUtils::onAmazon();
    adverts.appVersion = hearth::RuntimeUtils::appVersion();
    // Passed as a question, so the adverts learn the mute setting of the moment and not that of
    // the start-up.
    adverts.musicMuted = [] { return game::Sounds::musicGroup().mute(); };
    game::Ads::init(adverts, plugins.adverts, settings.adverts);
    screens::ShopScreen::adverts = {&game::Ads::isVideoAvailable, &game::Ads::checkTimeout};
    screens::ShopScreenView::makeSupportGameView = [] { return engine::make<screens::SupportGameView>(); };
    // Null both without a factory and when the factory fails; the sharing is set up either way.
    auto sharing = plugins.sharing ? game::services::answered<std::shared_ptr<game::ISharingPlugin>>(
                                         "Startup", "Making the sharing client", nullptr, plugins.sharing)
                                   : nullptr;
    game::Social::init(std::move(sharing), settings.facebookAppId,
                       [host = s.options.host](const std::string& url) { host->urls().open(url); });
    screens::ShopScreen::sharing.shareTwitter = [](const std::string& text) {
        return game::Social::shareTwitter(text);
    };
    // Passes the service's signal on to the shop's own. The listener belongs to the run's owner.
    game::Social::twitterCompleted.add(s.owner.get(), [] { screens::ShopScreen::twitterCompleted.dispatch(); });
}

// Shows the version early, so that it is there while the rest loads, then starts the sounds and
// the strings. Everything that needs texts waits in step2.
void Startup::step1() {
    State& s = state();
    if (s.options.settings.showVersionNumber) {
        showVersionLabel();
    }
    // Taken after any conversion or expansion files, so the time logged at the end leaves those
    // out.
    s.startTime = engine::clock().now();
    if (s.options.settings.generateStrings) {
        try {
            hearth::Strings::generateLocaleFiles(appFolder(), hearth::RuntimeUtils::projectFolder());
        } catch (const std::exception& error) {
            // Making the string files is a side job for the project folder, so a failure costs a
            // line in the log and the start-up goes on.
            engine::log("[Startup] The string files were not made: {}", error.what());
        }
    }
    game::Sounds::setFolder(appFolder() / "assets" / "sounds");
    game::Sounds::preloadAll();
    // A string file that fails leaves its texts to the next language of the chain. The start-up goes on from a
    // turn of its own, so that nothing it does runs inside the string loader.
    hearth::Strings::initCompleted.addOnce(
        s.owner.get(), [](bool) { engine::after(state().owner.get(), engine::Ms{0}, &Startup::step2); });
    const auto& languages = s.options.host->system().languages;
    // The listener is in place before this call, so a loader that finishes within it is heard as
    // well. A system that names no languages is passed on as no preference, not as an empty list.
    hearth::Strings::initialize(appFolder().string(), languages.empty() ? std::nullopt : std::optional(languages));
}

// The order matters here: the data and the lettering come first, then the saves, then what depends
// on the saves, such as the language and the window's size. The services and the view manager
// follow, and the particles come last because their answer starts the next step.
void Startup::step2() {
    State& s = state();
    const Pieces& pieces = s.options.pieces;
    essential("Reading the game data", [] { GameData::read(appFolder()); });
    essential("Loading the lettering", [] { hearth::GpuText::init(engine::OutlineFont::load(CAPTION_FONT)); });
    const BuildSettings& build = s.options.settings;
    game::GameModel::storeLinks = {build.appStoreReview, build.amazonReview, build.googlePlayReview,
                                   build.samsungReview,  build.steamReview,  build.downloadLink};
    essential("Reading the saves and the shop's catalogue", [] { game::GameModel::init(); });
    // The player's own choice of language is known only now, after the strings were loaded for the
    // system's languages. The saves may be null when reading them failed.
    if (game::GameModel::gameSaves && game::GameModel::gameSaves->localeOverride) {
        hearth::Strings::setLocaleOverride(*game::GameModel::gameSaves->localeOverride);
    }
    if (hearth::DeviceUtils::onDesktop()) {
        if (game::GameModel::gameSaves) {
            hearth::ViewManager::sizeDesktopWindow(game::GameModel::gameSaves->currentWindowSize);
        }
        // A false result is ignored: the system's cursor then stays.
        MouseCursors::showDefault(s.options.host->window(), appFolder());
    }
    game::Achievements::init(hearth::DeviceUtils::deviceName(), s.options.settings.services.googlePlayAchievements);
    game::TipsManager::init();
    hearth::FocusManager::init(game::GameInputs::keyBinder(), FOCUS_GLOW);
    game::KeyBindings::init();
    game::AnalyticsPlatform platform;
    platform.deviceName = hearth::DeviceUtils::deviceName();
    platform.isWindows = hearth::DeviceUtils::isWindows();
    platform.appVersion = hearth::RuntimeUtils::appVersion();
    // A plug-in that cannot be made leaves its service absent.
    const auto made = [](const auto& factory) {
        using Made = decltype(factory());
        // The return type is taken from the factory, so one helper serves both clients although
        // their types differ, and an empty factory gives a null of the right type.
        return factory ? game::services::answered<Made>("Startup", "Making an analytics client", nullptr, factory)
                       : nullptr;
    };
    game::Analytics::init(platform,
                          {Config::FLOX_ID, Config::FLOX_KEY, Config::FLURRY_KEY, Config::FLURRY_KEY_MARLOWEN},
                          made(pieces.services.analyticsCloud), made(pieces.services.analyticsSession));
    if (s.options.settings.onSteam()) {
        // Only the Steam build gets here; the client's factory is handed over as it is, and may be
        // empty.
        game::Steamworks::init(s.options.app->stage(), pieces.steamClient);
    }
    initSharingAndAdverts();
    // The view manager gets plain pointers to parts of the app and the host, which keep the
    // ownership. Its binder is the one the focus manager was given above.
    hearth::ViewManager::Options views;
    views.stage = &s.options.app->stage();
    views.root = &s.options.app->stage().mainRoot();
    views.keyboard = &s.options.host->keyboard();
    views.binder = game::GameInputs::keyBinder().get();
    views.animations = &s.options.app->animation();
    views.desktop = hearth::DeviceUtils::onDesktop();
    views.android = hearth::DeviceUtils::onAndroid();
    hearth::ViewManager::init(views);
    // The key bindings view hears a pressed key before the menus and the match do.
    screens::KeyBindingsView::keyboard = &s.options.host->keyboard();
    // The story's comic clips play on the display's clock, which every screen change clears.
    screens::BaseStorySlide::animations = &s.options.app->animation();
    // So does the escape run's ghost, which goes on moving while the match is paused.
    game::DavuGhost::animations = &s.options.app->animation();
    engine::log("[Startup] Init Particles @ {}", sinceLaunch());
    if (pieces.initParticles) {
        // Two ways to fail: an exception while the loading is being set off is caught by
        // essential, and a file that fails later arrives at stuck.
        essential("Loading the particle systems",
                  [&pieces] { pieces.initParticles(&Startup::onParticlesReady, &Startup::stuck); });
    } else {
        absent("the particle systems");
        // Called directly, so the chain goes on within the same turn.
        onParticlesReady();
    }
}

// Reached by the loader's answer or straight from step2. The curtain's atlas comes before all
// other textures, because the curtain covers their loading.
void Startup::onParticlesReady() {
    engine::log("[Startup] Init Particles Complete @ {}", sinceLaunch());
    engine::log("[Startup] Init Textures @ {}", sinceLaunch());
    essential("Loading the curtain's textures",
              [] { state().options.pieces.textures->init(&Startup::onCurtainTexturesReady, &Startup::stuck); });
}

// Builds the curtain, then either jumps straight into a match (fast boot) or loads the group of
// the first screen.
void Startup::onCurtainTexturesReady() {
    State& s = state();
    engine::log("[Startup] Init Textures Complete @ {}", sinceLaunch());
    TexturePiece& textures = *s.options.pieces.textures;
    essential("Building the curtain", [&s, &textures] {
        screens::SceneLoader::Options loader;
        loader.stage = &s.options.app->stage();
        loader.root = &s.options.app->stage().mainRoot();
        loader.textures = &textures.groups();
        // The pictures exist only once the textures' init is done, which is why the curtain is
        // built here and not in step2.
        loader.art = textures.curtainArt();
        loader.scenes = scenes();
        screens::SceneLoader::init(std::move(loader));
    });
    // The fast boot skips the first group, the splash's fade and the title. It also starts the
    // scores without the usual wait. With no forced mode the scene loader gets an empty name.
    if (s.options.settings.fastBoot) {
        Bootstrapper::hideSplash();
        initScores();
        screens::SceneLoader::loadGame(game::GameModel::forcedGameMode.value_or(""), s.options.settings.showStory);
        complete();
        return;
    }
    engine::log("[Startup] Load Textures @ {}", sinceLaunch());
    // Registered before the batch is asked for, and for one answer only: the groups that the scene
    // loader loads later must not bring the first screen back.
    textures.groups().loadComplete().addOnce(s.owner.get(), &Startup::onFirstGroupLoaded);
    essential("Loading the first textures", [&s, &textures] {
        // The same setting picks the screen in showFirstScreen, so the group loaded here must
        // match the screen shown there.
        textures.groups().loadBatch(s.options.settings.skipToShop ? screens::SceneLoader::STORE_GROUP
                                                                  : screens::SceneLoader::TITLE_GROUP);
    });
}

void Startup::onFirstGroupLoaded() {
    engine::log("[Startup] Hide Splash @ {}", sinceLaunch());
    Bootstrapper::hideSplash();
    // Gives the splash time to fade before a new screen is built under it.
    engine::after(state().owner.get(), FIRST_SCREEN_WAIT, &Startup::showFirstScreen);
}

// The end of the normal route; a fast boot completes in onCurtainTexturesReady instead.
void Startup::showFirstScreen() {
    State& s = state();
    if (s.options.settings.skipToShop) {
        hearth::ViewManager::show<screens::ShopScreen>();
    } else {
        hearth::ViewManager::show<screens::TitleScreen>();
    }
    if (!game::GameModel::disableLeaderboards) {
        // The wait counts from the first screen, so the scores start about 400 + 3500 = 3900 ms
        // after the splash was told to hide.
        engine::after(s.owner.get(), LEADERBOARDS_WAIT, [] { initScores(); });
    }
    game::Analytics::startup();
    complete();
    // Logged after the completed signal, so the figure includes the work its listeners do at once.
    engine::log("[Startup] Completed: {}ms", millis(engine::clock().now() - s.startTime));
}

// Draws the version as a picture of its own, since this runs before step2 has loaded the game's
// lettering. When the font or the drawing fails, the label stays null and the start-up continues
// without it.
void Startup::showVersionLabel() {
    State& s = state();
    const double size = hearth::DeviceUtils::fontSize() * VERSION_SIZE;
    engine::OutlineStyle style;
    style.size = size;
    style.fill = VERSION_COLOR;
    style.align = engine::HAlign::Left;
    try {
        const auto font = engine::OutlineFont::load(s.options.settings.logFont);
        const engine::Bitmap picture =
            engine::renderOutlinedText(*font, "v" + hearth::RuntimeUtils::appVersion(), style);
        s.versionLabel = std::make_shared<engine::Image>(engine::Texture::fromBitmap(picture));
    } catch (const std::exception& error) {
        engine::log("[Startup] No lettering for the version label: {}", error.what());
        return;
    }
    engine::Stage& stage = s.options.app->stage();
    // The label lies above the screens, so it must not take touches meant for them.
    s.versionLabel->setTouchable(false);
    // A device font size of 20 gives letters of 12, so the label's top is 12 * 1.35 = 16.2 pixels
    // above the bottom edge; on a stage 600 high that is 583.8.
    s.versionLabel->setPosition(s.options.settings.showStats ? VERSION_X_STATS : VERSION_X,
                                stage.stageHeight() - static_cast<double>(engine::toInt(size)) * VERSION_RISE);
    stage.overlayRoot().addChild(s.versionLabel);
}

// Null until step1 has made the label, and again after clear; the state keeps the ownership.
const engine::Image* Startup::versionLabel() {
    return state().versionLabel.get();
}

bool Startup::isCompleted() {
    return state().completed;
}

// Ends a run at whatever step it has reached, and may be called twice or before any start, because
// both pointers are checked.
void Startup::clear() {
    if (state().owner) {
        state().owner->destroy();
    }
    if (state().versionLabel) {
        // The overlay holds its own reference to the label, so dropping the state alone would
        // leave the label on the stage.
        state().versionLabel->removeFromParent();
    }
    // Comes after the owner and the label have been dealt with, as it drops the pointers to both.
    state() = State{};
    completed.removeAll();
    // These statics live outside the state, so replacing it does not reset them.
    game::GameManager::demo = false;
    game::DavuGhost::animations = nullptr;
}

}  // namespace app
