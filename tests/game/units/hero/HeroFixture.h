#pragma once
// The hero in a bare match, drawn from the baked content of the application folder (its clip, its particles,
// its art), on the test host's clock: each frame the host runs a turn (wall timers, tweens) and the match ticks.
// Each test ends with the match torn down, the turn's memory released and no entity or game-time call left.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/SoundMaster.h"
#include "engine/core/Object.h"
#include "engine/host/TestHost.h"
#include "engine/io/Loader.h"
#include "game/core/Camera.h"
#include "game/core/Entity.h"
#include "game/core/Game.h"
#include "game/core/Sounds.h"
#include "game/effects/Particles.h"
#include "game/model/GameModel.h"
#include "game/model/WaveStats.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "hearth/Delay.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game::test {

constexpr int UNIT = 100;          // px
constexpr int STAGE_WIDTH = 1280;  // px
constexpr int STAGE_HEIGHT = 720;  // px

class HeroFixture : public ::testing::Test {
protected:
    /// The match's mode; survival gives the hero its hits without the shop's data.
    virtual std::string mode() const { return "survival"; }

    void SetUp() override {
        const std::filesystem::path app = GAME_APP_DIR;
        hearth::test::useDevice({.width = STAGE_WIDTH, .height = STAGE_HEIGHT, .dpi = 160});

        bool texturesReady = false;
        hearth::Textures::initComplete().addOnce(owner.get(), [&texturesReady] { texturesReady = true; });
        hearth::Textures::init({.loader = &loader, .folder = app, .loadFont = true});
        settleUntil(texturesReady);
        bool groupReady = false;
        hearth::Textures::loadComplete().addOnce(owner.get(), [&groupReady] { groupReady = true; });
        hearth::Textures::loadBatch(hearth::Textures::GAME_TEXTURE_GROUP);
        settleUntil(groupReady);
        hearth::GpuText::init(nullptr);  // floating words in the game's lettering
        Particles::init(loader, app);
        loader.finishAll();

        Game::slowFactor = 1;
        Game::fastFactor = 1;
        Game::scale = 1;
        Game::textureScale = hearth::Textures::textureScale();
        Game::setUnitSize(UNIT);
        Game::mode = mode();
        Player::speedBoost = 1;
        Player::attackBoost = 1;
        Player::defenceBoost = 1;
        GameModel::setKillCombo(0);
        GameModel::waveStats = std::make_shared<WaveStats>();
        TownManager::innerBounds = {0, 0, 20 * UNIT, 10 * UNIT};
        Camera::zoom(1);

        game = engine::make<Game>(nullptr, mode());
        game->start();
        // The stage's size, which a match without a stage leaves at 0.
        Game::width = STAGE_WIDTH;
        Game::height = STAGE_HEIGHT;
        hero = engine::make<Player>(false);
        hero->body->x = 5 * UNIT;
        hero->body->y = 5 * UNIT;
        game->addEntity(hero);
        engine::soundMaster().unknownSound.add(owner.get(), [this](const std::string& id) { sounds += id + " "; });
    }

    void TearDown() override {
        game->stop();
        game->destroy();
        game.reset();
        hero.reset();
        host.run(engine::Ms{500});
        engine::releaseRetired();
        EXPECT_EQ(Entity::liveCount(), 0U);
        EXPECT_EQ(hearth::Delay::pending(), 0U);
        Particles::destroy();
        hearth::Textures::destroy();
        hearth::GpuText::reset();
        Game::slowFactor = 1;
        engine::releaseRetired();
    }

    void settleUntil(const bool& done) {
        for (int turn = 0; turn < 100 && !done; ++turn) {
            loader.finishAll();
            host.step();
        }
        ASSERT_TRUE(done);
    }

    /// One frame of the host, then the match's tick and the end of the turn.
    void frame() {
        host.step();
        game->tick();
        engine::releaseRetired();
    }
    /// Frames until `ms` of wall time have passed.
    void run(double ms) {
        const engine::Ms end = host.time().now() + engine::Ms{ms};
        while (host.time().now() < end) {
            frame();
        }
    }

    /// Frames until match time has passed `ms` from now.
    void runGameTime(double ms) {
        const double end = Game::time + ms;
        while (Game::time <= end) {
            frame();
        }
    }

    template <class S>
    bool isIn() const {
        return hero->state && dynamic_cast<S*>(hero->state->currentState().get()) != nullptr;
    }

    engine::TestHost host;
    engine::Loader loader{2};
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    std::shared_ptr<Game> game;
    std::shared_ptr<Player> hero;
    /// The ids of the effects played, which the tests' sound groups do not have.
    std::string sounds;
};

}  // namespace game::test
