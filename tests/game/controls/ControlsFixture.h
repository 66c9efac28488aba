/*
 * Drives the real controls from simulated input and records what they ask of the match. Keys and
 * pad values go in through the test host and touches through the router, while calls come out in
 * the recording match and solo panel and log lines in the trace. Much of the state is static and
 * outlives a test, so SetUp puts it back to known values before anything is built. A test calls
 * build itself, after any changes to modes or saved keys that the controls should start with.
 */
#pragma once
// A match as the controls see it: a test host with its keyboard and virtual pads, the shared binder, a stage of
// 800 x 600 with a router over it, a match host and a solo panel that write down what they are asked, and the
// stick's art made from plain bitmaps.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchRouter.h"
#include "engine/host/TestHost.h"
#include "engine/io/TempFolder.h"
#include "game/controls/GameInputs.h"
#include "game/controls/KeyBindings.h"
#include "game/model/GameModel.h"
#include "hearth/device/DeviceUtils.h"

namespace game::test {

constexpr int STAGE_WIDTH = 800;
constexpr int STAGE_HEIGHT = 600;
// A full push of the pad stick gives a vector this long, so 0.6, -0.8 steers by 60, -80.
constexpr double UNIT = 100;

class RecordingMatch final : public ControlsHost {
public:
    std::string currentMode = "normal";
    bool shown = true;
    bool paused = false;
    engine::Point pointerAt;
    engine::Point hero{400, 300};
    // Holds "pause" and "resume" in the order they were asked for.
    std::vector<std::string> asked;
    // The sum of all the zoom steps, not a camera scale.
    double zoom = 0;
    std::vector<int> seatsFreed;
    /// Runs when the pause dialog is asked to open, as a screen that tears the match down would.
    std::function<void()> onOpen;

    std::string mode() const override { return currentMode; }
    bool matchShown() const override { return shown; }
    bool isPaused() const override { return paused; }
    int stageWidth() const override { return STAGE_WIDTH; }
    int stageHeight() const override { return STAGE_HEIGHT; }
    double unitSize() const override { return UNIT; }
    engine::Point pointer() const override { return pointerAt; }
    engine::Point heroCentre() const override { return hero; }
    // The request is written down before the callback runs, so it is on record even when the
    // callback destroys the controls that made it.
    void openPauseDialog() override {
        asked.push_back("pause");
        if (onOpen) {
            onOpen();
        }
    }
    void resumeFromPause() override { asked.push_back("resume"); }
    void zoomCamera(double step) override { zoom += step; }
    void removeCoopPlayer(int seat) override { seatsFreed.push_back(seat); }
};

class RecordingSolos final : public SoloPanel {
public:
    std::vector<std::string> pressed;
    // Indexes count from zero, so "power2" is the third power.
    void pressPowerSolo(int index) override { pressed.push_back("power" + std::to_string(index)); }
    void pressSummonSolo(int index) override { pressed.push_back("summon" + std::to_string(index)); }
    void pressStunSolo() override { pressed.push_back("stun"); }
};

class ControlsFixture : public ::testing::Test {
protected:
    static constexpr int KEY_ESCAPE = 27;
    static constexpr int KEY_F1 = 112;
    static constexpr int KEY_SPACE = 32;
    static constexpr int KEY_LEFT = 37;

    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to remove it.
        engine::setLogSink([this](std::string_view line) { trace.emplace_back(line); });
        hearth::DeviceUtils::setDeviceOverride(std::string(hearth::DeviceUtils::ANDROID));
        GameInputs::bigPictureMode = false;
        GameInputs::invertYAxis = false;
        GameInputs::setEnableFixedJoystick(false);
        GameInputs::setSummonActive(false);
        GameInputs::initKeyActions(host.keyboard(), &host.pads(), {"", "Linux 6.1", "SDL 2.26.5"});
        // Cleared before KeyBindings::init runs, so that saved keys from an earlier test cannot
        // reach this one.
        GameModel::gameSaves = nullptr;
        GameModel::useSaveFile(folder.path() / "saves.dat");
        KeyBindings::init();
        stage = engine::make<engine::Stage>(STAGE_WIDTH, STAGE_HEIGHT);
        router = std::make_unique<engine::TouchRouter>(stage);
    }

    void TearDown() override {
        // A test may already have torn the controls down and let go of them.
        if (controls) {
            controls->destroy();
            controls.reset();
        }
        router.reset();
        stage->destroy();
        stage.reset();
        engine::releaseRetired();
        GameInputs::keyBinder()->destroy();
        GameModel::clear();
        hearth::DeviceUtils::setDeviceOverride(std::nullopt);
        // Removed last, so lines logged during the teardown still reach the trace, and none can
        // arrive once the fixture is gone.
        engine::setLogSink(nullptr);
    }

    static std::shared_ptr<engine::Texture> square(int size) {
        engine::Bitmap pixels(size, size);
        // Fills every channel, alpha included, which makes an opaque white square.
        std::fill(pixels.pixels.begin(), pixels.pixels.end(), 255);
        return engine::Texture::fromBitmap(pixels);
    }

    /// The controls of a match, on the stage, with the solo panel handed over.
    void build() {
        // May be called again once the earlier controls are destroyed; the match and the solo
        // panel carry over with whatever they have recorded.
        controls = engine::make<GameInputs>(match, square(128), square(64));
        controls->soloButtons = solos;
        stage->mainRoot().addChild(controls);
    }

    // Returns the event after delivery, so a test can see whether a listener cancelled or stopped
    // it.
    engine::KeyEvent key(bool down, int code) {
        engine::KeyEvent event;
        event.type = down ? engine::KeyEvent::Type::Down : engine::KeyEvent::Type::Up;
        event.code = code;
        host.keyboard().deliver(event);
        return event;
    }
    void tap(int code) {
        key(true, code);
        key(false, code);
    }
    void plugPad() {
        host.virtualPads().plug("Some Pad");
        // The step lets the host notice the new pad before the test goes on.
        host.step();
    }
    // The value stays until it is set again, so a button press needs a second call with 0 to let
    // go.
    void pad(const std::string& control, double value) {
        host.virtualPads().set(control, value);
        host.step();
    }
    void touch(engine::TouchPhase phase, double x, double y, int id = 1) {
        router->handle({id, phase, x, y});
        // Any finger moves the match's pointer, even a second one the stick ignores, so a test
        // with two fingers has to put it back. It moves after the router has handled the touch.
        match->pointerAt = {x, y};
    }

    // Matches part of a line, since some lines end in a time that changes from run to run.
    bool traced(const std::string& part) const {
        return std::any_of(trace.begin(), trace.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Declared first and so destroyed last: the save file's folder outlasts the other members.
    engine::test::TempFolder folder;
    engine::TestHost host;
    std::shared_ptr<RecordingMatch> match = std::make_shared<RecordingMatch>();
    std::shared_ptr<RecordingSolos> solos = std::make_shared<RecordingSolos>();
    std::shared_ptr<engine::Stage> stage;
    std::unique_ptr<engine::TouchRouter> router;
    std::shared_ptr<GameInputs> controls;
    std::vector<std::string> trace;
};

}  // namespace game::test
