#pragma once
// An offscreen GL context and a painter over it, for pixel tests.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/host/GlContext.h"
#include "engine/render/Painter.h"

namespace engine {

class GlFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = 64;
    static constexpr int HEIGHT = 64;

    // The GL driver keeps allocations of its own to the end of the process (compiled shaders, its tables), made
    // on this thread whenever it likes; they are not this program's leaks. Memory errors are still caught.
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        openContext();
        painter = std::make_unique<Painter>();
    }
    void TearDown() override {
        painter.reset();
        closeContext();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    void openContext() {
        context.emplace(GlContext::Options{.width = WIDTH, .height = HEIGHT, .visible = false});
    }
    void closeContext() {
        context.reset();
    }

    struct Rgba {
        int r, g, b, a;
    };
    Rgba pixel(int x, int y) {
        const Bitmap one = painter->readPixels(x, y, 1, 1);
        return {one.pixels[0], one.pixels[1], one.pixels[2], one.pixels[3]};
    }
    static void expectNear(Rgba actual, Rgba expected, int tolerance = 2) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
        EXPECT_NEAR(actual.a, expected.a, tolerance);
    }

    std::optional<GlContext> context;
    std::unique_ptr<Painter> painter;
};

}  // namespace engine
