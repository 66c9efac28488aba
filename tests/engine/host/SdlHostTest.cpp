#include "engine/host/SdlHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Clock.h"

namespace engine {
namespace {

class CountingApp : public HostApp {
public:
    void frame(Ms) override { ++frames; }
    int frames = 0;
};

TEST(SdlHost, SleepsBetweenFramesButAnswersAnEventAtOnce) {
    SdlHost host({.window = {.width = 64, .height = 64, .visible = false}, .videoDriver = "offscreen"});
    CountingApp app;
    host.setApp(&app);
    host.setFrameRate(1);
    // A quit from outside the loop, while it sleeps towards a frame a second away.
    std::thread player([] {
        SDL_Delay(150);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const Ms start = clock().now();
    host.run();
    const Ms took = clock().now() - start;
    player.join();
    EXPECT_EQ(app.frames, 1);
    EXPECT_LT(took, 900ms);
    EXPECT_GE(took, 100ms);
}

}  // namespace
}  // namespace engine
