/*
 * Drives the shared timer queue with a manual clock, so time moves only when a test calls runTo.
 * That sets the clock first and then updates the queue, which runs the callbacks that are due.
 */
#include "engine/core/Timers.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"

namespace engine {
namespace {

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override { setClock(time); }
    void TearDown() override {
        // Callbacks capture locals of the finished test body by reference, so they must be cleared
        // before the update.
        timers().clear();
        timers().update(time->now());
    }
    void runTo(double ms) {
        time->set(Ms{ms});
        timers().update(time->now());
    }
    std::shared_ptr<ManualClock> time = std::make_shared<ManualClock>();
};

TEST_F(TimersTest, FiresWhenDueInDueOrderAndEndsAtDestroy) {
    auto owner = make<Object>();
    std::string order;
    after(owner.get(), 30ms, [&] { order += "b"; });
    after(owner.get(), 10ms, [&] { order += "a"; });
    auto id = after(owner.get(), 20ms, [&] { order += "x"; });
    cancel(id);
    runTo(9);
    EXPECT_EQ(order, "");
    runTo(40);
    EXPECT_EQ(order, "ab");

    after(owner.get(), 10ms, [&] { order += "never"; });
    owner->destroy();
    runTo(100);
    EXPECT_EQ(order, "ab");
}

TEST_F(TimersTest, RepeatingTimerFiresOncePerUpdateAndOwnerMayDestroyItselfInside) {
    auto owner = make<Object>();
    int ticks = 0;
    every(owner.get(), 50ms, [&] {
        if (++ticks == 3) {
            owner->destroy();
            owner.reset();
        }
    });
    // Ten periods have passed, but a late timer fires once and does not catch up. The next ticks
    // come at 550 and 600, and the third ends the owner, so 650 adds nothing.
    runTo(500);
    EXPECT_EQ(ticks, 1);
    runTo(550);
    runTo(600);
    runTo(650);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timers().size(), 0u);
}

}  // namespace
}  // namespace engine
