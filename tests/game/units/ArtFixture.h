#pragma once
// A bare match on the test host's clock, with the game's own baked atlases, clips and particle systems loaded as a
// match loads them. Each test ends with the match torn down, the turn's memory released and no entity left.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/host/TestHost.h"
#include "engine/io/Loader.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "game/effects/Particles.h"
#include "hearth/Delay.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/device/WindowSize.h"
#include "hearth/textures/Textures.h"

namespace game::test {

class ArtFixture : public ::testing::Test {
protected:
    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 720;

    void SetUp() override {
        hearth::test::useDevice({.width = STAGE_WIDTH, .height = STAGE_HEIGHT, .dpi = 160});
        engine::random().reseed(5);

        hearth::Textures::init({.loader = &loader,
                                .folder = GAME_APP_DIR,
                                .windowSize = [] { return std::string(hearth::WindowSize::FULLSCREEN); },
                                .loadClips = true,
                                .loadFont = false});
        settle();
        hearth::Textures::loadBatch(hearth::Textures::GAME_TEXTURE_GROUP);
        settle();
        Particles::init(loader, GAME_APP_DIR);
        settle();
        ASSERT_TRUE(hearth::Textures::gameAtlas()) << "the game's pictures are baked";
        ASSERT_TRUE(Particles::ready());

        Game::slowFactor = 1;
        Game::fastFactor = 1;
        Game::scale = 1;
        Game::textureScale = hearth::Textures::textureScale();
        Game::width = STAGE_WIDTH;
        Game::height = STAGE_HEIGHT;
        Game::setUnitSize(100);
        game = engine::make<Game>(nullptr, "normal");
        game->start();
    }

    void TearDown() override {
        game->stop();
        game->destroy();
        game.reset();
        engine::tweens().clear();
        engine::releaseRetired();
        EXPECT_EQ(Entity::liveCount(), 0U);
        EXPECT_EQ(hearth::Delay::pending(), 0U);
        Particles::destroy();
        hearth::Textures::destroy();
        engine::releaseRetired();
    }

    /// Files delivered, then a turn of the host.
    void settle() {
        loader.finishAll();
        host.step();
        loader.finishAll();
        host.step();
    }

    /// One frame of the host (its wall clock, timers and tweens) and of the match, then the end of the turn.
    void frame() {
        host.step();
        game->tick();
        engine::releaseRetired();
    }
    /// Frames until at least `ms` of wall time have passed.
    void run(double ms) {
        const double end = Game::time + ms;
        while (Game::time < end) {
            frame();
        }
    }

    engine::TestHost host;
    engine::Loader loader{4};
    std::shared_ptr<Game> game;
};

}  // namespace game::test
