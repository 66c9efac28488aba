// The tree without drawing: bounds, matrices, hit tests, child order and the events of joining and leaving.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Error.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

// The tolerance absorbs the rounding that rotations bring in: the cosine of the double nearest π/2
// is about 6e-17 rather than 0, so an exact comparison could fail on a turned object.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

// The pivot is the point of the quad that lands on its position, and scale and rotation act around
// it. With pivot x 10 and scale x -2, the edges 0 and 20 land at 100 + 20 = 120 and 100 - 20 = 80,
// hence x 80 and width 40. A quarter turn sends (x, y) to (-y, x), so the unpivoted quad spans 90
// to 100 across and 50 to 70 down.
TEST(DisplayTree, BoundsFollowPivotScaleAndRotation) {
    struct Case {
        double pivotX, pivotY, scaleX, scaleY, rotation;
        Rect expected;  // of a 20 x 10 quad at (100, 50), in its parent
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0, {100, 50, 20, 10}},
        {10, 5, 1, 1, 0, {90, 45, 20, 10}},
        {0, 0, -1, 1, 0, {80, 50, 20, 10}},
        {10, 5, -2, 1, 0, {80, 45, 40, 10}},
        {0, 0, 1, -0.5, 0, {100, 45, 20, 5}},
        {0, 0, 1, 1, std::numbers::pi / 2, {90, 50, 10, 20}},
        {10, 5, 1, 1, std::numbers::pi, {90, 45, 20, 10}},
    };
    auto parent = make<Sprite>();
    for (const Case& c : cases) {
        auto quad = make<Quad>(20, 10);
        parent->addChild(quad);
        quad->setPosition(100, 50);
        quad->setPivot(c.pivotX, c.pivotY);
        quad->setScaleX(c.scaleX);
        quad->setScaleY(c.scaleY);
        quad->setRotation(c.rotation);
        SCOPED_TRACE(testing::Message() << c.scaleX << " " << c.rotation);
        expectRect(quad->getBounds(parent.get()), c.expected);
        // width() measures in the parent's space, so a quarter turn makes it 10, and a mirrored
        // quad still reports a positive size.
        EXPECT_NEAR(quad->width(), c.expected.width, 1e-9);
        EXPECT_GT(quad->width(), 0);
    }
}

// The size setters work through the scale and leave the geometry alone, which is why quadWidth()
// stays 20. setWidth(40) gives 40 / 20 = 2 and keeps the sign left by the -3, so the result is -2.
TEST(DisplayTree, SizeSettersScaleAndKeepAMirror) {
    auto parent = make<Sprite>();
    auto quad = make<Quad>(20, 10);
    parent->addChild(quad);
    quad->setScaleX(-3);
    quad->setWidth(40);
    EXPECT_DOUBLE_EQ(quad->scaleX(), -2);
    EXPECT_DOUBLE_EQ(quad->width(), 40);
    quad->setHeight(5);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(quad->quadWidth(), 20);
}

TEST(DisplayTree, SpacesConvertBothWays) {
    auto stage = make<Stage>(100, 100);
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    auto quad = make<Quad>(10, 10);
    stage->mainRoot().addChild(outer);
    outer->addChild(inner);
    inner->addChild(quad);
    outer->setPosition(50, 0);
    outer->setScale(2);
    inner->setRotation(std::numbers::pi / 2);
    quad->setPosition(5, 0);

    // The quad's origin is (5, 0) in inner, (0, 5) in outer after the quarter turn, (0, 10) once
    // doubled and (50, 10) after outer's offset.
    const Point global = quad->localToGlobal({0, 0});
    EXPECT_NEAR(global.x, 50, 1e-9);
    EXPECT_NEAR(global.y, 10, 1e-9);
    const Point back = quad->globalToLocal(global);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // A null target measures in the space at the top of the tree, here the stage's.
    expectRect(quad->getBounds(nullptr), {30, 10, 20, 20});
    // The target may also lie below the measured object. Outer holds nothing but the quad, so in
    // the quad's space its bounds are the quad's own.
    expectRect(outer->getBounds(quad.get()), {0, 0, 10, 10});
    expectRect(quad->getBounds(inner.get()), {5, 0, 10, 10});

    auto stranger = make<Sprite>();
    // No chain of parents links the two objects, so there is no matrix between them and the call
    // throws.
    EXPECT_THROW(quad->getBounds(stranger.get()), Error);
    EXPECT_EQ(quad->stage(), stage.get());
    // The root is the child of the stage that the object hangs under, not the stage itself.
    EXPECT_EQ(quad->root(), &stage->mainRoot());
    EXPECT_EQ(stranger->stage(), nullptr);
}

