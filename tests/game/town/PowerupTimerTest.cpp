/*
 * Moves the static Game::time by hand and counts the timer's callbacks, with no game running. Both
 * tests put the time back to 0 at the end, since it is shared.
 */
#include "game/town/PowerupTimer.h"

#include <gtest/gtest.h>

#include "game/core/Game.h"

namespace game {
namespace {

TEST(PowerupTimerTest, OneGiftAtATimeAndTheNextOneIntervalAfterThePickUp) {
    Game::time = 0;
    int drops = 0;
    PowerupTimer timer([&drops] { ++drops; }, 10000);
    EXPECT_GE(timer.nextDropTime(), 5000);
    EXPECT_LT(timer.nextDropTime(), 10000) << "the first between half and all of an interval";
    Game::time = timer.nextDropTime();
    timer.update();
    EXPECT_EQ(drops, 0) << "due only once the time has passed";
    Game::time += 1;
    timer.update();
    // Neither a second update at the same time nor one long after may drop again while a gift is
    // out.
    timer.update();
    Game::time = 50000;
    timer.update();
    EXPECT_EQ(drops, 1) << "while the gift lies there, nothing more";

    timer.decrement();
    // The wait counts from the pick-up at 50000, not from the earlier drop: 50000 + 10000 = 60000.
    EXPECT_DOUBLE_EQ(timer.nextDropTime(), 60000);
    Game::time = 59000;
    timer.update();
    EXPECT_EQ(drops, 1);
    Game::time = 60001;
    timer.update();
    EXPECT_EQ(drops, 2);
    timer.decrement();
    timer.decrement();
    EXPECT_EQ(timer.dropsOut(), 0) << "never below none";
    timer.destroy();
    Game::time = 1e9;
    timer.update();
    EXPECT_EQ(drops, 2) << "a destroyed timer drops nothing";
    Game::time = 0;
}

TEST(PowerupTimerTest, WithoutTheFriendsUpgradeNothingIsEverDropped) {
    Game::time = 0;
    int drops = 0;
    // An interval of 0 turns the timer off rather than making it drop constantly.
    PowerupTimer timer([&drops] { ++drops; }, 0);
    Game::time = 1e9;
    timer.update();
    EXPECT_EQ(drops, 0);
    Game::time = 0;
}

}  // namespace
}  // namespace game
