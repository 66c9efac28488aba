// The match's own rules that need no world: the hero's walk strength and the screen shake.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/RiffwardenGame.h"

namespace game::test {

TEST(RiffwardenGameTest, WalkStrengthHasADeadZoneAndAFloor) {
    const struct {
        double analog;
        double walk;
    } cases[] = {{0, 0}, {0.19, 0}, {0.2, 0.25}, {0.25, 0.25}, {0.8, 0.8}, {1, 1}, {1.4, 1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RiffwardenGame::walkFactorOf(c.analog), c.walk) << c.analog;
    }
}

class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setClock(clock);
        engine::timers().clear();
        Game::setUnitSize(120);
        // Unstarted, the match has only its placeholder world, which is all a shake moves.
        game = engine::make<RiffwardenGame>(nullptr, "normal");
    }
    void TearDown() override {
        if (game) {
            game->stop();
            game->destroy();
            game.reset();
        }
        engine::timers().clear();
        engine::releaseRetired();
        EXPECT_EQ(Entity::liveCount(), 0U);
    }
    /// The world's place at each 50 ms of wall time.
    std::vector<std::pair<double, double>> run(int steps) {
        std::vector<std::pair<double, double>> places;
        for (int i = 0; i < steps; ++i) {
            engine::timers().update(clock->now());
            places.emplace_back(Game::world->body->x, Game::world->body->y);
            clock->advance(engine::Ms{50});
        }
        return places;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<RiffwardenGame> game;
};

TEST_F(ShakeTest, JoltsForthAndBackEveryFiftyMilliseconds) {
    game->shake();
    const auto places = run(11);
    // +12, -12, ... in x and +4.2, -4.2, ... in y: the world ends where it was.
    for (int i = 0; i < 10; ++i) {
        const bool forth = i % 2 == 0;
        EXPECT_DOUBLE_EQ(places[i].first, forth ? 12 : 0) << i;
        EXPECT_NEAR(places[i].second, forth ? 4.2 : 0, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(places[10].first, 0);
    EXPECT_EQ(engine::timers().size(), 0U);
}

TEST_F(ShakeTest, TwoShakesAddUpAndATeardownStopsTheRest) {
    game->shake(1, 4);
    game->shake(0.5, 4);
    const auto first = run(1);
    EXPECT_DOUBLE_EQ(first[0].first, 12 + 6);
    game->stop();
    game->destroy();
    game.reset();
    // The world is gone; what was left of the shakes does nothing.
    clock->advance(engine::Ms{500});
    engine::timers().update(clock->now());
    EXPECT_EQ(engine::timers().size(), 0U);
}

TEST_F(ShakeTest, AShakeLeftByAStoppedMatchNeverMovesTheNextOnesWorld) {
    game->shake();
    run(1);
    game->stop();
    // Restarting in place: the next match is built before the host lets go of the old one.
    auto next = engine::make<RiffwardenGame>(nullptr, "normal");
    const double x = Game::world->body->x;
    const double y = Game::world->body->y;
    clock->advance(engine::Ms{500});
    engine::timers().update(clock->now());
    EXPECT_EQ(Game::world->body->x, x);
    EXPECT_EQ(Game::world->body->y, y);
    game->destroy();
    game.reset();
    game = next;
}

}  // namespace game::test