TEST(DisplayTree, HitTestsRespectVisibilityTouchabilityAndClips) {
    auto stage = make<Stage>(100, 100);
    auto box = make<Sprite>();
    auto quad = make<Quad>(40, 40);
    stage->mainRoot().addChild(box);
    box->addChild(quad);
    box->setPosition(10, 10);

    EXPECT_EQ(stage->hitTest({20, 20}), quad.get());
    quad->setAlpha(0);
    EXPECT_EQ(stage->hitTest({20, 20}), quad.get()) << "a transparent object still takes touches";
    quad->setVisible(false);
    // Inside its 100 x 100 area the stage itself is the answer when nothing else is hit; outside
    // it there is none.
    EXPECT_EQ(stage->hitTest({20, 20}), stage.get());
    quad->setVisible(true);
    box->setTouchable(false);
    EXPECT_EQ(stage->hitTest({20, 20}), stage.get()) << "an untouchable container hides its children";
    box->setTouchable(true);
    // The clip is in the box's own coordinates. With the box at (10, 10) it covers 10 to 30 on the
    // stage, so 25 is inside and 35 is cut off, although the quad reaches to 50.
    box->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(stage->hitTest({25, 25}), quad.get());
    EXPECT_EQ(stage->hitTest({35, 35}), stage.get()) << "outside the clip";
    EXPECT_EQ(stage->hitTest({150, 150}), nullptr);

    auto cover = make<Quad>(100, 100);
    stage->overlayRoot().addChild(cover);
    EXPECT_EQ(stage->hitTest({25, 25}), cover.get()) << "the overlay root lies above the main one";
}

TEST(DisplayTree, ChildrenMoveSortAndSwap) {
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    std::shared_ptr<DisplayObject> q[4];
    for (int i = 0; i < 4; ++i) {
        q[i] = make<Quad>(1, 1);
        q[i]->setName("q" + std::to_string(i));
        a->addChild(q[i]);
    }
    const auto order = [](const DisplayObjectContainer& c) {
        std::string names;
        for (const auto& child : c.children()) {
            names += child->name() + " ";
        }
        return names;
    };
    // Adding a child that is already here moves it to the new index instead of listing it twice.
    a->addChildAt(q[3], 0);
    EXPECT_EQ(order(*a), "q3 q0 q1 q2 ");
    a->setChildIndex(q[3].get(), 3);
    a->swapChildren(q[0].get(), q[1].get());
    EXPECT_EQ(order(*a), "q1 q0 q2 q3 ");
    EXPECT_EQ(a->getChildByName("q2"), q[2].get());
    EXPECT_EQ(a->childIndex(q[2].get()), 2);

    b->addChildAt(q[0], 0);  // reparenting moves it
    EXPECT_EQ(order(*a), "q1 q2 q3 ");
    EXPECT_EQ(q[0]->parent(), b.get());

    // Equal keys keep their order.
    q[1]->setY(5);
    q[2]->setY(1);
    q[3]->setY(5);
    // The sort must be stable: q1 and q3 both have y 5, and q1 stays ahead because it was ahead
    // before.
    a->sortChildren([](const DisplayObject& l, const DisplayObject& r) { return l.y() < r.y(); });
    EXPECT_EQ(order(*a), "q2 q1 q3 ");

    q[0]->removeFromParent();
    // Removing an object that has no parent does nothing, unlike removeChild() with an object that
    // is not a child, which throws.
    EXPECT_NO_THROW(q[0]->removeFromParent());
    EXPECT_EQ(b->numChildren(), 0);
}

TEST(DisplayTree, RejectsBadChildren) {
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    a->addChild(b);
    // Either of these two calls would close a loop of parents, and a walk up or down the tree
    // would then never end.
    EXPECT_THROW(b->addChild(a), Error);
    EXPECT_THROW(a->addChild(a), Error);
    // With one child, the positions for adding are 0 and 1, and the only index to read is 0.
    EXPECT_THROW(a->addChildAt(make<Quad>(1, 1), 5), Error);
    EXPECT_THROW(a->getChildAt(1), Error);
    EXPECT_THROW(a->removeChild(a.get()), Error);
}

TEST(DisplayTree, StageEventsReachTheWholeSubtree) {
    auto stage = make<Stage>(10, 10);
    auto group = make<Sprite>();
    auto leaf = make<Quad>(1, 1);
    group->addChild(leaf);
    int added = 0, onStage = 0, offStage = 0, removed = 0;
    group->added.add(group.get(), [&] { ++added; });
    // The leaf joined its group before the group had a stage, so its stage events can come only
    // from the group's own joining and leaving, passed down the subtree.
    leaf->addedToStage.add(leaf.get(), [&] { ++onStage; });
    leaf->removedFromStage.add(leaf.get(), [&] { ++offStage; });
    group->removed.add(group.get(), [&] { ++removed; });
    stage->mainRoot().addChild(group);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(onStage, 1);
    stage->overlayRoot().addChild(group);  // a move: leaves and joins again
    EXPECT_EQ(offStage, 1);
    EXPECT_EQ(onStage, 2);
    group->removeFromParent();
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(offStage, 2);
}

}  // namespace
}  // namespace engine
