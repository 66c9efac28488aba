/*
 * Runs ViewManager with a test host and logging screens, and checks how screens replace each
 * other, how back and next commands reach the current screen, and how the desktop window is sized.
 * Commands arrive by direct calls, by keys delivered to the host's keyboard or by pad controls
 * changed on the ActionBinder. They share a time guard, so tests move the host's clock by hand
 * between commands that should both count. The screens' log shows which commands got through and
 * in what order.
 */
#include "hearth/views/ViewManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "hearth/input/GamepadControls.h"
#include "hearth/views/ViewFixture.h"

namespace hearth {
namespace {

using namespace std::chrono_literals;

constexpr int ESCAPE = 27;
constexpr int BACKSPACE = 8;
constexpr int ANDROID_BACK = 0x1000016;

class ViewManagerTest : public ViewFixture {
protected:
    // Sets up the manager as desktop or Android, never both. Without a binder it is handed a null
    // pointer, and padPress must not be used.
    void start(bool desktop, bool withBinder = true) {
        if (withBinder) {
            ActionBinder::init(host.keyboard(), &host.pads(), {"", "Linux 6.1", "SDL 2.26.5"});
            binder = engine::make<ActionBinder>();
        }
        ViewManager::init({.stage = stage.get(),
                           .keyboard = &host.keyboard(),
                           .binder = binder.get(),
                           .animations = &animations,
                           .desktop = desktop,
                           .android = !desktop});
        // The flag is read at each check, so a test can switch loading on and off after this.
        ViewManager::setLoadingCheck([this] { return loading; });
        // Well past launch, so the first command is not taken for a repeat.
        host.time().advance(1000ms);
    }

    // Delivers a key down and then its key up. The event returned is the down one, so callers can
    // see whether it was cancelled or stopped.
    engine::KeyEvent press(int code) {
        engine::KeyEvent event;
        event.code = code;
        host.keyboard().deliver(event);
        engine::KeyEvent up = event;
        up.type = engine::KeyEvent::Type::Up;
        host.keyboard().deliver(up);
        return event;
    }

    void padPress(const char* control) {
        binder->changeControl(control, 1, 0, 1, 1, {});
        binder->changeControl(control, 0, 0, 1, 1, {});
    }

