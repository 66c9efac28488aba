/*
 * Feeds made-up SDL events and virtual pad input to a test host and checks what reaches the
 * application. A recording app notes its calls in the order they come, and the tests compare those
 * lists with the keys, touches, sizes and errors they expect. Time passes only as far as a test
 * runs or steps the host, so frame counts can be stated closely. The frame pacer is also tested
 * alone, with times passed in directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/host/FramePacer.h"
#include "engine/host/TestHost.h"

namespace engine {
namespace {

/// Writes down what the host tells it.
class RecordingApp : public HostApp {
public:
    // The frame is noted before the throw, so a frame that fails still counts in frames.
    void frame(Ms elapsed) override {
        frames.push_back(elapsed.count());
        if (throwInFrame) {
            throw std::runtime_error("frame went wrong");
        }
    }
    // Gives texts such as "down 87", "down 87 again" for a repeat and "up 87", which let a test
    // compare order and content at once.
    void key(KeyEvent& event) override {
        keys.push_back((event.isDown() ? "down " : "up ") + std::to_string(event.code) +
                       (event.repeat ? " again" : ""));
    }
    void pointer(const PointerEvent& event) override { pointers.push_back(event); }
    void pointerLeft() override { ++left; }
    void resize(const Letterbox& letterbox) override { resized.push_back(letterbox); }
    void focus(bool focused) override { focusChanges.push_back(focused); }
    void error(std::string_view where, const std::exception& error) override {
        errors.push_back(std::string(where) + ": " + error.what());
    }

    std::vector<double> frames;
    std::vector<std::string> keys;
    std::vector<PointerEvent> pointers;
    std::vector<bool> focusChanges;
    std::vector<Letterbox> resized;
    int left = 0;
    std::vector<std::string> errors;
    bool throwInFrame = false;
};

// SDL copies the event into its queue, so a caller can change its own and push it again. Pumping
// after each push makes the app hear of it before the next one is sent.
void push(TestHost& host, SDL_Event event) {
    SDL_PushEvent(&event);
    host.pumpEvents();
}

// The scancode is looked up from the key because the number an application receives depends on
// both.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// The host keeps a pointer to app, so app is declared first: members are destroyed in reverse
// order, and the host goes while app still exists.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override { host.setApp(&app); }
    RecordingApp app;
    TestHost host{{.window = {.width = 320, .height = 180}}};
};

TEST_F(HostTest, KeysRepeatFlaggedAndHeldOnesAreReleasedWhenTheWindowLosesFocus) {
    push(host, keyEvent(SDL_KEYDOWN, SDLK_w));
    SDL_Event repeat = keyEvent(SDL_KEYDOWN, SDLK_w);
    repeat.key.repeat = 1;
    push(host, repeat);
    push(host, keyEvent(SDL_KEYDOWN, SDLK_LGUI));  // has no number: never delivered
    push(host, keyEvent(SDL_KEYDOWN, SDLK_SPACE));
    push(host, keyEvent(SDL_KEYUP, SDLK_SPACE));
    // W is the only key still held, as space was let go before, so losing the focus adds just "up
    // 87".
    push(host, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(app.keys, (std::vector<std::string>{"down 87", "down 87 again", "down 32", "up 32", "up 87"}));
    EXPECT_EQ(app.focusChanges, std::vector<bool>{false});
    EXPECT_TRUE(host.keyboard().held().empty());
}

// Unfocused, the host runs one frame a second, so 3000 ms give exactly 3. These are subtracted
// below, leaving the frames of the last second, about 60.
TEST_F(HostTest, FocusLossDropsTheRateToOneAndFocusRestoresIt) {
    host.run(1000ms);
    const auto before = app.frames.size();
    push(host, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    host.run(3000ms);
    EXPECT_EQ(app.frames.size() - before, 3u);
    push(host, windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    host.run(1000ms);
    EXPECT_EQ(host.frameRate(), 60);
    EXPECT_NEAR(static_cast<double>(app.frames.size() - before - 3), 60, 1);
}

TEST_F(HostTest, TheMouseIsATouchInStageCoordinatesThroughTheLetterbox) {
    // A 320x180 window showing a 100x100 stage: scale 1.8, bars of 70 points left and right.
    host.setStageSize(100, 100);
    // A window x becomes a stage x by taking off the bar and dividing by the scale: 160 gives (160
    // - 70) / 1.8 = 50, 70 gives 0 and 250 gives 100.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 160;
    move.motion.y = 90;
    push(host, move);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 70;
    press.button.y = 0;
    push(host, press);
    // The same kind of event as the first, but with the button down it arrives as Moved instead of
    // Hover.
    move.motion.x = 250;
    push(host, move);
    push(host, windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // a button held while focus goes is let go
    ASSERT_EQ(app.pointers.size(), 4u);
    EXPECT_EQ(app.pointers[0].phase, TouchPhase::Hover);
    EXPECT_DOUBLE_EQ(app.pointers[0].x, 50);
    EXPECT_DOUBLE_EQ(app.pointers[0].y, 50);
    EXPECT_EQ(app.pointers[1].phase, TouchPhase::Began);
    EXPECT_DOUBLE_EQ(app.pointers[1].x, 0);
    EXPECT_EQ(app.pointers[2].phase, TouchPhase::Moved);
    EXPECT_DOUBLE_EQ(app.pointers[2].x, 100);
    EXPECT_EQ(app.pointers[3].phase, TouchPhase::Ended);
}

// SDL's finger ids are replaced by small ones, 700 by 1 and 701 by 2, and a finger keeps its
// number until it lifts. SDL gives finger positions as fractions of the window, so 0.5 of 320 is
// 160 and 0.25 of 180 is 45.
TEST_F(HostTest, FingersAreTouchesWithIdsOfTheirOwnAndTheMouseLeavingIsNoticed) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 700;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    push(host, finger);
    finger.tfinger.fingerId = 701;
    push(host, finger);
    finger.type = SDL_FINGERUP;
    finger.tfinger.fingerId = 700;
    push(host, finger);
    push(host, windowEvent(SDL_WINDOWEVENT_LEAVE));
    ASSERT_EQ(app.pointers.size(), 3u);
    EXPECT_EQ(app.pointers[0].id, 1);
    EXPECT_EQ(app.pointers[1].id, 2);
    EXPECT_EQ(app.pointers[2].id, 1);
    EXPECT_EQ(app.pointers[2].phase, TouchPhase::Ended);
    EXPECT_DOUBLE_EQ(app.pointers[0].x, 160);
    EXPECT_DOUBLE_EQ(app.pointers[0].y, 45);
    EXPECT_EQ(app.left, 1);
}

TEST_F(HostTest, AWindowSizeTheDesktopForcesIsLetterboxed) {
    host.setStageSize(320, 180);
    host.window().setSize(640, 360);
    host.pumpEvents();
    EXPECT_EQ(host.window().width(), 640);
    ASSERT_FALSE(app.resized.empty());
    EXPECT_DOUBLE_EQ(app.resized.back().scale(), 2);

    // A desktop that gives the window another shape: the stage keeps its own, with bars on two sides only.
    host.window().setSize(800, 300);
    host.pumpEvents();
    const Letterbox& box = host.letterbox();
    EXPECT_EQ(box.windowWidth, 800);
    // The smaller ratio wins: 800 / 320 is 2.5 but 300 / 180 is about 1.67. The stage is then
    // about 533 points wide, which leaves some 133 on each side and none above or below.
    EXPECT_DOUBLE_EQ(box.scale(), 300.0 / 180);
    EXPECT_DOUBLE_EQ(box.offsetX(), (800 - 320 * box.scale()) / 2);
    EXPECT_DOUBLE_EQ(box.offsetY(), 0);
    EXPECT_DOUBLE_EQ(box.stageX(box.windowX(100)), 100);
    EXPECT_DOUBLE_EQ(box.viewport().height, box.drawableHeight);

    host.window().setFullscreen(true);
    EXPECT_TRUE(host.window().fullscreen());
    host.window().setFullscreen(false);
    // The size is set again after fullscreen so that the last check does not depend on what the
    // window returned to.
    host.window().setSize(320, 180);
    host.pumpEvents();
    EXPECT_DOUBLE_EQ(host.letterbox().scale(), 1);
}

TEST_F(HostTest, ErrorsInTimersAndFramesAreReportedAndTheLoopGoesOn) {
    auto owner = make<Object>();
    int later = 0;
    after(owner.get(), 10ms, [] { throw std::runtime_error("timer went wrong"); });
    // Due at the same moment as the timer that throws, this one shows that a failure does not take
    // the other timers with it.
    after(owner.get(), 10ms, [&] { ++later; });
    app.throwInFrame = true;
    host.step();
    host.step();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(app.frames.size(), 2u);
    EXPECT_EQ(app.errors, (std::vector<std::string>{"a frame: frame went wrong", "a timer: timer went wrong",
                                                    "a frame: frame went wrong"}));
}

TEST_F(HostTest, AVirtualPadComesAndGoesWithItsControls) {
    std::vector<std::string> seen;
    auto listener = make<Object>();
    // Controls are subscribed to from within added, since they come with the pad. Values are cut
    // to four characters, which makes 1 read "1.00" but -1 read "-1.0".
    host.pads().added.add(listener.get(), [&](const std::shared_ptr<PadDevice>& pad) {
        seen.push_back("added " + pad->name());
        for (const auto& control : pad->controls()) {
            control->changed.add(listener.get(), [&](const PadControl& changed) {
                seen.push_back(changed.id() + "=" + std::to_string(changed.value()).substr(0, 4));
            });
        }
    });
    host.pads().removed.add(listener.get(),
                            [&](const std::shared_ptr<PadDevice>& pad) { seen.push_back("removed " + pad->name()); });
    host.step();
    host.virtualPads().plug("Test Pad");
    host.step();
    ASSERT_EQ(host.pads().devices().size(), 1u);
    const PadDevice& pad = *host.pads().devices()[0];
    EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT)->value(), 0);
    // A stick axis runs from -1 and a trigger from 0, so the two rest at different places in their
    // range.
    EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_LEFTY)->min(), -1);
    EXPECT_EQ(pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT)->min(), 0);

    // One change per step keeps the order of the notices certain. The ids carry SDL's own indices:
    // A is button 0, left x is axis 0 and the right trigger axis 5.
    host.virtualPads().set("a", 1);
    host.step();
    host.virtualPads().set("leftx", -1);
    host.step();
    host.virtualPads().set("righttrigger", 1);
    host.step();
    host.virtualPads().set("a", 0);
    host.step();
    host.virtualPads().unplug();
    host.step();
    // A pad pulled out with a stick pushed and a trigger held lets both go before it is removed.
    EXPECT_EQ(seen, (std::vector<std::string>{"added Test Pad", "BUTTON_0=1.00", "AXIS_0=-1.0", "AXIS_5=1.00",
                                              "BUTTON_0=0.00", "AXIS_0=0.00", "AXIS_5=0.00", "removed Test Pad"}));
    EXPECT_TRUE(host.pads().devices().empty());
}

TEST(FramePacer, TicksAtItsOwnRateWhateverTheDisplayRefreshes) {
    for (const double refresh : {30.0, 59.0, 60.0, 75.0, 144.0, 1000.0}) {
        SCOPED_TRACE(refresh);
        FramePacer pacer(60);
        ManualClock clock;
        int frames = 0;
        // A display that refreshes this often, each refresh a turn of the loop, for ten seconds.
        const int turns = static_cast<int>(refresh * 10);
        for (int turn = 0; turn < turns; ++turn) {
            // Each time is worked out from the turn number, so rounding does not add up over ten
            // seconds. At 75 Hz a turn lasts 13.3 ms and a frame 16.7: a pacer that restarted its
            // interval at each frame would take every second turn, 375 frames in place of 600.
            clock.set(Ms(turn * 1000.0 / refresh));
            frames += pacer.take(clock.now()) ? 1 : 0;
        }
        // A display slower than the rate cannot show every frame, but never runs more than one a turn.
        EXPECT_NEAR(frames, std::min(600.0, refresh * 10), 2);
    }
}

TEST(FramePacer, ASlowerRateWaitsItsWholeIntervalAndAFasterOneIsDueAtOnce) {
    FramePacer pacer(60);
    EXPECT_TRUE(pacer.take(0ms));
    // The new interval counts from the last frame taken, at 0 ms, so the next is due at 1000 and
    // not at 999.
    pacer.setRate(1);
    EXPECT_FALSE(pacer.take(999ms));
    EXPECT_TRUE(pacer.take(1000ms));
    EXPECT_EQ(pacer.elapsed(), 1000ms);
    pacer.setRate(60);
    // Back at 60 the next frame is due about 17 ms after the one at 1000, so 1020 is late enough
    // and 1030 comes before the one after it.
    EXPECT_TRUE(pacer.take(1020ms));
    EXPECT_FALSE(pacer.take(1030ms));
    // A loop stalled for a second does not run the lost frames in a burst.
    EXPECT_TRUE(pacer.take(2100ms));
    EXPECT_FALSE(pacer.take(2101ms));
}

}  // namespace
}  // namespace engine
