// The corner stick: where it sits, how far its knob is pushed, its nine zones, its axes and its fading.

#include "game/controls/Joystick.h"

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/display/touch/TouchRouter.h"
#include "engine/host/TestHost.h"

namespace game {
namespace {

using engine::TouchPhase;

// Tests drive the stick with touches sent through the router on an 800 x 600 stage, and read back
// its state, offset and alpha. Eases and fades advance only when a test runs the host's clock.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = engine::make<engine::Stage>(800, 600);
        router = std::make_unique<engine::TouchRouter>(stage);
    }
    void TearDown() override {
        // The router was built on the stage, so it goes first. Retired objects are released last,
        // once the stage has let go of them.
        router.reset();
        stage->destroy();
        stage.reset();
        engine::releaseRetired();
    }

    static std::shared_ptr<engine::Texture> square(int size) {
        engine::Bitmap pixels(size, size);
        std::fill(pixels.pixels.begin(), pixels.pixels.end(), 255);
        return engine::Texture::fromBitmap(pixels);
    }

    /// A 90 px base with a 30 px knob, 10 px in from the left and 20 px up from the bottom unless set otherwise.
    std::shared_ptr<Joystick> place(int baseSize = 90, const std::string& align = JoystickAlign::BOTTOM_LEFT) {
        auto stick = engine::make<Joystick>(square(baseSize), square(30));
        stick->align = align;
        stick->marginX = 10;
        stick->marginY = 20;
        stage->mainRoot().addChild(stick);
        return stick;
    }

    // The same leading 1 goes out with each event, so Began, Moved and Ended belong to one touch.
    void send(TouchPhase phase, double x, double y) { router->handle({1, phase, x, y}); }

    engine::TestHost host;
    std::shared_ptr<engine::Stage> stage;
    std::unique_ptr<engine::TouchRouter> router;
};

TEST_F(JoystickTest, ItSitsInItsCornerWithTheKnobFreeToMoveWithinTheBase) {
    struct Case {
        std::string align;
        double x, y;
    };
    // The margins count from the edges the corner names: BR gives x = 800 - 90 - 10 = 700 and y =
    // 600 - 90 - 20 = 490. An unknown name falls back to the bottom left.
    for (const Case& c : {Case{"BL", 10, 490}, Case{"BR", 700, 490}, Case{"TL", 10, 20}, Case{"TR", 700, 20},
                          Case{"elsewhere", 10, 490}}) {
        SCOPED_TRACE(c.align);
        auto stick = place(90, c.align);
        EXPECT_EQ(stick->base().x(), c.x);
        EXPECT_EQ(stick->base().y(), c.y);
        EXPECT_EQ(stick->knob().x(), c.x + 45);
        EXPECT_EQ(stick->knob().y(), c.y + 45);
        const engine::Rect area = stick->movementArea();
        // The area is the room for the knob's middle: half a knob (15) in from the base's edge and
        // 90 - 30 = 60 wide.
        EXPECT_EQ(area.x, c.x + 15);
        EXPECT_EQ(area.width, 60);
        // Leaves the stage empty for the next corner's stick.
        stick->removeFromParent();
    }
}

TEST_F(JoystickTest, TheKnobFollowsTheFingerUpToTheEdgeOfItsAreaAndEasesHome) {
    auto stick = place();
    EXPECT_EQ(stick->offset(), (engine::Point{0, 0}));
    send(TouchPhase::Began, 55, 535);
    send(TouchPhase::Moved, 70, 520);
    // The middle is (55, 535) and the knob may go 30 px each way: 15 / 30 = 0.5. Up is negative.
    EXPECT_EQ(stick->offset(), (engine::Point{0.5, -0.5}));
    // Dragged far outside: on the edge, fully pushed, for as long as the touch lasts.
    send(TouchPhase::Moved, 700, 0);
    // Each axis is limited by itself, so a diagonal push reaches 1 on both.
    EXPECT_EQ(stick->offset(), (engine::Point{1, -1}));
    send(TouchPhase::Moved, -300, 900);
    EXPECT_EQ(stick->offset(), (engine::Point{-1, 1}));
    send(TouchPhase::Ended, -300, 900);
    // The state is CENTER as soon as the touch ends, while the knob still needs time to ease back.
    EXPECT_EQ(stick->state(), JoystickState::CENTER);
    host.run(engine::Ms{250});
    EXPECT_EQ(stick->offset(), (engine::Point{0, 0}));
    // Off the stage it reports nothing.
    send(TouchPhase::Began, 55, 535);
    send(TouchPhase::Moved, 85, 535);
    stick->removeFromParent();
    EXPECT_EQ(stick->offset(), (engine::Point{0, 0}));
}

