// Touches on the display tree: capture, bubbling, hover, what can be hit, buttons and the wheel.

#include "engine/display/touch/TouchRouter.h"

#include "engine/display/ButtonBase.h"
#include "engine/display/touch/TouchFixture.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

class TouchRouterTest : public TouchFixture {};

// The target is chosen once, at Began, and later phases go to it wherever the finger is. For each
// phase the event climbs from the target through its parents to the stage, which is why the
// expected list comes in groups of three.
TEST_F(TouchRouterTest, ATouchStaysWithWhatItBeganOnAndBubblesUp) {
    auto group = make<Sprite>();
    group->setName("group");
    stage->mainRoot().addChild(group);
    auto a = quad(*group, "a", 0, 0);
    auto b = quad(stage->mainRoot(), "b", 100, 0);
    // The casts give the braced list one element type; the four pointers differ and would not
    // deduce otherwise.
    for (DisplayObject* each : {static_cast<DisplayObject*>(a.get()), static_cast<DisplayObject*>(group.get()),
                                static_cast<DisplayObject*>(b.get()), static_cast<DisplayObject*>(stage.get())}) {
        record(*each);
    }
    // Naming the stage after record() works because the recorder reads the name when an event
    // arrives, not when it is added.
    stage->setName("stage");
    send(TouchPhase::Began, 5, 5, 1);
    send(TouchPhase::Moved, 105, 5, 1);  // over b, still a's
    send(TouchPhase::Ended, 150, 80, 1);
    EXPECT_EQ(heard, (Strings{"a:began", "group:began", "stage:began", "a:moved", "group:moved", "stage:moved",
                              "a:ended", "group:ended", "stage:ended"}));
    EXPECT_EQ(router->touchCount(), 0);

    // A listener that stops the event keeps it from the parents.
    heard.clear();
    // Added after group's recorder, so "group:began" is still written; only the stage above goes
    // without.
    group->touched.add(group.get(), [](TouchEvent& event) { event.stopPropagation(); });
    send(TouchPhase::Began, 5, 5, 2);
    EXPECT_EQ(heard, (Strings{"a:began", "group:began"}));
    // Touch 2 was never ended, so the router still holds it, and stopping the event has not
    // changed its target.
    const Touch* touch = router->touch(2);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->target, a);
}

TEST_F(TouchRouterTest, TwoFingersAreTwoTouchesAndQuickTapsCount) {
    auto a = quad(stage->mainRoot(), "a", 0, 0);
    auto b = quad(stage->mainRoot(), "b", 100, 0);
    send(TouchPhase::Began, 5, 5, 1);
    send(TouchPhase::Began, 105, 5, 2);
    EXPECT_EQ(router->touch(1)->target, a);
    EXPECT_EQ(router->touch(2)->target, b);
    // Only finger 1 moves. Its previous position is where it began, x 5, and finger 2 keeps the
    // phase Began because nothing new was sent for it.
    send(TouchPhase::Moved, 8, 9, 1);
    EXPECT_DOUBLE_EQ(router->touch(1)->previousGlobalX, 5);
    EXPECT_DOUBLE_EQ(router->touch(1)->globalY, 9);
    EXPECT_EQ(router->touch(2)->phase, TouchPhase::Began);
    send(TouchPhase::Ended, 8, 9, 1);
    // The same finger is down again 16 ms after its release and one point away, which counts as
    // the second tap of a series.
    send(TouchPhase::Began, 9, 9, 1);
    EXPECT_EQ(router->touch(1)->tapCount, 2);
    send(TouchPhase::Ended, 9, 9, 1);
    // With the 16 ms that send() adds, over a second passes since the last release, so the count
    // starts again at 1.
    time->advance(Ms{1000});
    send(TouchPhase::Began, 9, 9, 1);
    EXPECT_EQ(router->touch(1)->tapCount, 1);
}

