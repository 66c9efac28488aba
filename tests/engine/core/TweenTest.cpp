/*
 * Checks tweens against a manual clock: each runTo sets the time and steps the shared tween list
 * once. Expected values follow from elapsed time, so a test can jump straight to the moment it
 * cares about. The tweens write into local doubles through Property::of, with a fixture object as
 * their owner.
 */
#include "engine/core/Tween.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { setClock(time); }
    void TearDown() override {
        // A tween may still point at a local of the finished test, so the list is cleared before
        // it is updated.
        tweens().clear();
        tweens().update();
    }
    void runTo(double ms) {
        time->set(Ms{ms});
        tweens().update();
    }
    std::shared_ptr<ManualClock> time = std::make_shared<ManualClock>();
    std::shared_ptr<Object> owner = make<Object>();
};

TEST_F(TweenTest, ReadsStartAfterDelayAndLandsExactlyOnTheEnd) {
    double x = 0.1;
    int completions = 0;
    tweens().to(owner.get(), 300ms, {{Property::of(x), 0.7}},
                {.delay = 100ms, .ease = Ease::QuadOut, .onComplete = [&] { ++completions; }});
    x = 1.0;  // changed during the delay: the tween starts from here
    runTo(100);
    EXPECT_DOUBLE_EQ(x, 1.0);
    runTo(250);
    // 150 of 300 ms have run after the delay, and QuadOut turns 0.5 into 0.75, so x is 0.775.
    EXPECT_DOUBLE_EQ(x, 1.0 + (0.7 - 1.0) * 0.75);
    runTo(400);
    // Compared exactly, since the last step must give the end value itself and not a rounded
    // interpolation.
    EXPECT_EQ(x, 0.7);
    runTo(500);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NewerTweenTakesThePropertyWhenItStartsNotWhenMade) {
    double x = 0;
    tweens().to(owner.get(), 1000ms, {{Property::of(x), 100}});
    tweens().to(owner.get(), 100ms, {{Property::of(x), -50}}, {.delay = 500ms});
    runTo(400);
    EXPECT_DOUBLE_EQ(x, 40);
    runTo(600);
    EXPECT_DOUBLE_EQ(x, -50);
    // The older tween would have written 90 here, but it lost the property when the newer one
    // started at 500.
    runTo(900);
    EXPECT_DOUBLE_EQ(x, -50);
}

TEST_F(TweenTest, YoyoEndlessAndFinishAndCancelByTarget) {
    double x = 0;
    auto id = tweens().to(owner.get(), 100ms, {{Property::of(x), 10}}, {.repeats = -1, .yoyo = true});
    // Halfway through the second, reversed run: 10 back toward 0 gives 5. At 1080 ten runs are
    // over and the eleventh goes forward again, 80% done.
    runTo(150);
    EXPECT_DOUBLE_EQ(x, 5);
    runTo(1080);
    EXPECT_DOUBLE_EQ(x, 8);
    tweens().cancelTarget(&x);
    EXPECT_FALSE(tweens().isRunning(id));

    double y = 3;
    bool done = false;
    auto jump = tweens().to(owner.get(), 100ms, {{Property::of(y), 9}}, {.onComplete = [&] { done = true; }});
    // Finishing writes the end value and runs onComplete at once, without the clock moving.
    tweens().finish(jump);
    EXPECT_EQ(y, 9);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenItsOwnerIsDestroyedInsideItsStep) {
    double x = 0;
    bool done = false;
    tweens().to(owner.get(), 100ms, {{Property::of(x), 1}},
                {.onStep = [&] { owner->destroy(); }, .onComplete = [&] { done = true; }});
    runTo(50);
    runTo(200);
    EXPECT_FALSE(done);
    EXPECT_EQ(tweens().size(), 0u);
}

}  // namespace
}  // namespace engine
