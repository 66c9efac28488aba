/*
 * Brings up the device, textures, lettering, strings, saves and key bindings in that order, then
 * makes the stage that derived tests put their views on. Derived fixtures call this SetUp first
 * and this TearDown last, after letting go of their view. Tests move time with run(), which drives
 * the host and the stage together.
 */
#pragma once
// The front end's views on a 1280 x 720 desktop stage: the loading atlas and the swatches, the lettering and the
// strings of the baked application folder, and the saves of a fresh root, on the test host's clock.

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
#include "game/controls/KeyBindings.h"
#include "game/model/GameModel.h"
#include "game/model/ModelFixture.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace screens::test {

class MenuFixture : public game::test::ModelFixture {
protected:
    static constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        ModelFixture::SetUp();
        const std::filesystem::path app = GAME_APP_DIR;
        if (!std::filesystem::exists(app / "assets")) {
            // Returns from this SetUp alone, so a derived SetUp has to ask IsSkipped() before it
            // goes on.
            GTEST_SKIP() << "the content is not baked";
        }
        hearth::test::useDevice({.width = WIDTH, .height = HEIGHT, .appId = "screens"});
        bool ready = false;
        // Connected before init(), so the signal cannot come unheard.
        hearth::Textures::initComplete().addOnce(owner.get(), [&ready] { ready = true; });
        hearth::Textures::init({.loader = &loader, .folder = app, .loadClips = false});
        // Finishing loads and stepping the host take turns until the signal comes. The limit of
        // 100 turns makes a load that never completes fail at the assertion below instead of
        // hanging.
        for (int turn = 0; turn < 100 && !ready; ++turn) {
            loader.finishAll();
            host.step();
        }
        ASSERT_TRUE(ready);
        hearth::GpuText::init(engine::OutlineFont::load(LETTERING));
        hearth::Strings::initialize(app.string(), std::vector<std::string>{"en-US"});
        loader.finishAll();
        host.run(engine::Ms{100});
        game::GameModel::loadSaves(false);
        game::KeyBindings::init();
        stage = engine::make<engine::Stage>(WIDTH, HEIGHT);
    }

    void TearDown() override {
        // There is no stage if SetUp was skipped or stopped at an assertion.
        if (stage) {
            stage->destroy();
            stage.reset();
        }
        // Leftover timers run out, then tweens and retired objects are dropped, all before the
        // textures and lettering they may use are torn down.
        host.run(engine::Ms{100});
        engine::tweens().clear();
        engine::releaseRetired();
        hearth::Textures::destroy();
        hearth::GpuText::reset();
        ModelFixture::TearDown();
    }

    /// The host's frames (timers, tweens, the stage's frame) for `ms`.
    void run(double ms) {
        // Whole frames are run until the clock reaches `end`, so the time can pass it by part of a
        // frame.
        const engine::Ms end = host.time().now() + engine::Ms{ms};
        while (host.time().now() < end) {
            host.step();
            stage->advanceFrame(1.0 / 60);
            // Released once a frame, so objects retired by a view do not pile up until TearDown.
            engine::releaseRetired();
        }
    }

    engine::TestHost host;
    engine::Loader loader{2};
    // Stands as the listener for the tests' signal connections.
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    std::shared_ptr<engine::Stage> stage;
};

}  // namespace screens::test
