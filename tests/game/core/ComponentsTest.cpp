// Physics, health and view: movement by the frame clock, drag on short and long frames, bounds, the hit
// cooldown and the death signal, the view's placing.

#include <gtest/gtest.h>

#include "game/core/MatchFixture.h"

namespace game::test {
namespace {

// One update's frame length in frames, the drag, and the speed before and after it.
struct DragCase {
    double frameFactor, drag, vx, expected;
};

class DragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTest, DragMayStopABodyButNeverTurnsOrSpeedsIt) {
    const DragCase c = GetParam();
    auto entity = engine::make<Entity>();
    entity->body = Body::create(entity.get());
    Physics physics(entity.get());
    physics.vx = c.vx;
    // The opposite sign on the other axis checks both directions with one expected number.
    physics.vy = -c.vx;
    physics.drag = c.drag;
    Game::frameFactor = c.frameFactor;
    physics.update();
    EXPECT_NEAR(physics.vx, c.expected, 1e-9);
    EXPECT_NEAR(physics.vy, -c.expected, 1e-9);
    // The frame factor is shared by all tests, so it goes back to 1.
    Game::frameFactor = 1;
}

INSTANTIATE_TEST_SUITE_P(Frames, DragTest,
                         ::testing::Values(DragCase{1, 0.9, 10, 9}, DragCase{2, 0.9, 10, 8},
                                           DragCase{0.5, 0.7, 10, 8.5},
                                           // Past 1 / (1 - drag) frames the loss would turn the body round.
                                           DragCase{5.88, 0.7, 10, 0}, DragCase{3.34, 0.7, 10, 0},
                                           DragCase{5.88, 0.9, 10, 4.12}, DragCase{1, 0.9, 0.11, 0},
                                           DragCase{0, 0.7, 10, 10}));

TEST(Physics, MovesByTheFrameAndWorldScalesAndStaysInBounds) {
    auto entity = engine::make<Entity>();
    entity->body = Body::create(entity.get());
    entity->body->setSize(50);
    Physics physics(entity.get());
    Game::frameFactor = 2;
    Game::scale = 1.5;
    Game::textureScale = 0.5;
    physics.vx = 4;
    physics.vy = -2;
    physics.dampenVyAmt = 0.5;
    physics.update();
    // 4 x 2 frames x 1.5 x 0.5 = 6. Down the other axis -2 gives -3 in the same way, and the
    // damping halves it to -1.5.
    EXPECT_EQ(entity->body->x, 6);
    EXPECT_EQ(entity->body->y, -1.5);
    // The sum of both moves without their signs, 6 + 1.5, not the straight line between the two
    // places.
    EXPECT_EQ(physics.lastMoveDistance, 7.5);
    Game::frameFactor = 1;
    Game::scale = 1;
    Game::textureScale = 1;

    // With no speed left, only the bounds can move the body.
    physics.vx = 0;
    physics.vy = 0;
    physics.bounds = std::make_shared<engine::Rect>(engine::Rect{100, 0, 500.5, 100});
    entity->body->x = 560;
    physics.update();
    // The right limit is 100 + 500.5 - 50 = 550.5, cut to 550.
    EXPECT_EQ(entity->body->x, 550);
    entity->body->x = 80;
    physics.update();
    EXPECT_EQ(entity->body->x, 100);
}

TEST(Physics, ThrustAddsAndSetAngleReplaces) {
    auto entity = engine::make<Entity>();
    entity->body = Body::create(entity.get());
    entity->body->angle = M_PI / 2;
    Physics physics(entity.get());
    physics.vx = 3;
    physics.thrust(2);
    // Straight down the thrust adds nothing across, save for a rounding error, hence the
    // tolerance.
    EXPECT_NEAR(physics.vx, 3, 1e-12);
    EXPECT_NEAR(physics.vy, 2, 1e-12);
    physics.setAngle(0, 5);
    // The earlier speed of (3, 2) is gone, not added to.
    EXPECT_NEAR(physics.vx, 5, 1e-12);
    EXPECT_NEAR(physics.vy, 0, 1e-12);
}

TEST(Health, HitsHurtAndDieEachTimeAtZero) {
    Health health(nullptr, 3);
    int hurt = 0;
    int died = 0;
    // Listeners are registered under an owner, which is kept here until the end of the test.
    auto listener = engine::make<Entity>();
    health.hurt.add(listener.get(), [&] { ++hurt; });
    health.died.add(listener.get(), [&] { ++died; });
    health.hit(1);
    health.hit(1);
    EXPECT_EQ(health.hits(), 1);
    EXPECT_NEAR(health.percentFull(), 1.0 / 3, 1e-12);
    EXPECT_EQ(died, 0);
    health.hit(1);
    health.hit(1);
    EXPECT_EQ(health.hits(), 0);
    // Each of the four hits signals, also the last one, which finds nothing left to take.
    EXPECT_EQ(hurt, 4);
    EXPECT_EQ(died, 2) << "a hit at 0 dies again";
}

TEST(Health, TheCooldownRefusesHitsUntilItHasPassed) {
    Health health(nullptr, 10);
    health.cooldownDuration = 2000;
    Game::time = 2000;
    // The time passed must be greater than the duration: 2000 - 0 is just not enough.
    EXPECT_FALSE(health.hit(1)) << "the cooldown counts from game time 0";
    Game::time = 2500;
    EXPECT_TRUE(health.hit(1));
    Game::time = 4500;
    EXPECT_FALSE(health.hit(1));
    EXPECT_EQ(health.hits(), 9);
    Game::time = 4501;
    // The hit refused at 4500 did not start the cooldown again; it still counts from 2500.
    EXPECT_TRUE(health.hit(1));
    Game::time = 0;
}

TEST(Health, FractionsStayInTheCurrentHitsOnlyAndHealsAlwaysSignal) {
    Health health(nullptr, 1);
    health.assignHits(1.05);
    // The maximum is cut to 1 while 1.05 was assigned, so the health is at or above its maximum
    // and not damaged.
    EXPECT_EQ(health.maxHits(), 1);
    EXPECT_FALSE(health.isDamaged());
    int healed = 0;
    auto listener = engine::make<Entity>();
    health.healed.add(listener.get(), [&] { ++healed; });
    health.assignHits(4);
    health.setHits(1);
    health.heal(10);
    health.heal(1);
    // 1 + 10 is capped at 4, and the second heal signals although it changes nothing. Assigning
    // and setting hits do not count as heals.
    EXPECT_EQ(health.hits(), 4);
    EXPECT_EQ(healed, 2);
}

TEST(View, PlacesItsSpriteFromTheBody) {
    auto probe = engine::make<Probe>(1, nullptr);
    probe->body->position(10, 20);
    probe->body->setSize(30, 40);
    probe->body->angle = 0.5;
    probe->view->isCentered = true;
    probe->view->alpha = 0.25;
    probe->view->setScale(2);
    probe->render();
    const auto& sprite = *probe->view->sprite;
    // Centred, the sprite goes to the body's middle: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40.
    EXPECT_EQ(sprite.x(), 25);
    EXPECT_EQ(sprite.y(), 40);
    EXPECT_EQ(sprite.rotation(), 0.5);
    EXPECT_EQ(sprite.alpha(), 0.25);
    EXPECT_EQ(sprite.scaleX(), 2);
    probe->body->angle = 0;
    probe->render();
    // The view's width includes its scale.
    EXPECT_EQ(probe->view->width(), 2 * VIEW_SIDE);
    probe->view->setVisible(false);
    EXPECT_FALSE(sprite.visible());
    probe->view->reset();
    // The reset reaches the sprite directly, without another render.
    EXPECT_EQ(sprite.scaleX(), 1);
    EXPECT_EQ(sprite.alpha(), 1);
}

}  // namespace
}  // namespace game::test
