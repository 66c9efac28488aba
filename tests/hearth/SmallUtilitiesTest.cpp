/*
 * Pins down the edge cases of small helpers: bounds in the wrong order, fractions of seconds,
 * shapes that just touch, and objects returned to a pool twice. The tests share no state.
 */
#include <gtest/gtest.h>

#include "hearth/Collisions.h"
#include "hearth/GameUtils.h"
#include "hearth/ObjectPool.h"
#include "hearth/StringUtils.h"
#include "hearth/TimeFormat.h"

namespace hearth {
namespace {

TEST(SmallUtilities, ClampAppliesTheLowerBoundFirst) {
    // 5 is first raised to 10, then cut to 0; the other order would give 10.
    EXPECT_EQ(GameUtils::clamp(5, 10, 0), 0);
    EXPECT_EQ(GameUtils::clamp(-1, 0, 3), 0);
    EXPECT_EQ(GameUtils::clamp(2, 0, 3), 2);
}

TEST(SmallUtilities, TimeTexts) {
    struct Case {
        double seconds;
        unsigned detail;
        const char* text;
    };
    // Fractions are cut, not rounded, and units above the chosen detail vanish: 3725 seconds are
    // 1:02:05, but only 2:05 at detail 1.
    for (auto [seconds, detail, text] :
         {Case{75.9, 2, "0:01:15"}, Case{3725, 2, "1:02:05"}, Case{75.9, 1, "1:15"}, Case{3725, 1, "2:05"},
          Case{75.9, 0, "15"}, Case{3725, 0, "5"}, Case{59.99, 2, "0:00:59"}}) {
        EXPECT_EQ(TimeFormat::format(seconds, detail), text) << seconds << " at " << detail;
    }
    EXPECT_EQ(StringUtils::convertToHHMMSS(75.7), "01:15");
    EXPECT_EQ(StringUtils::convertToHHMMSS(3725), "01:02:05");
    EXPECT_EQ(StringUtils::convertToHHMMSS(0), "00:00");
    EXPECT_EQ(StringUtils::convertToHHMMSS(3600), "01:00:00");
    EXPECT_EQ(StringUtils::convertToHHMMSS(360000), "100:00:00");
    EXPECT_EQ(StringUtils::padZeros(1234567, 6), "1234567");
    EXPECT_EQ(StringUtils::padZeros(42, 6), "000042");
    EXPECT_EQ(StringUtils::doubleDigitFormat(7.9), "07");
}

TEST(SmallUtilities, TouchingBoxesOverlapTouchingCirclesDoNot) {
    // The boxes meet in the corner at (10, 10), which counts; circles whose distance equals the
    // sum of their radii do not.
    EXPECT_TRUE(Collisions::box(0, 0, 10, 10, 10, 10, 5, 5));
    EXPECT_FALSE(Collisions::box(0, 0, 100, 10, 0, 20, 100, 10));
    EXPECT_FALSE(Collisions::circle(0, 0, 1, 2, 0, 1));
    EXPECT_TRUE(Collisions::circle(0, 0, 1, 1.5, 0, 1));
}

struct Shot {
    int resets = 0;
    void reset() { ++resets; }
};
struct Arrow : Shot {};

TEST(SmallUtilities, PoolKeepsAListForEachConcreteClass) {
    ObjectPool pool;
    auto arrow = std::make_shared<Arrow>();
    pool.put(arrow);
    // The pool doesn't look for duplicates: the arrow is reset and stored twice, and so handed out
    // twice.
    pool.put(arrow);
    EXPECT_EQ(arrow->resets, 2);
    EXPECT_EQ(pool.count<Shot>(), 0u);
    EXPECT_NE(pool.get<Shot>(), arrow);
    EXPECT_EQ(pool.get<Arrow>(), arrow);
    EXPECT_EQ(pool.get<Arrow>(), arrow);
    EXPECT_EQ(pool.count<Arrow>(), 0u);
    // A null pointer is not stored.
    pool.put(std::shared_ptr<Arrow>());
    EXPECT_EQ(pool.count<Arrow>(), 0u);
}

}  // namespace
}  // namespace hearth
