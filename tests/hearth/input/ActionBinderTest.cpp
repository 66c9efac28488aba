/*
 * Feeds an ActionBinder synthetic key events and a virtual SDL pad, and checks both what it
 * answers when asked and what it reports by itself. A test calls start() first: it hands the
 * host's keyboard and pads, a system description and a controller table to the binder class, then
 * makes the binder and listens to it. Keys take effect within key(), pad changes in the host step
 * that follows them. Reports gather in one list in the order they came, so comparing it also
 * catches a report too many.
 */
#include "hearth/input/ActionBinder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/SystemInfo.h"
#include "engine/host/TestHost.h"
#include "hearth/input/GamepadControls.h"

namespace hearth {
namespace {

using engine::KeyEvent;
using engine::KeyLocation;

constexpr int KEY_A = 65;
constexpr int KEY_LEFT = 37;
constexpr int KEY_SHIFT = 16;

// With this system the shipped table keeps just its catch-all platform, so a pad gets the model
// "any" unless a test passes another system or table.
ControllerSystem onLinux() {
    return {"", "Linux 6.1", "SDL 2.26.5"};
}

/// A binder on a test host, writing down what it reports.
class BinderTest : public ::testing::Test {
protected:
    // init() runs before the binder is made, as it supplies the keyboard, pads and table the
    // binder works with. The listeners write sign, action and controller index: pressing a key
    // bound to "left" gives "+left@0".
    void start(const ControllerSystem& system = onLinux(), std::string_view table = ControllerTable::shipped()) {
        ActionBinder::init(host.keyboard(), &host.pads(), system, table);
        binder = engine::make<ActionBinder>();
        binder->onActionActivated.add(binder.get(),
                                      [this](const std::string& action, const ActionEvent&, unsigned index) {
                                          seen.push_back("+" + action + "@" + std::to_string(index));
                                      });
        binder->onActionDeactivated.add(binder.get(),
                                        [this](const std::string& action, const ActionEvent&, unsigned index) {
                                            seen.push_back("-" + action + "@" + std::to_string(index));
                                        });
    }

    // The event comes back after delivery, so a caller can see whether a listener cancelled it.
    KeyEvent key(bool down, int code, KeyLocation location = KeyLocation::Standard, bool repeat = false) {
        KeyEvent event;
        event.type = down ? KeyEvent::Type::Down : KeyEvent::Type::Up;
        event.code = code;
        event.location = location;
        event.repeat = repeat;
        host.keyboard().deliver(event);
        return event;
    }

    // Setting the control changes only the virtual device; the binder hears of it in the step.
    // With two pads plugged in, the change shows up at index 1, the one plugged last.
    void pad(const std::string& control, double value) {
        host.virtualPads().set(control, value);
        host.step();
    }