TEST_F(JoystickTest, PressedItReportsTheZoneOfTheKnob) {
    auto stick = place();
    struct Case {
        double x, y;
        const std::string& zone;
    };
    // The middle zone is tested at its rim: 14 px right and down is still CENTER, 15 px right is
    // RIGHT and 16 px up is UP.
    const Case cases[] = {
        {80, 535, JoystickState::RIGHT},    {30, 535, JoystickState::LEFT},     {55, 500, JoystickState::UP},
        {55, 570, JoystickState::DOWN},     {90, 500, JoystickState::UP_RIGHT}, {90, 600, JoystickState::DOWN_RIGHT},
        {0, 600, JoystickState::DOWN_LEFT}, {0, 0, JoystickState::UP_LEFT},     {55, 535, JoystickState::CENTER},
        {69, 549, JoystickState::CENTER},   {55, 519, JoystickState::UP},       {70, 535, JoystickState::RIGHT},
    };
    // One touch stays down for the whole table, so a zone must depend on the knob's place and not
    // on the zone before it.
    send(TouchPhase::Began, 55, 535);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        send(TouchPhase::Moved, c.x, c.y);
        EXPECT_EQ(stick->state(), c.zone);
    }
}

TEST_F(JoystickTest, AStickWithoutVerticalMovementKeepsToItsMiddleRow) {
    auto stick = place();
    stick->allowVerticalMovement = false;
    send(TouchPhase::Began, 55, 535);
    // At the top and bottom heights a free stick would report UP_RIGHT and DOWN_RIGHT.
    for (double y : {0.0, 535.0, 900.0}) {
        send(TouchPhase::Moved, 90, y);
        EXPECT_EQ(stick->state(), JoystickState::RIGHT);
        EXPECT_EQ(stick->offset().y, 0);
    }
    send(TouchPhase::Moved, 0, 0);
    EXPECT_EQ(stick->state(), JoystickState::LEFT);
}

TEST_F(JoystickTest, ABaseHardlyLargerThanTheKnobReportsNoPush) {
    auto stick = place(31);
    ASSERT_EQ(stick->movementArea().width, 1);
    send(TouchPhase::Began, 25, 560);
    send(TouchPhase::Moved, 100, 600);
    // The knob still moves to the area's right edge, 10 + 15 + 1 = 26. Only the reported push
    // stays 0, though the knob is at its limit.
    EXPECT_EQ(stick->knob().x(), 26);
    EXPECT_EQ(stick->offset(), (engine::Point{0, 0}));
}

TEST_F(JoystickTest, HiddenWhenInactiveItFadesInUnderTheFingerAndOutAfter) {
    auto stick = place();
    stick->setHideWhenInactive(true);
    EXPECT_EQ(stick->alpha(), 0);
    // Transparent, it still takes the touch on its base.
    send(TouchPhase::Began, 55, 535);
    host.run(engine::Ms{250});
    EXPECT_EQ(stick->alpha(), 1);
    send(TouchPhase::Ended, 55, 535);
    host.run(engine::Ms{100});
    // 100 ms is too short for the fade to finish, which puts the next call in the middle of it.
    EXPECT_GT(stick->alpha(), 0);
    // Turned off mid-fade: shown at once, and the fade stops.
    stick->setHideWhenInactive(false);
    EXPECT_EQ(stick->alpha(), 1);
    // Time for a fade left running to pull the alpha down again.
    host.run(engine::Ms{250});
    EXPECT_EQ(stick->alpha(), 1);
}

}  // namespace
}  // namespace game
