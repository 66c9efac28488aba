#pragma once
// A test host (with its GL context, keyboard, virtual pads and manual clock), a stage of 400 x 300 points with a
// touch router over it, and the shared binder with focus navigation started on it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Timers.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/touch/TouchRouter.h"
#include "engine/host/TestHost.h"
#include "hearth/focus/FocusManager.h"
#include "hearth/input/ActionBinder.h"

namespace hearth {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        stage = engine::make<engine::Stage>(400, 300);
        router = std::make_unique<engine::TouchRouter>(stage);
        ActionBinder::init(host.keyboard(), &host.pads(), {"", "Linux 6.1", "SDL 2.26.5"});
        binder = engine::make<ActionBinder>();
        FocusManager::init(binder, GLOW);
    }
    void TearDown() override {
        FocusManager::shutdown();
        binder->destroy();
        router.reset();
        stage->destroy();
        stage.reset();
        engine::releaseRetired();
    }

    void touch(engine::TouchPhase phase, double x, double y) {
        host.time().advance(engine::Ms{16});
        router->handle({engine::MOUSE_TOUCH_ID, phase, x, y});
    }
    /// A press at one point, let go at another.
    void tap(double x, double y) {
        touch(engine::TouchPhase::Began, x, y);
        touch(engine::TouchPhase::Ended, x, y);
    }

    void key(int code, bool down = true) {
        engine::KeyEvent event;
        event.type = down ? engine::KeyEvent::Type::Down : engine::KeyEvent::Type::Up;
        event.code = code;
        host.keyboard().deliver(event);
    }
    void press(int code) {
        key(code, true);
        key(code, false);
    }

    /// A plain texture of one colour.
    static std::shared_ptr<engine::Texture> texture(int width, int height, std::uint8_t grey = 255) {
        engine::Bitmap bitmap(width, height);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
            bitmap.pixels[i] = i % 4 == 3 ? 255 : grey;
        }
        return engine::Texture::fromBitmap(bitmap);
    }

    std::shared_ptr<engine::Quad> quad(double x, double y, double width = 40, double height = 40) {
        auto made = engine::make<engine::Quad>(width, height);
        made->setPosition(x, y);
        stage->addChild(made);
        return made;
    }

    static constexpr std::uint32_t GLOW = 0xFF2222;

    engine::TestHost host;
    std::shared_ptr<engine::Stage> stage;
    std::unique_ptr<engine::TouchRouter> router;
    std::shared_ptr<ActionBinder> binder;
};

}  // namespace hearth