    // Declared before the binder and so destroyed after it: the binder was set up on this host's
    // keyboard and pads.
    engine::TestHost host;
    std::shared_ptr<ActionBinder> binder;
    std::vector<std::string> seen;
};

TEST_F(BinderTest, KeysActivateTheirActionOnceAsControllerZero) {
    start();
    binder->addKeyboardActionBinding("left", KEY_LEFT);
    binder->addKeyboardActionBinding("left", KEY_A);
    binder->addKeyboardActionBinding("shift", KEY_SHIFT, static_cast<int>(KeyLocation::Right));
    // A code of -1 stands for any key at that location, so code 96 sets it off below without being
    // bound itself.
    binder->addKeyboardActionBinding("numpad", -1, static_cast<int>(KeyLocation::Numpad));

    EXPECT_TRUE(key(true, KEY_LEFT).cancelled());
    key(true, KEY_LEFT, KeyLocation::Standard, true);
    key(true, KEY_A);
    EXPECT_TRUE(binder->isActionActivated("left", 0, 0));
    EXPECT_FALSE(binder->isActionActivated("left", 0, 1));
    EXPECT_EQ(binder->getActionValue("left"), 1);
    // The other key still holds "left", so this release reports nothing.
    key(false, KEY_LEFT);
    EXPECT_TRUE(binder->isActionActivated("left"));
    key(false, KEY_A);
    EXPECT_FALSE(binder->isActionActivated("left"));
    // A release with no press before it still reports the action released.
    key(false, KEY_A);
    // Shift is bound on its right only.
    key(true, KEY_SHIFT, KeyLocation::Left);
    key(true, KEY_SHIFT, KeyLocation::Right);
    key(true, 96, KeyLocation::Numpad);
    // The second "-left@0" comes from the release without a press. The repeat, the second key for
    // "left" and the left Shift leave no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"+left@0", "-left@0", "-left@0", "+shift@0", "+numpad@0"}));
    // An unknown action is answered with false and 0, not with an error.
    EXPECT_FALSE(binder->isActionActivated("never bound"));
    EXPECT_EQ(binder->getActionValue("never bound"), 0);
}

TEST_F(BinderTest, AToleranceAsksForAPressWithinThatManySecondsStillHeld) {
    start();
    binder->addKeyboardActionBinding("solo", KEY_A);
    // The clock is set before the press because the tolerance counts from there. Pressed at 10.0
    // s, the key is 0.9 s old at 10.9 s and within the 1 s asked for; at 11.001 s it is too old.
    // Without a tolerance its age does not matter, as long as it is held.
    host.time().set(engine::Ms(10'000));
    key(true, KEY_A);
    host.time().set(engine::Ms(10'900));
    EXPECT_TRUE(binder->isActionActivated("solo", 1));
    host.time().set(engine::Ms(11'001));
    EXPECT_FALSE(binder->isActionActivated("solo", 1));
    EXPECT_TRUE(binder->isActionActivated("solo"));
}

TEST_F(BinderTest, RemovingABindingWithdrawsWhatItHeld) {
    start();
    binder->addKeyboardActionBinding("summon", KEY_A);
    binder->addKeyboardActionBinding("other", KEY_A);
    key(true, KEY_A);
    // The key is still down, yet the action is let go. "other", bound to the same key, keeps its
    // hold.
    binder->removeBindings({"summon"});
    EXPECT_FALSE(binder->isActionActivated("summon"));
    EXPECT_TRUE(binder->isActionActivated("other"));
    // Bound again while the key is still down: the next press counts, the release lets go.
    binder->addKeyboardActionBinding("summon", KEY_A);
    // The repeat counts as a press for the new binding, which holds nothing yet; "other" is
    // already held and is not reported again.
    key(true, KEY_A, KeyLocation::Standard, true);
    EXPECT_TRUE(binder->isActionActivated("summon"));
    key(false, KEY_A);
    EXPECT_FALSE(binder->isActionActivated("summon"));
    // On the release "other" now comes before "summon", which was bound again after it.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"+summon@0", "+other@0", "-summon@0", "+summon@0", "-other@0", "-summon@0"}));
}

TEST_F(BinderTest, APadDrivesActionsThroughItsModelAndLetsGoWhenPulledOut) {
    start();
    std::vector<double> values;
    binder->onActionValueChanged.add(binder.get(), [&](const std::string& action, double value) {
        if (action == "y-axis") {
            values.push_back(value);
        }
    });
    int devicesChanged = 0;
    binder->onDevicesChanged.add(binder.get(), [&] { ++devicesChanged; });
    binder->addGamepadActionBinding("select", GamepadControls::ACTION_DOWN);
    // The last argument ties this binding to the pad at index 0; the bindings without it take any
    // pad.
    binder->addGamepadActionBinding("y-axis", GamepadControls::STICK_LEFT_Y, 0);
    binder->addGamepadActionBinding("fire", GamepadControls::RT);
    // Bound to the pad and the keyboard at once, so that the key can keep "select" held after the
    // pad has gone.
    binder->addKeyboardActionBinding("select", KEY_A);
    binder->addGamepadActionBinding("up", GamepadControls::DPAD_UP);
    EXPECT_EQ(binder->getNumDevices(), 0);

    host.virtualPads().plug("Some Pad");
    host.step();
    ASSERT_EQ(binder->getNumDevices(), 1);
    EXPECT_EQ(binder->getModelAt(0)->id, "any");
    EXPECT_EQ(binder->getDeviceAt(1), nullptr);
    EXPECT_EQ(devicesChanged, 1);

    // The stick's y grows downward, as on every model.
    pad("lefty", 1);
    EXPECT_TRUE(binder->isActionActivated("y-axis", 0, 0));
    pad("lefty", -0.4);
    EXPECT_FALSE(binder->isActionActivated("y-axis"));
    // The action has been let go, but its value still follows the stick, sign included. SDL
    // carries an axis as a 16-bit integer, hence the small tolerance.
    EXPECT_NEAR(binder->getActionValue("y-axis"), -0.4, 0.001);
    pad("righttrigger", 1);
    pad("a", 1);
    key(true, KEY_A);
    EXPECT_TRUE(binder->isActionActivated("select", 0, 0));
    // Held as a pulled pad may leave it, with no release sent.
    binder->changeControl(GamepadControls::DPAD_UP, 1, 0, 1, 0, {});

    host.virtualPads().unplug();
    host.step();
    EXPECT_EQ(binder->getNumDevices(), 0);
    EXPECT_EQ(devicesChanged, 2);
    EXPECT_FALSE(binder->isActionActivated("fire"));
    EXPECT_EQ(binder->getActionValue("fire"), 0);
    EXPECT_EQ(binder->getActionValue("y-axis"), 0);
    // The keyboard still holds "select".
    EXPECT_TRUE(binder->isActionActivated("select"));
    EXPECT_FALSE(binder->isActionActivated("up"));
    // "y-axis" was already released at -0.4, so unplugging clears its value without a second
    // release. "select" shows one press for button and key together, and no release while the key
    // is down.
    EXPECT_EQ(seen, (std::vector<std::string>{"+y-axis@0", "-y-axis@0", "+fire@0", "+select@0", "+up@0", "-fire@0",
                                              "-up@0"}));
    // Calling front() on an empty vector is undefined, so the test stops here if no value was
    // reported.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), 1);
}

TEST_F(BinderTest, AnOldPlugInModelTurnsItsUpwardYAround) {
    // The Windows name keeps the platform whose "xbox360" model has its y output running from 1 to
    // -1. A raw -1 becomes 1, and a raw -0.5 becomes 0.5, which is already enough to activate.
    start({"", "Windows 10", "SDL 2.26.5"});
    binder->addGamepadActionBinding("down", GamepadControls::STICK_LEFT_Y);
    host.virtualPads().plug("Controller (XBOX 360 For Windows)");
    host.step();
    ASSERT_EQ(binder->getModelAt(0)->id, "xbox360");
    struct Case {
        double raw;
        double mapped;
        bool active;
    };
    // The cases share one pad with no reset between them: the action goes on, off and on again, so
    // their order matters.
    for (const Case& c : {Case{-1, 1, true}, Case{1, -1, false}, Case{-0.5, 0.5, true}}) {
        SCOPED_TRACE(c.raw);
        pad("lefty", c.raw);
        EXPECT_NEAR(binder->getActionValue("down"), c.mapped, 0.001);
        EXPECT_EQ(binder->isActionActivated("down"), c.active);
    }
}

TEST_F(BinderTest, WhenAnEarlierPadLeavesTheOthersKeepWhatTheyHoldAtTheirNewPlaces) {
    start();
    binder->addGamepadActionBinding("fire", GamepadControls::RT);
    const int first = host.virtualPads().plug("One");
    host.virtualPads().plug("Two");
    host.step();
    pad("righttrigger", 0.9);
    EXPECT_TRUE(binder->isActionActivated("fire", 0, 1));

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal SDL reads this field as the instance id, not the device index, so it names the
    // first pad whatever its place.
    removed.cdevice.which = first;
    SDL_PushEvent(&removed);
    host.step();
    ASSERT_EQ(binder->getNumDevices(), 1);
    EXPECT_EQ(binder->getDeviceAt(0)->name(), "Two");
    EXPECT_TRUE(binder->isActionActivated("fire", 0, 0));
    EXPECT_NEAR(binder->getActionValue("fire", 0), 0.9, 0.001);
    pad("righttrigger", 0);
    // The move from index 1 to 0 is not reported. The press is logged at 1 and its release at 0,
    // so a listener that pairs the two by index would miss the release.
    EXPECT_EQ(seen, (std::vector<std::string>{"+fire@1", "-fire@0"}));
}

/// Two pads of one model that splits its x axis in two and maps the Enter key.
constexpr const char* SPLIT_TABLE = R"(/* split */ {"platforms": {"test": {"filters": {},
    "gamepads": {"split": {"filters": {"name": ["Split"]},
        "controls": {"AXIS_0": {"targets": [{"target": "dpad_left", "min": 0, "max": -1},
                                            {"target": "dpad_right", "min": 0, "max": 1}], "min": 0, "max": 1},
                     "BUTTON_0": {"target": "action_down", "min": 0, "max": 1},
                     "BUTTON_1": {"nothing": 1}},
        "keys": [{"code": "ENTER", "location": "STANDARD", "target": "meta_start", "min": 0, "max": 1}]}}}}})";

TEST_F(BinderTest, ASplitAxisFeedsEachTargetAndAMappedKeyGoesToTheFirstPadOnly) {
    // The table's platform has empty filters and so fits this system too, and both pad names
    // contain "Split". The BUTTON_1 entry, which has no target, does not keep the rest from
    // loading.
    start(onLinux(), SPLIT_TABLE);
    binder->addGamepadActionBinding("left", GamepadControls::DPAD_LEFT);
    binder->addGamepadActionBinding("right", GamepadControls::DPAD_RIGHT);
    binder->addGamepadActionBinding("start", GamepadControls::START);
    binder->addGamepadActionBinding("jump", GamepadControls::ACTION_DOWN);
    host.virtualPads().plug("Split One");
    host.virtualPads().plug("Split Two");
    host.step();
    ASSERT_EQ(binder->getNumDevices(), 2);

    // One raw value goes to both targets. The left one's range, 0 to -1, turns -1 into 1; the
    // right one's, 0 to 1, clamps it to 0.
    pad("leftx", -1);
    EXPECT_TRUE(binder->isActionActivated("left", 0, 1));
    EXPECT_EQ(binder->getActionValue("left", 1), 1);
    EXPECT_EQ(binder->getActionValue("right", 1), 0);
    // Crossing to the other side needs no stop at the centre: 0.8 lies outside the left target's
    // range, so "left" falls to 0 and is released.
    pad("leftx", 0.8);
    EXPECT_FALSE(binder->isActionActivated("left"));
    EXPECT_NEAR(binder->getActionValue("right"), 0.8, 0.001);

    // 13 is Enter, which the model maps to the start control. Both pads have this model, but the
    // key counts for index 0 alone.
    key(true, 13);
    EXPECT_TRUE(binder->isActionActivated("start", 0, 0));
    EXPECT_FALSE(binder->isActionActivated("start", 0, 1));
    key(false, 13);
    EXPECT_FALSE(binder->isActionActivated("start"));

    // A binding for any pad is one binding: the second pad letting go of it releases the first's press too.
    binder->changeControl(GamepadControls::ACTION_DOWN, 1, 0, 1, 0, {});
    pad("a", 1);
    pad("a", 0);
    EXPECT_FALSE(binder->isActionActivated("jump"));

    pad("leftx", 1);
    EXPECT_TRUE(binder->isActionActivated("right", 0, 1));
    // The pad at index 1 is the one that leaves, and the press of "right" it was holding ends with
    // it.
    host.virtualPads().unplug();
    host.step();
    EXPECT_EQ(binder->getNumDevices(), 1);
    EXPECT_FALSE(binder->isActionActivated("right"));
}

}  // namespace
}  // namespace hearth
