/*
 * Gives each pixel test its own hidden context and painter, and reads single pixels back to
 * compare within a tolerance. The painter needs a current context, so it is made after the context
 * and released before it.
 */
#pragma once
// An offscreen GL context and a painter over it, for pixel tests.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/host/GlContext.h"
#include "engine/render/Painter.h"

namespace engine {

class GlFixture : public ::testing::Test {
protected:
    static constexpr int WIDTH = 64;
    static constexpr int HEIGHT = 64;

    void SetUp() override {
        // SDL reads this hint when its video subsystem starts, so it must come before the context
        // is opened.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        openContext();
        painter = std::make_unique<Painter>();
    }
    void TearDown() override {
        painter.reset();
        closeContext();
    }

    void openContext() { context.emplace(GlContext::Options{.width = WIDTH, .height = HEIGHT, .visible = false}); }
    void closeContext() { context.reset(); }

    struct Rgba {
        int r, g, b, a;
    };
    Rgba pixel(int x, int y) {
        const Bitmap one = painter->readPixels(x, y, 1, 1);
        return {one.pixels[0], one.pixels[1], one.pixels[2], one.pixels[3]};
    }
    // The default tolerance absorbs the rounding of 8-bit blending.
    static void expectNear(Rgba actual, Rgba expected, int tolerance = 2) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
        EXPECT_NEAR(actual.a, expected.a, tolerance);
    }

    // Declared before the painter, so it is also destroyed after it.
    std::optional<GlContext> context;
    std::unique_ptr<Painter> painter;
};

}  // namespace engine
