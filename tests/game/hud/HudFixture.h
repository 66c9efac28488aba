#pragma once
// The HUD's world for one test: a desktop of 1280 x 720 on a test host with its GL context, the baked atlases of a
// match and the game's lettering, a fresh game model on the shipped data, the wall clock at the host's hand, and
// a stage with a touch router to press the buttons through.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/display/Stage.h"
#include "engine/display/text/OutlineFont.h"
#include "engine/display/touch/TouchRouter.h"
#include "engine/host/TestHost.h"
#include "engine/io/Loader.h"
#include "game/core/Game.h"
#include "game/hud/SoloButtons.h"
#include "game/model/ModelFixture.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/input/ActionBinder.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace game::test {

constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

/// What the solo panel asked of the match director, one line a request.
struct SoloLog {
    std::vector<std::string> asked;
    SoloRequests requests() {
        return {
            .powerSolo = [this](const std::string& type,
                                const engine::DisplayObject*) { asked.push_back("power " + type); },
            .summonSolo = [this](const std::string& type,
                                 const engine::DisplayObject*) { asked.push_back("summon " + type); },
            .stunSolo = [this] { asked.push_back("stun"); },
        };
    }
};

class HudFixture : public ModelFixture {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        ModelFixture::SetUp();
        if (!std::filesystem::exists(std::filesystem::path(GAME_APP_DIR) / "assets")) {
            GTEST_SKIP() << "the content is not baked";
        }
        screen(WIDTH, HEIGHT);
        hearth::Textures::init({.loader = &loader, .folder = GAME_APP_DIR, .loadClips = false});
        settle();
        hearth::Textures::loadBatch(hearth::Textures::GAME_TEXTURE_GROUP);
        settle();
        hearth::GpuText::init(engine::OutlineFont::load(LETTERING));
        hearth::Strings::initialize(GAME_APP_DIR, std::vector<std::string>{"en-US"});
        wait(100);
        ASSERT_EQ(hearth::getString("WAVE"), "Wave") << "the strings are loaded";
        GameModel::parseXml();
        GameModel::init();
        Game::mode = "normal";
        SoloButtons::requests() = solos.requests();
    }

    void TearDown() override {
        if (binder) {
            hearth::FocusManager::shutdown();
            binder->destroy();
        }
        SoloButtons::requests() = {};
        stage->destroy();
        engine::tweens().clear();
        engine::releaseRetired();
        hearth::Textures::destroy();
        hearth::GpuText::reset();
        ModelFixture::TearDown();
    }

    /// A desktop whose stage has that size.
    void screen(int width, int height) {
        hearth::test::useDevice({.width = width, .height = height});
        Game::width = width;
        Game::height = height;
    }

    /// Keys and pads reach the focus through a binder of their own.
    void focus() {
        hearth::ActionBinder::init(host.keyboard(), &host.pads(), {"", "Linux 6.1", "SDL 2.26.5"});
        binder = engine::make<hearth::ActionBinder>();
        hearth::FocusManager::init(binder);
    }

    /// Delivers every file, then runs a frame.
    void settle() {
        loader.finishAll();
        host.step();
        loader.finishAll();
    }

    /// Wall time passes, frame by frame: timers and tweens run.
    void wait(double ms) { host.run(engine::Ms{ms}); }

    void touch(engine::TouchPhase phase, double x, double y) { router->handle({engine::MOUSE_TOUCH_ID, phase, x, y}); }

    engine::TestHost host;
    engine::Loader loader{4};
    std::shared_ptr<engine::Stage> stage = engine::make<engine::Stage>(WIDTH, HEIGHT);
    std::unique_ptr<engine::TouchRouter> router = std::make_unique<engine::TouchRouter>(stage);
    SoloLog solos;
    std::shared_ptr<hearth::ActionBinder> binder;
};

}  // namespace game::test
