// The body's whole-pixel rules: sizes, padded boxes, parents, round areas, distances; and the number helpers.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/MathUtils.h"

namespace game {
namespace {

// A body without an owning entity, which is enough for the geometry tested here.
std::shared_ptr<Body> box(double x, double y, double w, double h, bool round = false) {
    auto body = Body::create(nullptr, round);
    body->position(x, y);
    body->setSize(w, h);
    return body;
}

TEST(Body, SizesAreWholePixelsWithHalvesCutDown) {
    auto body = Body::create(nullptr);
    // A single argument sets both sides. Half of 7 is 3.5, cut to 3, and the radius follows the
    // half width.
    body->setSize(7);
    EXPECT_EQ(body->width, 7);
    EXPECT_EQ(body->height, 7);
    EXPECT_EQ(body->halfWidth, 3);
    EXPECT_EQ(body->radius, 3);
    body->setSize(10.9, 5);
    EXPECT_EQ(body->width, 10);
    EXPECT_EQ(body->halfWidth, 5);
    EXPECT_EQ(body->halfHeight, 2);
    // The cut goes towards zero: -7.9 becomes -7, where rounding down would give -8. The third
    // argument sets the radius in place of the half width.
    body->setSize(-7.9, 4, 2.7);
    EXPECT_EQ(body->width, -7);
    EXPECT_EQ(body->radius, 2);
}

// Two boxes as x, y, width and height, and the padding, a factor that shrinks both of them about
// their middles.
struct BoxCase {
    double x1, y1, w1, h1, x2, y2, w2, h2, padding;
    bool overlap;
};

class BoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxTest, PaddedBoxesOverlapWhenTheyTouch) {
    const BoxCase c = GetParam();
    EXPECT_EQ(Body::testBoxCollisionByBody(*box(c.x1, c.y1, c.w1, c.h1), *box(c.x2, c.y2, c.w2, c.h2), c.padding),
              c.overlap);
}

// The cases come in pairs one pixel apart, on either side of the last touching position. With
// padding 1, a box ending at x 10 meets one starting at 10 but not one starting at 11.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxTest,
    ::testing::Values(BoxCase{0, 0, 10, 10, 10, 0, 10, 10, 1, true}, BoxCase{0, 0, 10, 10, 11, 0, 10, 10, 1, false},
                      // 100 x 50 at 0.8 is the box (10, 5, 80, 40), reaching x 90; the other box's left edge
                      // moves in by a whole pixel (0.5 x 10 x 0.2 = 1).
                      BoxCase{0, 0, 100, 50, 89, 0, 10, 10, 0.8, true},
                      BoxCase{0, 0, 100, 50, 90, 0, 10, 10, 0.8, false},
                      // 9 x 0.8 = 7.2 is cut to 7 and the 0.9 offset to 0: the box is (0, 0, 7, 7).
                      BoxCase{0, 0, 9, 9, 8, 0, 9, 9, 0.8, false}, BoxCase{0, 0, 9, 9, 7, 0, 9, 9, 0.8, true}));

TEST(Body, AParentMovesItsHitAreas) {
    auto parent = box(100, 50, 10, 10);
    auto foot = box(10, 20, 5, 5);
    // The link is a plain pointer, so the parent has to outlive its use by the child.
    foot->parentBody = parent.get();
    EXPECT_EQ(foot->calculatedX(), 110);
    // 50 + 20 + 2, as half of 5 is cut to 2.
    EXPECT_EQ(foot->midY(), 72);
    // The foot's box runs from (110, 70) to (115, 75), so the two share just that corner, and it
    // counts.
    EXPECT_TRUE(Body::testBoxCollisionByBody(*foot, *box(115, 75, 5, 5)));
    EXPECT_FALSE(Body::testBoxCollisionByBody(*foot, *box(116, 70, 5, 5)));
}

