/*
 * Pins down edge values of the integer conversions, the end points of the easing curves and the
 * repeatability of the seeded random generator.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

#include "engine/core/Ease.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Numbers, ToIntTruncatesTowardZeroAndZeroesTheUnset) {
    struct Case {
        double in;
        std::int64_t out;
    };
    for (auto [in, out] : {Case{2.9, 2}, Case{-2.9, -2}, Case{NaN, 0}, Case{INFINITY, 0}, Case{-INFINITY, 0},
                           Case{5e9, 5000000000LL}, Case{-0.5, 0}}) {
        EXPECT_EQ(toInt(in), out) << in;
    }
    // 4294967297 is 2^32 + 1, so the result keeps the low 32 bits and wraps to 1 instead of
    // clamping.
    EXPECT_EQ(toInt32(4294967297.0), 1);
}

TEST(Numbers, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int curve = 0; curve <= static_cast<int>(Ease::BounceInOut); ++curve) {
        EXPECT_EQ(ease(static_cast<Ease>(curve), 0), 0) << curve;
        EXPECT_EQ(ease(static_cast<Ease>(curve), 1), 1) << curve;
    }
    // The Back curves leave the 0 to 1 range between their ends, so an eased value may overshoot
    // its target.
    EXPECT_LT(ease(Ease::BackIn, 0.2), 0);
    EXPECT_GT(ease(Ease::BackOut, 0.8), 1);
}

TEST(Numbers, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        double value = a.next();
        ASSERT_EQ(value, b.next());
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 1);
    }
}

}  // namespace
}  // namespace engine
