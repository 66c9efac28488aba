// The scrolling window on the stage: taps reach its controls, drags move the content and take their presses,
// throws run on with the frames, and the wheel turns it.

#include "engine/display/scroll/ScrollContainer.h"

#include "engine/display/ButtonBase.h"
#include "engine/display/touch/TouchFixture.h"

namespace engine {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;

/// A window 100 x 100 at (50, 0) over a column 400 high, with a 40 x 40 button at its top.
class ScrollContainerTest : public TouchFixture {
protected:
    void SetUp() override {
        TouchFixture::SetUp();
        window = make<ScrollContainer>(100, 100);
        window->setX(50);
        stage->mainRoot().addChild(window);
        quad(window->content(), "column", 0, 0, 1)->setScaleY(400);
        button = make<ButtonBase>();
        quad(*button, "face", 0, 0, 40);
        window->content().addChild(button);
        button->triggered.add(button.get(), [this] { ++triggered; });
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            time->advance(Ms{1000.0 / 60});
            stage->advanceFrame(FRAME_SECONDS);
        }
    }

    std::shared_ptr<ScrollContainer> window;
    std::shared_ptr<ButtonBase> button;
    int triggered = 0;
};

TEST_F(ScrollContainerTest, AMoveWithinTheHoldIsATapOnTheButton) {
    send(TouchPhase::Began, 70, 20, 1);
    send(TouchPhase::Moved, 70, 20 - ScrollContainer::HOLD_DISTANCE + 1, 1);
    send(TouchPhase::Ended, 70, 20 - ScrollContainer::HOLD_DISTANCE + 1, 1);
    EXPECT_EQ(triggered, 1);
    EXPECT_DOUBLE_EQ(window->content().y(), 0);
}

TEST_F(ScrollContainerTest, ADragScrollsTakesThePressAndIsThrown) {
    send(TouchPhase::Began, 70, 30, 1);
    EXPECT_TRUE(button->pressed());
    send(TouchPhase::Moved, 70, 25, 1);
    send(TouchPhase::Moved, 70, 0, 1);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(router->touch(1)->target, window);
    // The content follows the finger past the hold distance only.
    EXPECT_DOUBLE_EQ(window->content().y(), -(30 - ScrollContainer::HOLD_DISTANCE));
    send(TouchPhase::Ended, 70, -10, 1);
    EXPECT_EQ(triggered, 0);
    const double released = window->content().y();
    frames(5);
    EXPECT_LT(window->content().y(), released);  // thrown on
    frames(600);
    EXPECT_FALSE(window->scroller().moving());
    EXPECT_GE(window->content().y(), -300);
}

TEST_F(ScrollContainerTest, PulledPastTheStartItSpringsBack) {
    send(TouchPhase::Began, 70, 60, 1);
    send(TouchPhase::Moved, 70, 90, 1);
    EXPECT_GT(window->content().y(), 0);
    EXPECT_LT(window->content().y(), 30 - ScrollContainer::HOLD_DISTANCE);  // resisted
    time->advance(Ms{500});
    send(TouchPhase::Ended, 70, 90, 1);
    frames(120);
    EXPECT_DOUBLE_EQ(window->content().y(), 0);
}

TEST_F(ScrollContainerTest, TheWheelScrollsUntilTheEndAndOnlyThenPassesOn) {
    bool stageHeard = false;
    stage->wheeled.add(stage.get(), [&](ScrollWheelEvent&) { stageHeard = true; });
    router->wheel({-2, 70, 50});
    frames(30);
    EXPECT_DOUBLE_EQ(window->content().y(), -2 * ScrollContainer::WHEEL_STEP);
    EXPECT_FALSE(stageHeard);
    router->wheel({5, 70, 50});
    frames(30);
    EXPECT_DOUBLE_EQ(window->content().y(), 0);
    router->wheel({1, 70, 50});
    EXPECT_TRUE(stageHeard);
}

TEST_F(ScrollContainerTest, OnlyWhatShowsInTheWindowIsTouched) {
    window->setViewportSize(100, 50);
    window->scroller().setPosition(0, -10);  // the button shows from y 0 to 30
    window->update();
    struct Case {
        double x, y;
        DisplayObject* hit;
    };
    const Case cases[] = {
        {60, 20, button->getChildAt(0).get()},  // the button
        {60, 70, stage.get()},                  // content clipped below the window
        {160, 20, stage.get()},                 // beside the window
        {120, 40, window.get()},                // the window where its content leaves it empty
    };
    for (const Case& each : cases) {
        send(TouchPhase::Began, each.x, each.y, 1);
        EXPECT_EQ(router->touch(1)->target.get(), each.hit) << each.x << ", " << each.y;
        send(TouchPhase::Ended, each.x, each.y, 1);
    }
}

}  // namespace
}  // namespace engine
