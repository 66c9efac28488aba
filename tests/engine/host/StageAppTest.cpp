// The stage as the host's app: frames reach the stage's listeners, the stage is drawn into its letterboxed place,
// and the host's mouse reaches the display objects in stage points.

#include "engine/host/StageApp.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/touch/TouchRouter.h"
#include "engine/host/TestHost.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

/// A stage of 100 x 100 in a window of 200 x 100: bars of 50 pixels on either side.
class StageAppTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // the GL driver's own allocations live to the end of the process
#endif
        Host::Options options;
        options.window = {.width = 200, .height = 100, .title = "stage"};
        options.stageWidth = 100;
        options.stageHeight = 100;
        host = std::make_unique<TestHost>(options);
        app = std::make_unique<StageApp>(*host);
    }
    void TearDown() override {
        app.reset();
        host.reset();
        releaseRetired();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    std::uint8_t red(int x, int y) {
        std::uint8_t pixel[4] = {};
        glReadPixels(x, 100 - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        return pixel[0];
    }

    std::unique_ptr<TestHost> host;
    std::unique_ptr<StageApp> app;
};

TEST_F(StageAppTest, TheStageIsDrawnBetweenItsBarsAndRunsItsFrames) {
    Stage& stage = app->stage();
    EXPECT_DOUBLE_EQ(stage.stageWidth(), 100);
    EXPECT_DOUBLE_EQ(stage.contentScale(), host->letterbox().pixelsPerPoint());
    stage.setColor(0x800000);
    auto corner = make<Quad>(10, 10, 0xFF0000);
    stage.mainRoot().addChild(corner);
    double seconds = 0;
    corner->enterFrame.add(corner.get(), [&](double passed) { seconds += passed; });
    host->run(Ms{1000});
    EXPECT_NEAR(seconds, 1, 1e-9);

    host->render();
    EXPECT_EQ(red(45, 50), 0);     // the left bar
    EXPECT_EQ(red(55, 5), 255);    // the quad in the stage's corner
    EXPECT_EQ(red(100, 50), 128);  // the stage's colour
    EXPECT_EQ(red(155, 50), 0);    // the right bar
    EXPECT_EQ(app->drawCalls(), 1);
}

TEST_F(StageAppTest, TheMouseReachesTheObjectUnderItInStagePoints) {
    auto corner = make<Quad>(10, 10, 0xFF0000);
    corner->setPosition(90, 0);
    app->stage().mainRoot().addChild(corner);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = host->window().id();
    event.motion.x = 145;  // 95 on the stage
    event.motion.y = 5;
    SDL_PushEvent(&event);
    host->pumpEvents();
    EXPECT_EQ(app->touches().hovered(), corner.get());
}

}  // namespace
}  // namespace engine
