/*
 * Checks two sets of rules by calling static functions of the level screen, with no stage or
 * saves: which starting waves are open for a given best wave, and how best scores are written.
 */
#include <gtest/gtest.h>

#include "screens/levels/LevelSelectScreen.h"

namespace screens {
namespace {

TEST(LevelSelectRules, EachTimeOfDayOpensOnceTheBossBeforeItHasFallen) {
    struct Case {
        int best;  // the slot's best completed wave index
        bool morning, noon, evening, night;
    };
    // Times of day start at waves 0, 5, 10 and 15 and need best waves 4, 9 and 14 after the first.
    // With a best of 3 noon is shut, with 4 it opens; -1 still leaves morning open.
    const Case cases[] = {
        {-1, true, false, false, false}, {3, true, false, false, false}, {4, true, true, false, false},
        {8, true, true, false, false},   {9, true, true, true, false},   {13, true, true, true, false},
        {14, true, true, true, true},    {19, true, true, true, true},   {22, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        EXPECT_EQ(LevelSelectScreen::isUnlocked(0, c.best), c.morning);
        EXPECT_EQ(LevelSelectScreen::isUnlocked(5, c.best), c.noon);
        EXPECT_EQ(LevelSelectScreen::isUnlocked(10, c.best), c.evening);
        EXPECT_EQ(LevelSelectScreen::isUnlocked(15, c.best), c.night);
    }
    // A wave that starts no time of day is never offered.
    EXPECT_FALSE(LevelSelectScreen::isUnlocked(7, 19));
}

TEST(LevelSelectRules, BestScoresAreCutToWholeUnits) {
    EXPECT_EQ(LevelSelectScreen::formatSurvivalTime(0), "0:00:00");
    // Cut, not rounded: 185.9 becomes 185 seconds, 3 * 60 + 5.
    EXPECT_EQ(LevelSelectScreen::formatSurvivalTime(185.9), "0:03:05");
    EXPECT_EQ(LevelSelectScreen::formatSurvivalTime(3725), "1:02:05");
    // Zeros fill the number up to five digits, and longer numbers are kept whole. The text after
    // the digits is not compared.
    EXPECT_EQ(LevelSelectScreen::formatDistance(0).substr(0, 5), "00000");
    EXPECT_EQ(LevelSelectScreen::formatDistance(1234.9).substr(0, 5), "01234");
    EXPECT_EQ(LevelSelectScreen::formatDistance(123456).substr(0, 6), "123456");
}

}  // namespace
}  // namespace screens