TEST_F(TouchRouterTest, HoverMovesFromObjectToObjectAndEndsWhenThePointerLeaves) {
    auto a = quad(stage->mainRoot(), "a", 0, 0);
    auto b = quad(stage->mainRoot(), "b", 100, 0);
    record(*a);
    record(*b);
    // Two hovers over a are both reported. Crossing to b tells a that the pointer has left before
    // b hears its first hover, and pointerLeft() gives b the same notice with no new object to
    // follow.
    send(TouchPhase::Hover, 5, 5);
    send(TouchPhase::Hover, 6, 5);
    send(TouchPhase::Hover, 105, 5);
    EXPECT_EQ(router->hovered(), b.get());
    router->pointerLeft();
    EXPECT_EQ(router->hovered(), nullptr);
    EXPECT_EQ(heard, (Strings{"a:hover", "a:hover", "a:left", "b:hover", "b:left"}));
}

// Where no object qualifies the hit falls through to the stage, so a stage target in the table
// means that the quad at that point was passed over.
TEST_F(TouchRouterTest, OnlyVisibleTouchableObjectsInsideTheClipAreHit) {
    auto clipped = make<Sprite>();
    // The child is 40 points wide but its parent shows only the first 10, so (30, 30) lies on the
    // child and still misses it.
    clipped->setClipRect(Rect{0, 0, 10, 10});
    stage->mainRoot().addChild(clipped);
    auto wide = quad(*clipped, "wide", 0, 0, 40);
    auto shy = make<Sprite>();
    shy->setTouchable(false);
    stage->mainRoot().addChild(shy);
    auto hidden = quad(*shy, "hidden", 100, 0);
    auto ghost = quad(stage->mainRoot(), "ghost", 150, 0);
    ghost->setAlpha(0);
    auto gone = quad(stage->mainRoot(), "gone", 150, 50);
    gone->setVisible(false);

    struct Case {
        double x, y;
        DisplayObject* hit;
    };
    const Case cases[] = {
        {5, 5, wide.get()},      // inside the clip
        {30, 30, stage.get()},   // on the child, outside its parent's clip
        {105, 5, stage.get()},   // the child of an untouchable container
        {155, 5, ghost.get()},   // transparent, still touched
        {155, 55, stage.get()},  // invisible
    };
    for (const Case& each : cases) {
        send(TouchPhase::Began, each.x, each.y, 3);
        EXPECT_EQ(router->touch(3)->target.get(), each.hit) << each.x << ", " << each.y;
        // Ending the touch frees id 3, so that the next case begins a new touch and is tested for
        // a hit afresh.
        send(TouchPhase::Ended, each.x, each.y, 3);
    }
}

TEST_F(TouchRouterTest, TheWheelGoesToWhatIsUnderThePointerAndUp) {
    auto group = make<Sprite>();
    stage->mainRoot().addChild(group);
    auto a = quad(*group, "a", 0, 0);
    std::vector<double> deltas;
    DisplayObject* firstTarget = nullptr;
    a->wheeled.add(a.get(), [&](ScrollWheelEvent& event) {
        deltas.push_back(event.delta);
        firstTarget = event.target;
    });
    // Group records the negated delta so that the result tells who wrote each entry: 2 from a,
    // then -2 from group, proves the order as well as the count.
    group->wheeled.add(group.get(), [&](ScrollWheelEvent& event) {
        deltas.push_back(-event.delta);
        event.stopPropagation();
    });
    bool stageHeard = false;
    stage->wheeled.add(stage.get(), [&](ScrollWheelEvent&) { stageHeard = true; });
    router->wheel({2, 5, 5});
    EXPECT_EQ(deltas, (std::vector<double>{2, -2}));
    EXPECT_EQ(firstTarget, a.get());
    EXPECT_FALSE(stageHeard);
    // Nothing lies at (150, 50), as a covers only 0..20, so the stage itself is the target and
    // group cannot stop the event.
    router->wheel({1, 150, 50});
    EXPECT_TRUE(stageHeard);
}

