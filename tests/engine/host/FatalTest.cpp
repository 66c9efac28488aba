#include "engine/host/Fatal.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(Fatal, NamesTheFaultOnStandardErrorAndExitsNonZero) {
    // No display here, so no message box waits for a click.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_EXIT(fatal("Riffwarden", "assets/title.png: missing"), ::testing::ExitedWithCode(1),
                "Riffwarden: assets/title.png: missing");
}

}  // namespace
}  // namespace engine
