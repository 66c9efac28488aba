// The lobbed enemy shot: the launch it finds, its flight of 1500 game ms whatever the frame rate, its arc on its
// picture, and lying still once down.

#include "game/projectiles/ThrownBullet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/core/Body.h"
#include "game/core/MatchFixture.h"
#include "game/core/Physics.h"

namespace game {
namespace {

class ThrownBulletTest : public test::MatchTest {
protected:
    std::shared_ptr<ThrownBullet> throwFrom(double x, double y) {
        auto shot = engine::make<ThrownBullet>(viewOf<test::SquareView>);
        shot->body->x = x;
        shot->body->y = y;
        game->addEntity(shot);
        return shot;
    }
};

TEST_F(ThrownBulletTest, IsAnEnemyWithBodyAndViewButNoneOfAUnitsParts) {
    auto shot = throwFrom(0, 0);
    EXPECT_EQ(shot->type, "enemy");
    EXPECT_DOUBLE_EQ(shot->body->width, test::VIEW_SIDE);
    EXPECT_TRUE(shot->physics);
    EXPECT_FALSE(shot->health);
    EXPECT_FALSE(shot->state);
    EXPECT_FALSE(shot->weapon);
    shot->destroy();
}

TEST_F(ThrownBulletTest, TargetWhereAStillShotWouldFallChoosesNoSpeed) {
    // Speed 0 is a candidate: it falls straight down; placed where it comes down, nothing beats it.
    for (const double frameFactor : {1.0, 2.0}) {
        Game::frameFactor = frameFactor;
        auto shot = throwFrom(100, 100);
        const auto steps = static_cast<int>(1500 / 17.0 / frameFactor);
        ASSERT_EQ(steps, frameFactor == 1 ? 88 : 44);
        // Each step moves by the fall speed so far, which gravity then raises.
        double y = 100;
        double vy = 0;
        for (int i = 0; i < steps; ++i) {
            y += vy * frameFactor * Game::scale * Game::textureScale;
            vy += ThrownBullet::GRAVITY * frameFactor;
        }
        shot->throwTo(shot->body->midX(), static_cast<int>(y) + test::VIEW_SIDE / 2);
        EXPECT_DOUBLE_EQ(shot->physics->vx, 0) << frameFactor;
        EXPECT_DOUBLE_EQ(shot->physics->vy, 0) << frameFactor;
        EXPECT_DOUBLE_EQ(shot->body->y, 100) << "put back at the start";
        shot->destroy();
    }
}

TEST_F(ThrownBulletTest, LongThrowArcsUpAndComesDownNearItsTarget) {
    Game::frameFactor = 1;
    auto shot = throwFrom(1000, 500);
    shot->throwTo(400, 520);
    EXPECT_LT(shot->physics->vx, 0);
    EXPECT_LT(shot->physics->vy, 0) << "launched upward";

    double largest = 0;
    while (!shot->landed) {
        frame(17);
        largest = std::max(largest, shot->view->sprite->scaleX());
    }
    EXPECT_GT(largest, 1.15) << "its picture grows with the height of the arc";
    EXPECT_NEAR(Game::time, 1500, 17);
    // The best of the 160 candidates lands about 120 px off here, and the launch is spread a little at random; it
    // still comes down in the target's neighbourhood, most of the way along.
    EXPECT_LT(std::hypot(shot->body->midX() - 400, shot->body->midY() - 520), 300);
    EXPECT_LT(shot->body->midX(), 700);

    const double x = shot->body->x;
    const double y = shot->body->y;
    frame(17);
    frame(17);
    EXPECT_DOUBLE_EQ(shot->body->x, x);
    EXPECT_DOUBLE_EQ(shot->body->y, y);
    EXPECT_DOUBLE_EQ(shot->view->sprite->scaleX(), shot->view->scale());
    shot->destroy();
}

TEST_F(ThrownBulletTest, LandsAfterItsFlightTimeWhateverTheFrameRate) {
    for (const double frameMs : {17.0, 34.0, 50.0}) {
        const double start = Game::time;
        auto shot = throwFrom(500, 300);
        shot->throwTo(300, 300);
        while (!shot->landed && Game::time - start < 3000) {
            frame(frameMs);
        }
        EXPECT_GT(Game::time - start, 1500) << frameMs;
        EXPECT_LE(Game::time - start, 1500 + frameMs) << frameMs;
        shot->destroy();
    }
}

TEST_F(ThrownBulletTest, ThrowOnAStandingFrameStillAimsAtItsTarget) {
    Game::frameFactor = 0;
    auto shot = throwFrom(1000, 500);
    shot->throwTo(400, 520);
    EXPECT_EQ(Game::frameFactor, 0) << "the frame's clock is left as it was";
    EXPECT_TRUE(std::isfinite(shot->physics->vx));
    EXPECT_TRUE(std::isfinite(shot->physics->vy));
    EXPECT_LT(shot->physics->vx, 0) << "not dropped at the thrower's feet";
    while (!shot->landed) {
        frame(17);
    }
    EXPECT_LT(shot->body->midX(), 700);
    shot->destroy();
}

}  // namespace
}  // namespace game
