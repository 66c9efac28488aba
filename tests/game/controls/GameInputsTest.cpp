// The in-match controls: moving by keys, pad and touch; the solo keys; the queued back and its guard; bindings by
// mode and from the saved keys; the controls torn down from inside their own callbacks.

#include "game/controls/GameInputs.h"

#include <cmath>

#include "game/controls/ControlsFixture.h"

namespace game::test {
namespace {

using Strings = std::vector<std::string>;
constexpr int HALF = STAGE_HEIGHT >> 1;

TEST_F(ControlsFixture, HeldMoveKeysSteerAtHalfTheStageHeight) {
    build();
    struct Case {
        std::vector<int> keys;
        int dx, dy;
    };
    const Case cases[] = {
        {{'A'}, -HALF, 0},          {{'D'}, HALF, 0},   {{'W'}, 0, -HALF}, {{'S'}, 0, HALF},
        {{'W', 'A'}, -HALF, -HALF}, {{'A', 'D'}, 0, 0}, {{}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        for (int code : c.keys) {
            key(true, code);
        }
        controls->update();
        EXPECT_EQ(controls->dx, c.dx);
        EXPECT_EQ(controls->dy, c.dy);
        EXPECT_EQ(controls->isJoystickPressed(), c.dx != 0 || c.dy != 0);
        EXPECT_EQ(controls->analogValue, 1);
        for (int code : c.keys) {
            key(false, code);
        }
    }
}

TEST_F(ControlsFixture, ThePadStickOverridesTheKeysBeyondItsDeadZoneAndTheRightStickAims) {
    build();
    plugPad();
    key(true, 'A');
    struct Case {
        double x, y;
        bool inverted;
        int dx, dy;
        double analog;
    };
    const Case cases[] = {
        {0.1, 0.1, false, -HALF, 0, 1},  // inside the dead zone: the keys steer
        {0.18, 0, false, 0, 0, 1},       // out of it but too short a push: nothing, not even the keys
        {0.6, -0.8, false, 60, -80, 1},  // a full push: one unit's length
        {0.3, 0.4, false, 30, 40, 0.5},  // half a push walks at half strength
        {0, 0.5, true, 0, -50, 0.5},     // the inverted stick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        GameInputs::invertYAxis = c.inverted;
        pad("leftx", c.x);
        pad("lefty", c.y);
        controls->update();
        EXPECT_NEAR(controls->dx, c.dx, 1);
        EXPECT_NEAR(controls->dy, c.dy, 1);
        EXPECT_NEAR(controls->analogValue, c.analog, 0.01);
    }
    // Big-picture mode never inverts.
    GameInputs::bigPictureMode = true;
    controls->update();
    EXPECT_NEAR(controls->dy, 50, 1);

    EXPECT_TRUE(std::isnan(GameInputs::moveAngleOverride));
    pad("rightx", -1);
    controls->update();
    EXPECT_NEAR(GameInputs::moveAngleOverride, 0, 0.01);
    pad("rightx", 0.1);
    controls->update();
    EXPECT_TRUE(std::isnan(GameInputs::moveAngleOverride));
}

TEST_F(ControlsFixture, SoloKeysPressTheirButtonsAndATriggerTurnsThemToSummonCards) {
    build();
    plugPad();
    int changes = 0;
    GameInputs::summonActivated.add(controls.get(), [&](bool) { ++changes; });
    // The solo keys work while the controls are off: the tutorial turns the stick off and asks for a solo.
    controls->setEnabled(false);
    for (int code : std::vector<int>{'U', 'I', 'O', KEY_SPACE, 'J', 'K', 'L', 186}) {
        tap(code);
    }
    pad("x", 1);
    pad("x", 0);
    pad("righttrigger", 1);
    EXPECT_TRUE(GameInputs::summonActive());
    for (int code : std::vector<int>{'U', 'I', 'O', KEY_SPACE}) {
        tap(code);
    }
    pad("righttrigger", 0);
    stage->advanceFrame(1 / 60.0);
    EXPECT_FALSE(GameInputs::summonActive());
    EXPECT_EQ(solos->pressed, (Strings{"power0", "power1", "power2", "stun", "summon0", "summon1", "summon2", "summon3",
                                       "power0", "summon0", "summon1", "summon2", "summon3"}));
    EXPECT_EQ(changes, 2);

    // Paused, the solos are ignored; without a panel or off the match screen, everything is.
    solos->pressed.clear();
    match->paused = true;
    tap('U');
    match->paused = false;
    match->shown = false;
    tap('U');
    match->shown = true;
    controls->soloButtons = nullptr;
    tap('U');
    EXPECT_TRUE(solos->pressed.empty());
}

TEST_F(ControlsFixture, EachModeBindsItsOwnActions) {
    struct Case {
        std::string mode;
        Strings pressed;
    };
    const Case cases[] = {
        {"normal", {"power0", "summon0"}},
        {"survival", {"power0"}},
        {"endless", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        match->currentMode = c.mode;
        build();
        solos->pressed.clear();
        tap('U');
        tap('J');
        EXPECT_EQ(solos->pressed, c.pressed);
        EXPECT_EQ(GameInputs::keyBinder()->isActionActivated(GameInputs::MOVE_LEFT), false);
        key(true, 'A');
        EXPECT_TRUE(GameInputs::keyBinder()->isActionActivated(GameInputs::MOVE_LEFT));
        key(false, 'A');
        controls->destroy();
    }
}

TEST_F(ControlsFixture, SavedKeysBindTheActionsAndAnActionMissingFromAnOldMapGetsKeyZero) {
    GameModel::gameSaves = std::make_shared<SaveData>();
    auto saved = KeyBindings::getDefaultBindings();
    saved[GameInputs::MOVE_LEFT] = KEY_LEFT;
    saved[GameInputs::ATTACK_SOLO] = 'L';  // shared with the third summon
    saved.erase(GameInputs::CAMERA_ZOOM_IN);
    GameModel::gameSaves->keyBindings = saved;
    KeyBindings::init();
    EXPECT_EQ(KeyBindings::getBindings(GameInputs::CAMERA_ZOOM_IN), 0);
    EXPECT_EQ(KeyBindings::getBindings(GameInputs::MOVE_LEFT), KEY_LEFT);
    build();

    key(true, 'A');
    controls->update();
    EXPECT_EQ(controls->dx, 0);
    key(false, 'A');
    key(true, KEY_LEFT);
    controls->update();
    EXPECT_EQ(controls->dx, -HALF);
    key(false, KEY_LEFT);
    tap('L');
    EXPECT_EQ(solos->pressed, (Strings{"power0", "summon2"}));
    // The zoom without a key is bound to key code 0, as the old map says.
    GameInputs::bigPictureMode = true;
    key(true, 0);
    stage->advanceFrame(1 / 60.0);
    EXPECT_NEAR(match->zoom, 0.01, 1e-9);
    key(false, 0);

    // New keys from the key-binding view take effect at once; a key held across the change lets go.
    key(true, KEY_LEFT);
    KeyBindings::updateBindings(KeyBindings::getDefaultBindings());
    controls->update();
    EXPECT_EQ(controls->dx, 0);
    key(false, KEY_LEFT);
    key(true, 'A');
    controls->update();
    EXPECT_EQ(controls->dx, -HALF);
    EXPECT_EQ(GameModel::gameSaves->keyBindings, KeyBindings::getDefaultBindings());
}

TEST_F(ControlsFixture, AFirstRunTakesTheDefaultsIntoTheSaveRoot) {
    GameModel::gameSaves = std::make_shared<SaveData>();
    KeyBindings::init();
    ASSERT_TRUE(GameModel::gameSaves->keyBindings);
    EXPECT_EQ(GameModel::gameSaves->keyBindings->size(), 14U);
    EXPECT_EQ(KeyBindings::getBindings(GameInputs::SUMMON4), 186);
    EXPECT_EQ(KeyBindings::getBindings("never an action"), 0);
}

TEST_F(ControlsFixture, ABackWaitsFiftyMillisecondsThenPausesOrResumes) {
    build();
    plugPad();
    host.run(engine::Ms{1100});  // clear of the guard at the start of the run
    tap(KEY_F1);
    pad("start", 1);  // a second back inside the wait adds nothing
    pad("start", 0);
    EXPECT_TRUE(match->asked.empty());
    host.run(engine::Ms{60});
    EXPECT_EQ(match->asked, Strings{"pause"});
    EXPECT_TRUE(traced("[GameInputs] Queuing Back Event... "));
    EXPECT_TRUE(traced("[GameInputs] Process Back Queue... time: "));

    match->paused = true;
    tap(KEY_ESCAPE);  // off the desktop, Escape is the game's own
    host.run(engine::Ms{60});
    EXPECT_EQ(match->asked, (Strings{"pause", "resume"}));

    // The back key's event goes no further.
    const engine::KeyEvent back = key(true, 0x1000016);
    EXPECT_TRUE(back.cancelled());
    EXPECT_TRUE(back.stopped());
}

TEST_F(ControlsFixture, ABackIsDroppedWithinASecondOfTheDefenceSoloOrTheThirdSummon) {
    build();
    plugPad();
    host.run(engine::Ms{1100});
    // The pad's B with its start: the defence solo, not a pause.
    pad("start", 1);
    pad("b", 1);
    host.run(engine::Ms{60});
    EXPECT_TRUE(match->asked.empty());
    pad("start", 0);
    pad("b", 0);
    // A back half a second after the third summon.
    tap('L');
    host.run(engine::Ms{500});
    pad("start", 1);
    host.run(engine::Ms{60});
    pad("start", 0);
    EXPECT_TRUE(match->asked.empty());
    EXPECT_TRUE(traced("[GameInputs] Clearing Back Queue (B was just pressed)  time: "));
    // Over a second later it counts again.
    host.run(engine::Ms{1000});
    pad("start", 1);
    host.run(engine::Ms{60});
    EXPECT_EQ(match->asked, Strings{"pause"});
    // While paused the defence solo is ignored and clears nothing.
    match->paused = true;
    tap(KEY_F1);
    tap('O');
    host.run(engine::Ms{60});
    EXPECT_EQ(match->asked, (Strings{"pause", "resume"}));
    EXPECT_EQ(solos->pressed, (Strings{"power2", "summon2"}));
}

TEST_F(ControlsFixture, OnDesktopEscapeIsLeftToTheScreen) {
    hearth::DeviceUtils::setDeviceOverride(std::string(hearth::DeviceUtils::DESKTOP));
    GameModel::gameSaves = std::make_shared<SaveData>();
    auto saved = KeyBindings::getDefaultBindings();
    saved[GameInputs::STUN_SOLO] = KEY_ESCAPE;
    GameModel::gameSaves->keyBindings = saved;
    KeyBindings::init();
    build();
    host.run(engine::Ms{1100});
    const engine::KeyEvent escape = key(true, KEY_ESCAPE);
    key(false, KEY_ESCAPE);
    host.run(engine::Ms{60});
    EXPECT_FALSE(escape.stopped());
    EXPECT_TRUE(match->asked.empty());
    EXPECT_TRUE(solos->pressed.empty());
    tap(KEY_F1);
    host.run(engine::Ms{60});
    EXPECT_EQ(match->asked, Strings{"pause"});
}

TEST_F(ControlsFixture, DestroyCancelsThePendingBack) {
    build();
    host.run(engine::Ms{1100});
    tap(KEY_F1);
    EXPECT_TRUE(controls->isBackEventQueued());
    controls->destroy();
    EXPECT_FALSE(controls->isBackEventQueued());
    host.run(engine::Ms{100});
    EXPECT_TRUE(match->asked.empty());
    // Gone from the binder too.
    tap(KEY_F1);
    tap('U');
    host.run(engine::Ms{100});
    EXPECT_TRUE(match->asked.empty());
    EXPECT_TRUE(solos->pressed.empty());
    EXPECT_EQ(GameInputs::instance(), nullptr);
}

TEST_F(ControlsFixture, TheControlsMayBeTornDownInsideTheirOwnBack) {
    build();
    host.run(engine::Ms{1100});
    // The pause dialog's screen ends the match: the HUD destroys its controls and lets go of the last owner.
    match->onOpen = [this] {
        controls->removeFromParent();
        controls->destroy();
        controls.reset();
    };
    tap(KEY_F1);
    host.run(engine::Ms{100});
    EXPECT_EQ(match->asked, Strings{"pause"});
    EXPECT_EQ(controls, nullptr);
    tap(KEY_F1);
    host.run(engine::Ms{100});
    EXPECT_EQ(match->asked, Strings{"pause"});
}

TEST_F(ControlsFixture, ASoloThatEndsTheMatchTearsTheControlsDownSafely) {
    build();
    struct Ending final : SoloPanel {
        std::function<void()> end;
        void pressPowerSolo(int) override { end(); }
        void pressSummonSolo(int) override { end(); }
        void pressStunSolo() override { end(); }
    };
    auto ending = std::make_shared<Ending>();
    ending->end = [this] {
        controls->removeFromParent();
        controls->destroy();
        controls.reset();
    };
    controls->soloButtons = ending;
    tap('O');  // the defence solo also clears the back queue after its press
    EXPECT_EQ(controls, nullptr);
    host.step();
}

TEST_F(ControlsFixture, PadsPluggedAndPulledAreToldAndRebound) {
    build();
    int added = 0;
    int removed = 0;
    GameInputs::controllerAdded.add(controls.get(), [&] { ++added; });
    GameInputs::controllerRemoved.add(controls.get(), [&] { ++removed; });
    EXPECT_FALSE(GameInputs::isControllerAttached());
    plugPad();
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(GameInputs::isControllerAttached());
    EXPECT_EQ(GameInputs::numControllers(), 1);
    host.virtualPads().unplug();
    host.step();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(GameInputs::numControllers(), 0);
    // With every pad gone the three co-op seats are free.
    EXPECT_EQ(match->seatsFreed, (std::vector<int>{1, 2, 3}));
    // A new match's controls drop the old listeners.
    controls->destroy();
    build();
    plugPad();
    EXPECT_EQ(added, 1);
}

TEST_F(ControlsFixture, AFloatingStickAppearsUnderTheFingerAndSteersOnceMovedFarEnough) {
    build();
    const auto& base = controls->stickBase();
    const auto& knob = controls->stickKnob();
    EXPECT_FALSE(base.visible());
    // The base is 0.45 in across at the screen's density; the knob 0.6 of it.
    const double baseWidth = hearth::DeviceUtils::dpi() * 0.45;
    EXPECT_NEAR(base.width(), baseWidth, 1e-6);
    EXPECT_NEAR(knob.width(), baseWidth * 0.6, 1e-6);
    EXPECT_NEAR(controls->maxStretch(), baseWidth * 0.3, 1e-6);

    touch(engine::TouchPhase::Began, 200, 400);
    EXPECT_TRUE(base.visible());
    EXPECT_EQ(base.x(), 200);
    EXPECT_EQ(base.y(), 400);
    // Less than a quarter of the knob: not yet a move.
    touch(engine::TouchPhase::Moved, 205, 400);
    controls->update();
    EXPECT_EQ(controls->dx, 0);
    EXPECT_EQ(knob.x(), 205);
    // Far enough: a full-length vector in that direction, the strength by the distance.
    touch(engine::TouchPhase::Moved, 230, 440);
    controls->update();
    EXPECT_EQ(controls->dx, static_cast<int>(HALF * 0.6));
    EXPECT_EQ(controls->dy, static_cast<int>(HALF * 0.8));
    EXPECT_NEAR(controls->analogValue, std::min(1.0, 50 / controls->maxStretch()), 1e-9);
    // Once started, even a small offset steers at full length.
    touch(engine::TouchPhase::Moved, 203, 400);
    controls->update();
    EXPECT_EQ(controls->dx, HALF);
    EXPECT_EQ(controls->dy, 0);
    // A second finger changes nothing.
    touch(engine::TouchPhase::Began, 600, 100, 2);
    match->pointerAt = {203, 400};
    controls->update();
    EXPECT_EQ(controls->dx, HALF);

    touch(engine::TouchPhase::Ended, 203, 400);
    EXPECT_EQ(controls->dx, 0);
    controls->update();
    EXPECT_EQ(controls->dx, 0);
    // The stick fades out after the finger has gone.
    for (int i = 0; i < 40; ++i) {
        controls->update();
    }
    EXPECT_FALSE(knob.visible());
}

TEST_F(ControlsFixture, OffTheStickTakesNoNewTouchButKeepsOneHeldFromBefore) {
    build();
    touch(engine::TouchPhase::Began, 200, 400);
    controls->setEnabled(false);  // turned off while on: the touch held stays
    touch(engine::TouchPhase::Moved, 400, 400);
    controls->update();
    EXPECT_EQ(controls->dx, HALF);
    controls->setEnabled(false);  // set again while off: it is dropped
    controls->update();
    EXPECT_EQ(controls->dx, 0);
    touch(engine::TouchPhase::Ended, 400, 400);
    touch(engine::TouchPhase::Began, 200, 400);
    touch(engine::TouchPhase::Moved, 400, 400);
    controls->update();
    EXPECT_EQ(controls->dx, 0);
}

TEST_F(ControlsFixture, TheFixedStickIsShownAtTheBottomLeftAndTheSavedSlotChoosesIt) {
    build();
    const double maxStretch = controls->maxStretch();
    ASSERT_TRUE(GameModel::applyFixedJoystick);
    GameModel::applyFixedJoystick(true);
    EXPECT_TRUE(GameInputs::enableFixedJoystick());
    const auto& base = controls->stickBase();
    const double width = hearth::DeviceUtils::dpi() * 0.7;
    EXPECT_NEAR(base.width(), width, 1e-6);
    EXPECT_TRUE(base.visible());
    EXPECT_EQ(base.alpha(), 1);
    EXPECT_NEAR(base.x(), 0.65 * width, 1e-6);
    EXPECT_NEAR(base.y(), STAGE_HEIGHT - 0.6 * width, 1e-6);
    EXPECT_EQ(controls->maxStretch(), maxStretch);
    // Pushed from the fixed base's centre.
    touch(engine::TouchPhase::Began, base.x(), base.y());
    touch(engine::TouchPhase::Moved, base.x() - 100, base.y());
    controls->update();
    EXPECT_EQ(controls->dx, -HALF);
    touch(engine::TouchPhase::Ended, base.x() - 100, base.y());
    controls->update();
    EXPECT_TRUE(base.visible());

    ASSERT_TRUE(GameModel::applyInvertYAxis);
    GameModel::applyInvertYAxis(true);
    EXPECT_TRUE(GameInputs::invertYAxis);
}

TEST_F(ControlsFixture, InBigPictureTheMouseSteersFromTheHeroAndTheZoomKeysHoldTheCamera) {
    GameInputs::bigPictureMode = true;
    build();
    EXPECT_EQ(controls->maxStretch(), UNIT);
    EXPECT_NEAR(controls->stickKnob().width(), 0.1 * STAGE_HEIGHT, 1e-6);
    touch(engine::TouchPhase::Began, 400, 250);
    controls->update();
    EXPECT_EQ(controls->dx, 0);
    EXPECT_EQ(controls->dy, -HALF);
    EXPECT_NEAR(controls->analogValue, 0.5, 1e-9);

    key(true, 187);
    stage->advanceFrame(1 / 60.0);
    stage->advanceFrame(1 / 60.0);
    key(true, 189);  // zooming in wins while both are held
    stage->advanceFrame(1 / 60.0);
    key(false, 187);
    stage->advanceFrame(1 / 60.0);
    EXPECT_NEAR(match->zoom, 0.02, 1e-9);
    match->paused = true;
    stage->advanceFrame(1 / 60.0);
    EXPECT_NEAR(match->zoom, 0.02, 1e-9);
}

}  // namespace
}  // namespace game::test
