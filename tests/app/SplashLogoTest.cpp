/*
 * Steps the splash logos by hand and checks that the animated one ends exactly once and that the
 * still one does not play.
 */
#include <gtest/gtest.h>

#include "app/SplashLogo.h"
#include "engine/display/Stage.h"

namespace app {
namespace {

TEST(SplashLogo, TheMakersLogoStopsOnItsLastFrameAndSaysSoOnce) {
    auto stage = engine::make<engine::Stage>(1280, 720);
    auto logo = SplashLogo::maker(nullptr);
    stage->mainRoot().addChild(logo);
    int completions = 0;
    auto owner = engine::make<engine::Object>();
    logo->splashComplete.add(owner.get(), [&completions] { ++completions; });

    logo->play(60);
    // 107 frames after the first: frame 108, 1.78 s in.
    for (int frame = 0; frame < 106; ++frame) {
        // These 106 steps end on frame 107, one short of the last, so the single step below has to
        // complete the logo.
        stage->advanceFrame(1.0 / 60);
    }
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(logo->playing());
    stage->advanceFrame(1.0 / 60);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(logo->playing());
    // A whole second more, worth 60 frames, must neither start the logo again nor report a second
    // end.
    stage->advanceFrame(1.0);
    EXPECT_EQ(completions, 1);
}

TEST(SplashLogo, ThePublishersLogoIsAStill) {
    auto logo = SplashLogo::publisher(nullptr);
    EXPECT_FALSE(logo->animated());
    // Asking a still to play is allowed and changes nothing.
    logo->play(60);
    EXPECT_FALSE(logo->playing());
    EXPECT_GT(logo->bounds().quadWidth(), 0);
}

}  // namespace
}  // namespace app
