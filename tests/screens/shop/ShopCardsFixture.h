#pragma once
// The shop's cards for one test: a desktop of 1280 x 720 on a test host with its GL context, the baked shop
// atlases and the game's lettering, a fresh game model on the shipped data with a new save in slot 1, the wall
// clock at the host's hand, and a stage with a touch router and focus navigation over it.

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
#include "game/model/GameModel.h"
#include "game/model/ModelFixture.h"
#include "game/model/SaveData.h"
#include "game/model/SaveGameData.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/device/TestDevice.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/input/ActionBinder.h"
#include "hearth/locale/Strings.h"
#include "hearth/text/GpuText.h"
#include "hearth/textures/Textures.h"

namespace screens::test {

constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

class ShopCardsFixture : public game::test::ModelFixture {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        ModelFixture::SetUp();
        if (!std::filesystem::exists(std::filesystem::path(GAME_APP_DIR) / "assets")) {
            GTEST_SKIP() << "the content is not baked";
        }
        screen("Linux");
        hearth::Textures::init({.loader = &loader, .folder = GAME_APP_DIR, .loadClips = false});
        settle();
        hearth::Textures::loadBatch(hearth::Textures::SHOP_TEXTURE_GROUP);
        settle();
        hearth::GpuText::init(engine::OutlineFont::load(LETTERING));
        hearth::Strings::initialize(GAME_APP_DIR, std::vector<std::string>{"en-US"});
        wait(100);
        game::GameModel::parseXml();
        game::GameModel::init();
        game::GameModel::gameSaves->slot1 = std::make_shared<game::SaveGameData>();
        game::GameModel::setCurrentSave(game::GameModel::gameSaves->slot1);
        game::GameModel::saveGame();
        hearth::ActionBinder::init(host.keyboard(), &host.pads(), {"", "Linux 6.1", "SDL 2.26.5"});
        binder = engine::make<hearth::ActionBinder>();
        hearth::FocusManager::init(binder);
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

    /// A desktop of the fixture's size on that operating system.
    void screen(const std::string& os) { hearth::test::useDevice({.width = WIDTH, .height = HEIGHT, .os = os}); }

    void settle() {
        loader.finishAll();
        host.step();
        loader.finishAll();
    }

    /// Wall time passes, frame by frame: timers and tweens run.
    void wait(double ms) { host.run(engine::Ms{ms}); }

    void touch(engine::TouchPhase phase, double x, double y) {
        host.run(engine::Ms{16});
        router->handle({engine::MOUSE_TOUCH_ID, phase, x, y});
    }
    void tap(engine::DisplayObject& object) {
        const engine::Rect bounds = object.getBounds(nullptr);
        const double x = bounds.x + bounds.width / 2;
        const double y = bounds.y + bounds.height / 2;
        touch(engine::TouchPhase::Began, x, y);
        touch(engine::TouchPhase::Ended, x, y);
    }
    /// A press on the object, dragged `dy` points down in steps, let go.
    void drag(engine::DisplayObject& object, double dy) {
        const engine::Rect bounds = object.getBounds(nullptr);
        const double x = bounds.x + bounds.width / 2;
        const double y = bounds.y + bounds.height / 2;
        touch(engine::TouchPhase::Began, x, y);
        for (int step = 1; step <= 5; ++step) {
            touch(engine::TouchPhase::Moved, x, y + dy * step / 5);
        }
        touch(engine::TouchPhase::Ended, x, y + dy);
    }

    static game::SaveGameData& save() { return *game::GameModel::currentSave(); }
    static std::shared_ptr<game::ShopItemData> item(const std::string& type) {
        return game::GameModel::getShopItem(type);
    }
    static void completeCampaign() { save().levelProgress[19] = 1; }

    /// Starts the game model afresh from the save file, as a new launch does.
    static void relaunch() {
        const auto file = game::GameModel::saveFile();
        game::GameModel::clear();
        game::GameModel::useSaveFile(file);
        game::GameModel::parseXml();
        game::GameModel::init();
    }

    engine::TestHost host;
    engine::Loader loader{4};
    std::shared_ptr<engine::Stage> stage = engine::make<engine::Stage>(WIDTH, HEIGHT);
    std::unique_ptr<engine::TouchRouter> router = std::make_unique<engine::TouchRouter>(stage);
    std::shared_ptr<hearth::ActionBinder> binder;
};

}  // namespace screens::test