    std::shared_ptr<ActionBinder> binder;
    bool loading = false;
};

// Does nothing when advanced; only its presence on the animation clock matters.
struct Spinner final : engine::Animatable {
    void advanceTime(double) override {}
};

TEST_F(ViewManagerTest, ShowReplacesTheScreenAndDestroysOnlyThoseThatAskForIt) {
    start(true);
    auto overlay = std::make_shared<engine::Sprite>();
    stage->mainRoot().addChild(overlay);
    auto spinner = std::make_shared<Spinner>();
    // Added before the first screen, to show that show() clears the running animations.
    animations.add(spinner);

    auto title = ViewManager::show<LoggingScreen>(log, "title", true);
    EXPECT_FALSE(animations.contains(spinner.get()));
    // False keeps this screen from being destroyed when the shop replaces it: it leaves the stage,
    // but the log has no story:destroy. The title, which asked for it, is destroyed before the
    // story is laid out.
    auto story = ViewManager::show<LoggingScreen>(log, "story", false);
    auto shop = ViewManager::show<LoggingScreen>(log, "shop", true);

    EXPECT_EQ(log.joined(),
              "title:layout 800x600 title:in title:destroy story:layout 800x600 story:in shop:layout 800x600 "
              "shop:in");
    EXPECT_EQ(ViewManager::currentView(), shop);
    EXPECT_EQ(title->parent(), nullptr);
    EXPECT_EQ(story->parent(), nullptr);
    EXPECT_FALSE(story->isDestroyed());
    // New screens go under whatever the root already holds: the curtain, the overlays.
    EXPECT_EQ(stage->mainRoot().childIndex(shop.get()), 0);
    EXPECT_EQ(stage->mainRoot().numChildren(), 2);
}

TEST_F(ViewManagerTest, BackAndNextShareOneGuardOf350Ms) {
    start(true);
    ViewManager::show<LoggingScreen>(log, "title");
    log.events.clear();

    struct Step {
        engine::Ms wait;
        bool back;
        bool reaches;
    };
    // Accepted commands fall at 0, 400 and 750 ms. The one at 200 is too early, and so is the one
    // at 749, just 349 after the last accepted; at 750 exactly 350 have passed, which is enough.
    const Step steps[] = {
        {0ms, true, true},    {200ms, true, false},  // a second press 200 ms after the first is the same press
        {200ms, false, true},                        // 400 ms after the accepted back
        {349ms, true, false}, {1ms, true, true},     // an ignored command does not restart the guard
    };
    for (const Step& step : steps) {
        host.time().advance(step.wait);
        // Each step may add one event or none, so the growth of the log tells whether the command
        // arrived.
        const std::size_t before = log.events.size();
        step.back ? ViewManager::goBack() : ViewManager::goNext();
        EXPECT_EQ(log.events.size() - before, step.reaches ? 1u : 0u) << log.joined();
    }
    EXPECT_EQ(log.joined(), "title:back title:next title:back");
}

TEST_F(ViewManagerTest, NothingReachesTheScreenWhileASceneLoads) {
    start(false);
    ViewManager::show<LoggingScreen>(log, "shop");
    log.events.clear();
    loading = true;
    ViewManager::goNext();
    press(ANDROID_BACK);
    padPress(GamepadControls::START);
    EXPECT_EQ(log.joined(), "");

    loading = false;
    // No time has passed since the blocked commands, so this press shows that they did not start
    // the guard.
    press(ANDROID_BACK);
    host.time().advance(400ms);
    padPress(GamepadControls::START);
    host.time().advance(400ms);
    padPress(GamepadControls::BACK);  // the pads' back off the desktop
    EXPECT_EQ(log.joined(), "shop:back shop:next shop:back");
}

TEST_F(ViewManagerTest, AndroidBackIsCancelledOnlyWhenTheScreenHandlesIt) {
    start(false, false);  // the binder cancels every key it hears
    // The last argument makes goBack return false: the screen is told of the back, but the key
    // stays uncancelled.
    ViewManager::show<LoggingScreen>(log, "title", true, false);
    EXPECT_FALSE(press(ANDROID_BACK).cancelled());  // the platform's own handling applies
    // The back the title did not handle still started the guard, so the next press is dropped and
    // never reaches the shop.
    ViewManager::show<LoggingScreen>(log, "shop", true, true);
    EXPECT_FALSE(press(ANDROID_BACK).cancelled());  // ignored by the guard
    host.time().advance(400ms);
    EXPECT_TRUE(press(BACKSPACE).cancelled());
    EXPECT_FALSE(press(ESCAPE).cancelled());
    EXPECT_EQ(log.joined(),
              "title:layout 800x600 title:in title:back title:destroy shop:layout 800x600 shop:in shop:back");
}

TEST_F(ViewManagerTest, OnTheDesktopEscapeReachesOnlyTheScreensBackHandler) {
    start(true);
    // Binds the same key to an action, to show that the binder does not hear it either.
    binder->addKeyboardActionBinding("pause", ESCAPE);
    int heard = 0;
    auto other = engine::make<engine::Sprite>();
    // This listener counts releases as well as presses, so a count of 0 means neither half of the
    // key reached it. The one below counts presses only.
    host.keyboard().add(
        other.get(), [&](engine::KeyEvent&) { ++heard; }, 5, false);
    host.keyboard().add(
        other.get(), [&](engine::KeyEvent& event) { heard += event.isDown() ? 1 : 0; }, 0, true);
    ViewManager::show<LoggingScreen>(log, "title");
    log.events.clear();

    const engine::KeyEvent escape = press(ESCAPE);
    EXPECT_TRUE(escape.cancelled());  // never leaves full screen
    EXPECT_TRUE(escape.stopped());
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(binder->isActionActivated("pause"));
    EXPECT_EQ(log.joined(), "title:back");

    // The pad's back on the desktop is the right face button.
    host.time().advance(400ms);
    // Ignored on the desktop without starting the guard, so the next control gets through with no
    // wait.
    padPress(GamepadControls::BACK);
    padPress(GamepadControls::ACTION_RIGHT);
    EXPECT_EQ(log.joined(), "title:back title:back");
}

TEST_F(ViewManagerTest, DuringAMatchTheBinderLeavesBackAndNextToTheMatchButKeysStillReachIt) {
    start(true);
    auto match = ViewManager::show<LoggingScreen>(log, "match");
    // Set after the screen is shown; the manager still sees it when the pad commands come.
    match->match = true;
    log.events.clear();
    padPress(GamepadControls::ACTION_RIGHT);
    padPress(GamepadControls::START);
    EXPECT_EQ(log.joined(), "");
    // Gets through at once, so the pad commands that were left alone did not start the guard.
    press(ESCAPE);
    EXPECT_EQ(log.joined(), "match:back");
}

TEST_F(ViewManagerTest, AScreenMayReplaceItselfInsideItsOwnBackHandler) {
    start(true);
    auto match = ViewManager::show<LoggingScreen>(log, "match");
    std::weak_ptr<LoggingScreen> watch = match;
    // Captures the fixture and not the screen, since a screen holding a pointer to itself would
    // never be freed.
    match->onBack = [this] { ViewManager::show<LoggingScreen>(log, "shop"); };
    // Drops the test's own reference, so the weak pointer can show when the last one is gone.
    match.reset();
    log.events.clear();

    // The screen is destroyed while its goBack is still running, so its memory has to last until
    // that returns. Releasing the retired objects then frees it.
    press(ESCAPE);
    engine::releaseRetired();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(log.joined(), "match:back match:destroy shop:layout 800x600 shop:in");
}

TEST_F(ViewManagerTest, SizesTheDesktopWindowFromTheScreenHeight) {
    struct Seen {
        std::string fullscreen;
        int width = 0, height = 0;
    };
    Seen seen;
    // The fitStage hook throws to show that sizing the window carries on without passing the error
    // to the caller.
    ViewManager::setWindow({.setFullscreen = [&](bool on) { seen.fullscreen = on ? "on" : "off"; },
                            .setSize =
                                [&](int width, int height) {
                                    seen.width = width;
                                    seen.height = height;
                                },
                            .screenHeight = [] { return 1080; },
                            .fitStage = [] { throw std::runtime_error("no display yet"); }});
    struct Case {
        std::string size;
        std::string fullscreen;
        int width, height;
    };
    // Heights are 0.6, 0.75 and 0.95 of the 1080 screen, and widths are 1.7 times the height with
    // the fraction dropped: 1080 * 0.6 = 648, and 648 * 1.7 = 1101.6 gives 1101. Zeros mean that
    // no size was set, as in full screen.
    const Case cases[] = {
        {"small", "off", 1101, 648}, {"medium", "off", 1377, 810}, {"large", "off", 1744, 1026},
        {"fullscreen", "on", 0, 0},  {"huge", "on", 0, 0},  // an unknown saved size counts as full screen
    };
    for (const Case& c : cases) {
        // Cleared for each case, so values left by the one before cannot satisfy the checks.
        seen = {};
        EXPECT_NO_THROW(ViewManager::sizeDesktopWindow(c.size));
        EXPECT_EQ(seen.fullscreen, c.fullscreen) << c.size;
        EXPECT_EQ(seen.width, c.width) << c.size;
        EXPECT_EQ(seen.height, c.height) << c.size;
    }
}

}  // namespace
}  // namespace hearth