TEST(Body, TwoRoundAreasNeverOverlapButARoundOneAgainstABoxIsItsBox) {
    auto round = engine::make<Entity>();
    round->body = box(0, 0, 10, 10, true);
    auto roundToo = engine::make<Entity>();
    roundToo->body = box(0, 0, 10, 10, true);
    auto square = engine::make<Entity>();
    square->body = box(5, 5, 10, 10);
    // Both lie on the same spot, yet round against round gives no hit.
    EXPECT_FALSE(round->body->testCollision(*roundToo));
    EXPECT_TRUE(round->body->testCollision(*square));
    EXPECT_TRUE(square->body->testCollision(*round));
}

TEST(Body, DistancesAreCutToWholePixels) {
    EXPECT_EQ(box(0, 0, 2, 2)->distanceTo(*box(3, 4, 2, 2)), 5);
    EXPECT_EQ(box(0, 0, 2, 2)->distanceTo(*box(1, 1, 2, 2)), 1);
    // The parts are cut before the length is taken. From the middle (1, 1) the point is 3.9 and
    // 0.9 away, cut to 3 and 0; uncut, the length of about 4.002 would give 4.
    EXPECT_EQ(box(0, 0, 2, 2)->distanceToPt(4.9, 1.9), 3);
    EXPECT_NEAR(Body::getMiddleDistance(*box(0, 0, 3, 3), *box(1, 0, 3, 3)), 1, 1e-12);
    // Unlike distanceTo, this one keeps its fraction.
    EXPECT_NEAR(Body::getMiddleDistance(*box(0, 0, 2, 2), *box(1, 1, 2, 2)), std::sqrt(2.0), 1e-12);
}

TEST(Body, TheAngleToAPointPointsBackFromIt) {
    auto body = box(0, 0, 10, 10);
    // The angle runs from the point to the body's x and y, not to its middle: from (-10, 0) to (0,
    // 0) is straight right, so 0.
    EXPECT_NEAR(body->getAngleToPoint(-10, 0), 0, 1e-12);
    EXPECT_NEAR(body->getAngleToPoint(0, -10.7), M_PI / 2, 1e-12);
}

TEST(Body, CloneKeepsPlaceAndShapeButOnlyItselfAsHitArea) {
    auto original = box(3, 4, 10, 6, true);
    original->radius = 9;
    original->hitAreas.push_back(box(0, 0, 1, 1));
    auto copy = original->clone();
    EXPECT_EQ(copy->x, 3);
    EXPECT_TRUE(copy->isRound);
    // The radius of 9 set by hand is not carried over; the copy has half its width of 10 again.
    EXPECT_EQ(copy->radius, 5);
    ASSERT_EQ(copy->hitAreas.size(), 1U);
    // Were this the original, hits on the copy would be tested at the original's place.
    EXPECT_EQ(copy->hitAreas.front().get(), copy.get());
}

TEST(MathUtils, ClampTakesTheMinimumForNaN) {
    // Comparisons with NaN are false, so the result hangs on how the limits are tested; the
    // minimum is the agreed answer.
    EXPECT_EQ(MathUtils::clamp(engine::NaN, 0, 100), 0);
    EXPECT_EQ(MathUtils::clamp(150, 0, 100), 100);
    EXPECT_EQ(MathUtils::abs(-2.5), 2.5);
}

TEST(MathUtils, OuterRandomHugsBothEnds) {
    // A fixed seed gives the same 4000 draws on each run, so the counts cannot vary by chance.
    engine::random().reseed(7);
    int ends = 0;
    int middle = 0;
    for (int i = 0; i < 4000; ++i) {
        const double r = MathUtils::outerRandom(100.9);
        ASSERT_GE(r, 0);
        // The limit of 100.9 is cut to 100, which is itself not reached.
        ASSERT_LT(r, 100);
        ends += r < 10 || r >= 90 ? 1 : 0;
        middle += r >= 40 && r < 60 ? 1 : 0;
    }
    // Both bands are 20 wide in total, so an even spread would give about 800 in each.
    EXPECT_GT(ends, 3 * middle);
}

}  // namespace
}  // namespace game
