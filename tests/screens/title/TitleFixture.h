#pragma once
// The title's world for one test: a desktop (or another device) on a test host with its GL context, the baked
// title atlases and the game's lettering and strings, a fresh game model with recording services, the wall clock
// at the host's hand, keys and pads on a binder of their own, and a stage with a touch router.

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
#include "game/model/ModelFixture.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/input/ActionBinder.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace screens::test {

constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

class TitleFixture : public game::test::ModelFixture {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        ModelFixture::SetUp();
        if (!std::filesystem::exists(std::filesystem::path(GAME_APP_DIR) / "assets")) {
            GTEST_SKIP() << "the content is not baked";
        }
        device(hearth::DeviceUtils::DESKTOP);
        hearth::Textures::init({.loader = &loader, .folder = GAME_APP_DIR, .loadClips = false});
        settle();
        hearth::Textures::loadBatch(hearth::Textures::TITLE_TEXTURE_GROUP);
        settle();
        hearth::GpuText::init(engine::OutlineFont::load(LETTERING));
        hearth::Strings::initialize(GAME_APP_DIR, std::vector<std::string>{"en-US"});
        wait(100);
        ASSERT_EQ(hearth::getString("WAVES"), "Waves") << "the strings are loaded";
        game::GameModel::parseXml();
        game::GameModel::init();
        hearth::ActionBinder::init(host.keyboard(), &host.pads(), {"", "Linux 6.1", "SDL 2.26.5"});
        binder = engine::make<hearth::ActionBinder>();
        hearth::FocusManager::init(binder);
        wait(100);
    }

    void TearDown() override {
        if (binder) {
            hearth::FocusManager::shutdown();
            binder->destroy();
        }
        stage->destroy();
        engine::tweens().clear();
        engine::releaseRetired();
        hearth::Textures::destroy();
        hearth::GpuText::reset();
        ModelFixture::TearDown();
    }

    void device(const char* name) { hearth::test::useDevice({.width = WIDTH, .height = HEIGHT, .device = name}); }

    void settle() {
        loader.finishAll();
        host.step();
        loader.finishAll();
    }

    void wait(double ms) { host.run(engine::Ms{ms}); }

    std::string focused() const {
        const auto focus = hearth::FocusManager::currentFocus();
        return focus ? focus->name() : "";
    }

    engine::TestHost host;
    engine::Loader loader{4};
    std::shared_ptr<engine::Stage> stage = engine::make<engine::Stage>(WIDTH, HEIGHT);
    std::unique_ptr<engine::TouchRouter> router = std::make_unique<engine::TouchRouter>(stage);
    std::shared_ptr<hearth::ActionBinder> binder;
};

}  // namespace screens::test
