#include "engine/display/scroll/Scroller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

constexpr Ms FRAME{1000.0 / 60};

/// A vertical strip 100 high over content 400 high: positions run from 0 down to -300.
class ScrollerTest : public ::testing::Test {
protected:
    Scroller make(ScrollerSettings settings = {}) {
        Scroller scroller(settings);
        scroller.setViewport(100, 100);
        scroller.setContent(100, 400);
        return scroller;
    }

    /// Drags from `from` to `to` on y at `perFrame` px a frame, then lifts the finger at once.
    void fling(Scroller& scroller, double from, double to, double perFrame) {
        scroller.touchBegan(0, from, now);
        const double direction = to > from ? 1 : -1;
        for (double y = from; direction * (to - y) > 0;) {
            y += direction * std::min(perFrame, std::abs(to - y));
            now += FRAME;
            scroller.touchMoved(0, y, now);
        }
        scroller.touchEnded(0, to, now);
    }

    /// Runs frames until the scroller rests; the positions it passed through.
    std::vector<double> settle(Scroller& scroller, Ms frame = FRAME) {
        std::vector<double> seen;
        for (int i = 0; i < 2000 && scroller.moving(); ++i) {
            now += frame;
            scroller.advance(frame);
            seen.push_back(scroller.y());
        }
        EXPECT_FALSE(scroller.moving());
        return seen;
    }

    Ms now{1000};
};

TEST_F(ScrollerTest, FollowsTheFingerAndLagsPastTheEnds) {
    Scroller scroller = make({.holdDistance = 10});
    scroller.touchBegan(0, 200, now);
    struct Step {
        double finger;
        double position;
        bool dragging;
    };
    // Inside the hold distance nothing moves; past it the content follows what the finger moves beyond it.
    for (auto [finger, position, dragging] :
         {Step{195, 0, false}, Step{185, -5, true}, Step{150, -40, true}, Step{230, 20, true}, Step{250, 30, true},
          Step{190, 0, true}, Step{-110, -300, true}, Step{-170, -330, true}}) {
        scroller.touchMoved(0, finger, now);
        EXPECT_EQ(scroller.y(), position) << finger;
        EXPECT_EQ(scroller.dragging(), dragging) << finger;
    }
    EXPECT_EQ(scroller.x(), 0);

    // Held still before lifting: no throw, and the content springs back to its end.
    now += 300ms;
    scroller.touchEnded(0, -170, now);
    const std::vector<double> back = settle(scroller);
    for (std::size_t i = 1; i < back.size(); ++i) {
        EXPECT_GT(back[i], back[i - 1]);
    }
    EXPECT_EQ(scroller.y(), -300);
    EXPECT_LT(back.size(), 40u);
}

TEST_F(ScrollerTest, AThrowSlowsByFrictionAndStopsOnTouch) {
    Scroller scroller = make();
    fling(scroller, 300, 260, 10);  // 0.6 px per ms, upwards
    EXPECT_EQ(scroller.y(), -40);
    ASSERT_TRUE(scroller.moving());
    double last = scroller.y();
    double lastStep = INFINITY;
    for (int i = 0; i < 20; ++i) {
        scroller.advance(FRAME);
        const double step = last - scroller.y();
        EXPECT_GT(step, 0);
        EXPECT_LT(step, lastStep);
        lastStep = step;
        last = scroller.y();
    }
    // A finger stops it where it is.
    scroller.touchBegan(0, 50, now);
    EXPECT_FALSE(scroller.moving());
    const double held = scroller.y();
    scroller.advance(FRAME);
    EXPECT_EQ(scroller.y(), held);
    scroller.touchEnded(0, 50, now + 10ms);
    EXPECT_FALSE(scroller.moving());

    // Left alone, it travels about speed x frame / -ln(friction) and rests inside the ends.
    Scroller free = make();
    fling(free, 300, 260, 10);
    settle(free);
    EXPECT_NEAR(free.y(), -40 - 0.6 * FRAME.count() / -std::log(0.95), 5);

    // Only the last 100 ms count: a slow start does not slow a quick finish.
    Scroller quick = make();
    quick.touchBegan(0, 300, now);
    for (int i = 0; i < 30; ++i) {
        now += FRAME;
        quick.touchMoved(0, 300 - i * 0.1, now);
    }
    for (int i = 1; i <= 6; ++i) {
        now += FRAME;
        quick.touchMoved(0, 297 - i * 10, now);
    }
    quick.touchEnded(0, 237, now);
    const double released = quick.y();
    quick.advance(FRAME);
    EXPECT_NEAR(released - quick.y(), 0.6 * FRAME.count() * (0.95 - 1) / std::log(0.95), 0.3);
}

