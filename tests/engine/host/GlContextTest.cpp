/*
 * Clears a hidden window under SDL's offscreen driver and reads one pixel back, so that it passes
 * only with a working GL context.
 */
#include "engine/host/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GlContext, OffscreenContextClearsAndReadsBack) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    GlContext context({.width = 64, .height = 32, .visible = false});
    EXPECT_EQ(context.drawableWidth(), 64);
    glViewport(0, 0, 64, 32);
    glClearColor(1, 0.5f, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4]{};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    // Half of 255 is 127.5, which may be rounded either way, hence the tolerance of one.
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
}

}  // namespace
}  // namespace engine
