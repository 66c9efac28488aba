#pragma once
// A whole match of the campaign on a 1280 x 720 desktop stage: the baked atlases, clips, particles and strings of
// the application folder, the shipped data and a fresh slot whose tutorial is done (unless a test says otherwise),
// on the test host's clock. Each test ends with the match torn down, the turn's memory released and no entity or
// game-time call left.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/display/Stage.h"
#include "engine/display/text/OutlineFont.h"
#include "engine/host/TestHost.h"
#include "engine/io/Loader.h"
#include "game/core/GameManager.h"
#include "game/core/RiffwardenGame.h"
#include "game/effects/Particles.h"
#include "game/model/GameModel.h"
#include "game/model/ModelFixture.h"
#include "game/model/SaveData.h"
#include "game/model/SaveGameData.h"
#include "game/modes/WaveManager.h"
#include "game/town/TownManager.h"
#include "game/units/hero/Player.h"
#include "game/units/hero/PlayerSpawnState.h"
#include "hearth/Delay.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game::test {

class RiffwardenMatchFixture : public ModelFixture {
protected:
    /// The outlined captions' lettering.
    static constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        ModelFixture::SetUp();
        const std::filesystem::path app = GAME_APP_DIR;
        if (!std::filesystem::exists(app / "assets")) {
            GTEST_SKIP() << "the content is not baked";
        }
        hearth::test::useDevice({.width = WIDTH, .height = HEIGHT});

        bool texturesReady = false;
        hearth::Textures::initComplete().addOnce(owner.get(), [&texturesReady] { texturesReady = true; });
        hearth::Textures::init({.loader = &loader, .folder = app});
        settleUntil(texturesReady);
        bool groupReady = false;
        hearth::Textures::loadComplete().addOnce(owner.get(), [&groupReady] { groupReady = true; });
        hearth::Textures::loadBatch(textureGroup());
        settleUntil(groupReady);
        hearth::GpuText::init(engine::OutlineFont::load(LETTERING));
        hearth::Strings::initialize(app.string(), std::vector<std::string>{"en-US"});
        Particles::init(loader, app);
        loader.finishAll();
        host.run(engine::Ms{100});

        GameModel::parseXml();
        GameModel::init();
        GameModel::loadSaves(false);
        auto slot = std::make_shared<SaveGameData>();
        slot->initLockedUnits();
        slot->tutorialCompleted = tutorialDone();
        GameModel::gameSaves->slot1 = slot;
        GameModel::setCurrentSave(slot);
        GameModel::selectedWave = firstWave();
        prepareSlot(*slot);
        GameModel::match.mode = mode();

        stage = engine::make<engine::Stage>(WIDTH, HEIGHT);
        match = engine::make<RiffwardenGame>(stage.get(), mode());
        stage->addChild(match);
        match->start();
        hero = match->player;
    }

    void TearDown() override {
        if (match) {
            match->stop();
            match->destroy();
            match.reset();
        }
        hero.reset();
        if (stage) {
            stage->destroy();
            stage.reset();
        }
        host.run(engine::Ms{500});
        engine::tweens().clear();
        engine::releaseRetired();
        EXPECT_EQ(Entity::liveCount(), 0U);
        EXPECT_EQ(hearth::Delay::pending(), 0U);
        Particles::destroy();
        hearth::Textures::destroy();
        hearth::GpuText::reset();
        Game::slowFactor = 1;
        engine::releaseRetired();
        ModelFixture::TearDown();
    }

    /// The match's mode and the pictures it loads: the campaign's unless a test says otherwise.
    virtual std::string mode() const { return "normal"; }
    virtual const char* textureGroup() const { return hearth::Textures::GAME_TEXTURE_GROUP; }
    /// Anything the test's slot needs before the match starts.
    virtual void prepareSlot(SaveGameData&) {}
    /// The wave the match starts at.
    virtual int firstWave() const { return 0; }
    /// A slot that has not done the tutorial meets it in its first match.
    virtual bool tutorialDone() const { return true; }

    void settleUntil(const bool& done) {
        for (int turn = 0; turn < 100 && !done; ++turn) {
            loader.finishAll();
            host.step();
        }
        ASSERT_TRUE(done);
    }

    /// One frame of the host (timers, tweens), then the match's tick and the end of the turn.
    void frame() {
        host.step();
        match->tick();
        engine::releaseRetired();
    }
    void run(double ms) {
        const engine::Ms end = host.time().now() + engine::Ms{ms};
        while (host.time().now() < end) {
            frame();
        }
    }
    /// Until the hero has walked in from its home, when its solos may start.
    void untilHeroArrives() {
        for (int i = 0; i < 600 && hero->isSpawning; ++i) {
            frame();
        }
        ASSERT_FALSE(hero->isSpawning);
        frame();
    }

    engine::TestHost host;
    engine::Loader loader{2};
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    std::shared_ptr<engine::Stage> stage;
    std::shared_ptr<RiffwardenGame> match;
    std::shared_ptr<Player> hero;
};

}  // namespace game::test