TEST_F(ScrollerTest, RunsTheSameAtAnyFrameRate) {
    Scroller fast = make();
    Scroller slow = make();
    fling(fast, 300, 280, 10);
    fling(slow, 300, 280, 10);
    settle(fast, FRAME);
    settle(slow, FRAME * 4);
    EXPECT_NEAR(fast.y(), slow.y(), 1);
}

TEST_F(ScrollerTest, AThrowPastAnEndOvershootsAndComesBack) {
    Scroller scroller = make();
    scroller.setPosition(0, -280);
    fling(scroller, 300, 240, 20);  // 1.2 px per ms toward the end
    const std::vector<double> path = settle(scroller);
    const double deepest = *std::min_element(path.begin(), path.end());
    EXPECT_LT(deepest, -300);
    EXPECT_GT(deepest, -360);
    EXPECT_EQ(scroller.y(), -300);
    EXPECT_EQ(scroller.fractionY(), 1);

    // Without overscroll the content stops at its ends, both in the drag and in the throw.
    Scroller stuck = make({.overscroll = false});
    stuck.touchBegan(0, 100, now);
    stuck.touchMoved(0, 160, now + 10ms);
    EXPECT_EQ(stuck.y(), 0);
    stuck.touchMoved(0, 40, now + 20ms);
    EXPECT_EQ(stuck.y(), -60);
    stuck.touchEnded(0, 40, now + 20ms);
    stuck.setPosition(0, -280);
    fling(stuck, 300, 240, 20);
    const std::vector<double> stopped = settle(stuck);
    EXPECT_EQ(*std::min_element(stopped.begin(), stopped.end()), -300);
    EXPECT_EQ(stuck.y(), -300);
}

TEST_F(ScrollerTest, RestsOnPagesAndAnimatesItsOwnMoves) {
    Scroller paged = make({.snapY = 100});
    fling(paged, 300, 290, 1);  // a slow throw from 0 would end near -30: the first page
    settle(paged);
    EXPECT_EQ(paged.y(), 0);
    fling(paged, 300, 240, 20);
    settle(paged);
    EXPECT_EQ(std::fmod(paged.y(), 100), 0);
    EXPECT_LT(paged.y(), -100);

    Scroller scroller = make();
    scroller.scrollTo(0, -1000, true);
    const std::vector<double> path = settle(scroller);
    EXPECT_EQ(scroller.y(), -300);
    EXPECT_LE(path.size(), 13u);  // 200 ms
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_LT(path[i], path[i - 1]);
    }
    EXPECT_EQ(scroller.fractionY(), 1);
    scroller.scrollTo(0, -150, false);
    EXPECT_EQ(scroller.fractionY(), 0.5);

    // Content that shrinks under the view brings it back within the new ends.
    scroller.setContent(100, 200);
    settle(scroller);
    EXPECT_EQ(scroller.y(), -100);
    scroller.setContent(100, 50);
    settle(scroller);
    EXPECT_EQ(scroller.y(), 0);
    EXPECT_EQ(scroller.fractionY(), 0);
}

TEST_F(ScrollerTest, ScrollsOnTheAxesItIsGiven) {
    Scroller both({.horizontal = true, .vertical = true});
    both.setViewport(100, 100);
    both.setContent(500, 500);
    both.touchBegan(100, 100, now);
    both.touchMoved(70, 60, now + 10ms);
    EXPECT_EQ(both.x(), -30);
    EXPECT_EQ(both.y(), -40);

    // A vertical strip ignores sideways movement, also when judging the hold distance.
    Scroller strip = make({.holdDistance = 10});
    strip.touchBegan(100, 100, now);
    strip.touchMoved(40, 95, now + 10ms);
    EXPECT_FALSE(strip.dragging());
    EXPECT_EQ(strip.x(), 0);
    strip.touchEnded(40, 95, now + 20ms);
    EXPECT_FALSE(strip.moving());
}

}  // namespace
}  // namespace engine
