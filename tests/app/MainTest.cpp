/*
 * Drives the program's entry on a test host and checks what a change of focus, the store's
 * overlay, a resized window and a new graphics context do to the frame rate, the game and the
 * pause overlay. Each test calls `start` and runs the host for a while: 100 ms ends before the
 * display exists, 4000 ms reaches past its start. Window events go through SDL's queue and take
 * effect when the host pumps it. The start-up and the boot are static, so the teardown clears
 * both.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "PlainTextures.h"
#include "app/Bootstrapper.h"
#include "app/GameApp.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "engine/host/TestHost.h"
#include "hearth/device/DeviceUtils.h"

namespace app {
namespace {

using namespace std::chrono_literals;

/// The texture groups with what the focus handlers tell them, and a restore the test sends.
class RecordingTextures final : public TexturePiece {
public:
    // Passed on to the plain textures, which report success before returning, so the start-up
    // never waits for pictures.
    void init(std::function<void()> done, std::function<void(const std::string&)> failed) override {
        plain.init(std::move(done), std::move(failed));
    }
    hearth::TextureGroupLoader& groups() override { return plain; }
    screens::LoadingArt curtainArt() override { return plain.curtainArt(); }
    void setDeactivated(bool value) override { deactivated = value; }
    // Only counted: the textures stay away until the test dispatches `restored` itself, which
    // gives it the time in between to look at the overlay.
    void contextRestored() override { ++restores; }
    engine::Signal<>& texturesRestored() override { return restored; }

    PlainTextures plain;
    engine::Signal<> restored;
    bool deactivated = false;
    int restores = 0;
};

// Pumps right after pushing, so the handlers have run when this returns and the caller can check
// their effect at once.
void sendFocus(engine::TestHost& host, bool focused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    host.pumpEvents();
}

/// The entry on a test host, with its home in a folder of its own; a step that cannot go on is noted, not fatal.
class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::filesystem::temp_directory_path() / ("main-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        engine::SystemInfo system = host.system();
        // Done before `start` makes the entry, so that it finds this folder from its first step.
        system.storageFolder = home;
        host.setSystem(system);
    }
    void TearDown() override {
        // The entry goes first, while the host and the game it was given still exist. It is used
        // without a check, so every test has to call `start`.
        main->destroy();
        Startup::clear();
        Bootstrapper::clear();
        std::filesystem::remove_all(home);
    }

    void start(const std::string& store = "desktop", bool showVersion = false) {
        Main::Options options;
        options.host = &host;
        options.app = &game;
        options.settings.store = store;
        options.settings.showVersionNumber = showVersion;
        options.settings.logFont = RIFFWARDEN_LOG_FONT;
        // The entry and the test share this one object, so the test sees what the entry tells it.
        options.pieces.textures = textures;
        // Returns to the caller, so the run goes on after a failure and further messages may
        // follow.
        options.fail = [this](const std::string& message) { failures.push_back(message); };
        main = engine::make<Main>(std::move(options));
    }

    engine::TestHost host{{.window = {.width = 640, .height = 360}}};
    GameApp game{host};
    std::shared_ptr<RecordingTextures> textures = std::make_shared<RecordingTextures>();
    std::shared_ptr<Main> main;
    std::vector<std::string> failures;
    std::filesystem::path home;
};

TEST_F(MainTest, ALossOfFocusBeforeTheDisplayRunsChangesOnlyTheLoadersAndTheRate) {
    start();
    host.run(100ms);
    // Makes sure that the display has not started, as the expectations below hold only for that
    // stage.
    ASSERT_EQ(Main::gpuRoot(), nullptr);
    sendFocus(host, false);
    EXPECT_TRUE(textures->deactivated);
    EXPECT_EQ(host.frameRate(), 1);
    // Without a display there is nothing to pause: the rate drops to 1 and the loaders are told,
    // but the game keeps running.
    EXPECT_FALSE(main->paused());
    EXPECT_TRUE(game.running());
    sendFocus(host, true);
    EXPECT_FALSE(textures->deactivated);
    EXPECT_EQ(host.frameRate(), 60);
}

TEST_F(MainTest, OnceTheDisplayRunsALossOfFocusStopsItUntilTheFocusReturns) {
    start();
    host.run(4000ms);
    ASSERT_NE(Main::gpuRoot(), nullptr);
    sendFocus(host, false);
    EXPECT_TRUE(main->paused());
    EXPECT_FALSE(game.running());
    EXPECT_EQ(host.frameRate(), 1);
    // Time passes without the focus, so the return is tried on a game that has really stood still.
    host.run(2000ms);
    sendFocus(host, true);
    EXPECT_FALSE(main->paused());
    EXPECT_TRUE(game.running());
    EXPECT_EQ(host.frameRate(), 60);
}

TEST_F(MainTest, TheStoresOverlayPausesAWindowThatKeepsItsFocus) {
    start("steam");
    host.run(4000ms);
    main->onOverlayOpened();
    // The overlay slows the host to 24 frames a second rather than to the 1 of a lost focus; the
    // game stops in both cases.
    EXPECT_EQ(host.frameRate(), 24);
    EXPECT_FALSE(game.running());
    main->onActivate();
    EXPECT_EQ(host.frameRate(), 60);
    EXPECT_TRUE(game.running());
}

TEST_F(MainTest, TheDeviceFactsFollowTheStageWhenTheWindowChangesSize) {
    start();
    host.run(100ms);
    // Taller than wide, so the test also covers that the device facts take the longer side as the
    // width.
    host.window().setSize(400, 900);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&event);
    host.pumpEvents();
    const double wide = std::max(game.stage().stageWidth(), game.stage().stageHeight());
    const double narrow = std::min(game.stage().stageWidth(), game.stage().stageHeight());
    // If the event had not reached the stage, the old size would still agree with the device facts
    // and the test would prove nothing.
    ASSERT_NE(wide, 640);
    EXPECT_DOUBLE_EQ(hearth::DeviceUtils::stageWidth(), wide);
    EXPECT_DOUBLE_EQ(hearth::DeviceUtils::stageHeight(), narrow);
}

TEST_F(MainTest, ThePauseOverlayShowsOnlyWhenAContextIsMadeAgainAndStaysUntilTheTexturesAreBack) {
    start();
    host.run(4000ms);
    // The display's first context does not show it, nor does one made without a loss of focus.
    EXPECT_FALSE(main->pauseOverlay().visible());
    main->contextCreated();
    EXPECT_FALSE(main->pauseOverlay().visible());

    sendFocus(host, false);
    main->contextCreated();
    EXPECT_TRUE(main->pauseOverlay().visible());
    // A count of 1 also shows that neither the first context nor the one made with the focus kept
    // asked for a restore.
    EXPECT_EQ(textures->restores, 1);
    sendFocus(host, true);
    // The return of the focus is not enough; the overlay waits for the signal that the textures
    // are back.
    EXPECT_TRUE(main->pauseOverlay().visible());
    // The background is 100 wider than the window's 640.
    EXPECT_DOUBLE_EQ(main->pauseOverlay().bg().quadWidth(), 740);
    textures->restored.dispatch();
    EXPECT_FALSE(main->pauseOverlay().visible());

    // Every later context shows it again.
    main->contextCreated();
    EXPECT_TRUE(main->pauseOverlay().visible());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(MainTest, ADeveloperBuildShowsItsVersionInTheBottomLeftCornerFromTheStartUpOn) {
    start("desktop", true);
    host.run(4000ms);
    const engine::Image* label = Startup::versionLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent(), &game.stage().overlayRoot());
    EXPECT_FALSE(label->touchable());
    EXPECT_DOUBLE_EQ(label->x(), 10);
    const double size = hearth::DeviceUtils::fontSize() * 0.6;
    // The font size is cut to a whole number before the line height is taken: a size of 14.4
    // counts as 14 and puts the label 18.9 above the bottom edge.
    EXPECT_DOUBLE_EQ(label->y(), game.stage().stageHeight() - static_cast<double>(static_cast<int>(size)) * 1.35);
}

TEST_F(MainTest, ADataFileMissingAtStartUpEndsTheRunNamingIt) {
    // This test's application folder holds no data cache.
    start();
    host.run(4000ms);
    ASSERT_FALSE(failures.empty());
    // Only the first message is checked, since later ones may merely follow from it.
    EXPECT_NE(failures.front().find("data"), std::string::npos);
}

}  // namespace
}  // namespace app