/// A 20 x 20 button at (50, 40).
class ButtonTouchTest : public TouchFixture {
protected:
    // The base SetUp has to come first, since it makes the stage that the button is added to. The
    // face quad gives the button its 20 x 20 area.
    void SetUp() override {
        TouchFixture::SetUp();
        button = make<ButtonBase>();
        quad(*button, "face", 0, 0);
        button->setPosition(50, 40);
        stage->mainRoot().addChild(button);
        button->triggered.add(button.get(), [this] { ++triggered; });
    }

    std::shared_ptr<ButtonBase> button;
    int triggered = 0;
};

// A press is judged by how far it strays from the button's edge at x 70: ending at 115 is 45
// points out and still triggers, ending at 125 is 55 out and does not.
TEST_F(ButtonTouchTest, APressLetGoWithinReachTriggersAndOneThatStraysFartherIsGivenUp) {
    struct Case {
        const char* what;
        double endX;
        int triggers;
    };
    // The button spans x 50..70; the reach ends 50 points beyond.
    const Case cases[] = {{"on it", 60, 1}, {"beside it", 115, 1}, {"too far", 125, 0}};
    for (const Case& each : cases) {
        triggered = 0;
        send(TouchPhase::Began, 60, 50);
        EXPECT_EQ(button->state(), ButtonBase::State::Down) << each.what;
        send(TouchPhase::Moved, each.endX, 50);
        send(TouchPhase::Ended, each.endX, 50);
        EXPECT_EQ(triggered, each.triggers) << each.what;
        EXPECT_FALSE(button->pressed());
    }
    // Once it has strayed, coming back does not bring the press back.
    triggered = 0;
    send(TouchPhase::Began, 60, 50);
    // At 190 the finger is 120 points past the edge, so the press is dropped at this move. The
    // state stays Up on return although the finger is still down.
    send(TouchPhase::Moved, 190, 50);
    send(TouchPhase::Moved, 60, 50);
    EXPECT_EQ(button->state(), ButtonBase::State::Up);
    send(TouchPhase::Ended, 60, 50);
    EXPECT_EQ(triggered, 0);

    // A press still held when the window loses the focus ends without a release.
    send(TouchPhase::Began, 60, 50);
    // The last field marks the touch as taken away. Its position is on the button, where an
    // ordinary end would trigger, so the flag alone makes the difference.
    router->handle({MOUSE_TOUCH_ID, TouchPhase::Ended, 60, 50, true});
    EXPECT_EQ(triggered, 0);
    EXPECT_FALSE(button->pressed());
}

TEST_F(ButtonTouchTest, HoverShowsOverAndLeavingShowsUp) {
    send(TouchPhase::Hover, 60, 50);
    EXPECT_EQ(button->state(), ButtonBase::State::Over);
    send(TouchPhase::Hover, 150, 50);
    EXPECT_EQ(button->state(), ButtonBase::State::Up);
    send(TouchPhase::Hover, 60, 50);
    router->pointerLeft();
    EXPECT_EQ(button->state(), ButtonBase::State::Up);
}

TEST_F(ButtonTouchTest, AButtonTornDownByItsOwnListenerIsSafe) {
    // Added after the counter from SetUp, so the count reaches 1 before this listener removes and
    // destroys the button and drops the fixture's pointer, all while the event is still being
    // delivered.
    button->triggered.add(button.get(), [this] {
        button->removeFromParent();
        button->destroy();
        button.reset();
    });
    send(TouchPhase::Began, 60, 50);
    send(TouchPhase::Ended, 60, 50);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button, nullptr);
    // Objects let go during the delivery are released here. The hover and press that follow at the
    // same spot must find the stage, not a button the router still remembers.
    releaseRetired();
    send(TouchPhase::Hover, 60, 50);
    send(TouchPhase::Began, 60, 50);
    EXPECT_EQ(router->touch(MOUSE_TOUCH_ID)->target, stage);
}

}  // namespace
}  // namespace engine
