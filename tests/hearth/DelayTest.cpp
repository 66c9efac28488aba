/*
 * Drives the delayed calls by hand: a test registers calls for a Caller, moves the clock with
 * update() and reads from the log what ran. Queue and clock are static, so each test starts and
 * ends with init(). A destroyed owner is freed only by releaseRetired(), which TearDown calls
 * last.
 */
#include "hearth/Delay.h"

#include <gtest/gtest.h>

#include <string>

namespace hearth {
namespace {

struct Caller : engine::Object {
    std::string log;
    void tick() { log += "t"; }
    void say(std::string word, int times) {
        for (int i = 0; i < times; ++i) {
            log += word;
        }
    }
};

class DelayTest : public ::testing::Test {
protected:
    void SetUp() override { Delay::init(); }
    void TearDown() override {
        Delay::init();
        engine::releaseRetired();
    }
    std::shared_ptr<Caller> caller = engine::make<Caller>();
};

TEST_F(DelayTest, RunsOnlyOnceTheClockHasPassedTheDueTime) {
    Delay::call(caller.get(), &Caller::tick, 1000);
    Delay::update(500);
    // The fraction is dropped and the clock reads 1000, exactly the due time, which is not yet
    // enough; the call runs at 1001.
    Delay::update(500.9);
    EXPECT_EQ(Delay::time(), 1000);
    EXPECT_EQ(caller->log, "");
    Delay::update(0);
    EXPECT_EQ(caller->log, "");
    Delay::update(1);
    EXPECT_EQ(caller->log, "t");
    EXPECT_EQ(Delay::pending(), 0u);
}

TEST_F(DelayTest, AddOnceMovesTheKeyedCallAndRemoveTakesBothKinds) {
    Delay::call(caller.get(), &Caller::say, 100, true, std::string("a"), 1);
    Delay::update(50);
    // Moves the due time from 100 to 150 and replaces the arguments, so nothing runs at 110 and
    // "bb" appears at 210.
    Delay::call(caller.get(), &Caller::say, 100, true, std::string("b"), 2);
    Delay::update(60);
    EXPECT_EQ(caller->log, "");
    Delay::update(100);
    EXPECT_EQ(caller->log, "bb");

    Delay::call(caller.get(), &Caller::tick, 10);
    Delay::call(caller.get(), &Caller::tick, 10);
    Delay::call(caller.get(), &Caller::tick, 10, true);
    Delay::remove(caller.get(), &Caller::tick);
    Delay::update(100);
    EXPECT_EQ(caller->log, "bb");
}

TEST_F(DelayTest, CallOutlivesItsOwnersDestroyAndClearingInsideACallDropsTheRest) {
    std::weak_ptr<Caller> watch = caller;
    Delay::call(caller.get(), &Caller::tick, 5);
    caller->destroy();
    Caller* raw = caller.get();
    caller.reset();
    // The pending call keeps its destroyed owner alive.
    EXPECT_FALSE(watch.expired());
    Delay::update(10);
    EXPECT_EQ(raw->log, "t");
    engine::releaseRetired();
    EXPECT_TRUE(watch.expired());

    auto other = engine::make<Caller>();
    int runs = 0;
    Delay::call(other.get(), [&] {
        ++runs;
        // Empties the queue while update() is working through it.
        Delay::removeAll();
    });
    Delay::call(other.get(), [&] { ++runs; });
    Delay::update(10);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Delay::pending(), 0u);
}

}  // namespace
}  // namespace hearth
