#pragma once
// A stage of 200 x 100 points with a router over it and a manual clock, and a recorder of what objects hear.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchRouter.h"

namespace engine {

class TouchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setClock(time);
        stage = make<Stage>(200, 100);
        router = std::make_unique<TouchRouter>(stage);
    }
    void TearDown() override {
        router.reset();
        stage->destroy();
        stage.reset();
        releaseRetired();
    }

    void send(TouchPhase phase, double x, double y, int id = MOUSE_TOUCH_ID) {
        time->advance(Ms{16});
        router->handle({id, phase, x, y});
    }

    std::shared_ptr<Quad> quad(DisplayObjectContainer& parent, const std::string& name, double x, double y,
                               double size = 20) {
        auto made = make<Quad>(size, size, 0xFFFFFF);
        made->setName(name);
        made->setPosition(x, y);
        parent.addChild(made);
        return made;
    }

    /// Writes "name:phase" for each event `object` hears, "name:left" when its touch is elsewhere, and
    /// "name:cancelled" for a taken touch.
    void record(DisplayObject& object) {
        object.touched.add(&object, [this, &object](TouchEvent& event) {
            const Touch* touch = event.getTouch(&object);
            static const char* const PHASES[] = {"hover", "began", "moved", "ended"};
            heard.push_back(object.name() + ":" +
                            (touch == nullptr   ? "left"
                             : touch->cancelled ? "cancelled"
                                                : PHASES[static_cast<int>(touch->phase)]));
        });
    }

    std::shared_ptr<ManualClock> time = std::make_shared<ManualClock>();
    std::shared_ptr<Stage> stage;
    std::unique_ptr<TouchRouter> router;
    std::vector<std::string> heard;
};

}  // namespace engine
