#pragma once
// A bare match on a manual clock, with small entities whose frames do what a test asks and a square view. Each
// test ends with the match torn down, the turn's memory released and no entity left allocated.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/display/Quad.h"
#include "game/core/Body.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/View.h"
#include "hearth/Delay.h"

namespace game::test {

constexpr int VIEW_SIDE = 20;  // px

/// A view whose sprite is a square of VIEW_SIDE.
class SquareView : public View {
public:
    using View::View;
    void init() override {
        View::init();
        sprite = makeSprite();
        sprite->addChild(engine::make<engine::Quad>(VIEW_SIDE, VIEW_SIDE));
    }
};

/// An entity with a body and a view whose frame runs `onUpdate` and is written down in `visits` by its id.
class Probe : public Entity {
public:
    Probe(int id, std::vector<int>* visits) : id(id), visits(visits) {}
    void create(ViewClass) override {
        view = viewOf<SquareView>(this);
        body = Body::create(this);
        body->setSize(VIEW_SIDE);
    }
    void update() override {
        if (visits != nullptr) {
            visits->push_back(id);
        }
        Entity::update();
        // A copy runs: the hook may replace itself.
        if (auto run = onUpdate) {
            run();
        }
    }
    void releaseReferences() override {
        Entity::releaseReferences();
        onUpdate = nullptr;
        friendOf.reset();
    }

    int id;
    std::vector<int>* visits;
    std::function<void()> onUpdate;
    /// A strong reference to another entity, as a unit keeps what it reads after the other's end.
    std::shared_ptr<Entity> friendOf;
};

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setClock(clock);
        Game::slowFactor = 1;
        Game::fastFactor = 1;
        Game::scale = 1;
        Game::textureScale = 1;
        // A whole match run before leaves the tuning's speed behind.
        Game::moveSpeed = 10;
        Game::setUnitSize(100);
        game = engine::make<Game>(nullptr, "normal");
        game->start();
    }

    void TearDown() override {
        game->stop();
        game->destroy();
        game.reset();
        engine::releaseRetired();
        EXPECT_EQ(Entity::liveCount(), 0U);
        EXPECT_EQ(hearth::Delay::pending(), 0U);
    }

    /// One frame of `ms` wall time, then the end of the loop's turn.
    void frame(double ms = 17) {
        clock->advance(engine::Ms{ms});
        game->tick();
        engine::releaseRetired();
    }

    std::shared_ptr<Probe> addProbe(int id) {
        auto probe = engine::make<Probe>(id, &visits);
        game->addEntity(probe);
        return probe;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<Game> game;
    std::vector<int> visits;
};

}  // namespace game::test
