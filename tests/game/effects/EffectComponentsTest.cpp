// The flash of a hit, a body blown apart, frame clips and blinking eyes, on game time driven by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/host/TestHost.h"
#include "engine/io/Bitmap.h"
#include "game/core/Game.h"
#include "game/effects/BodyExploder.h"
#include "game/effects/EyeBlinker.h"
#include "game/effects/HitFlasher.h"
#include "game/effects/ImageClip.h"
#include "hearth/Delay.h"

namespace game {
namespace {

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Nothing here waits for real time: tests move Game::time and the scheduler by hand and call
// update themselves, so a step falls exactly where they put it.
class EffectComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::Delay::init();
        // A fixed seed makes the random throws and blink times the same in each run.
        engine::random().reseed(3);
        Game::time = 0;
        Game::frameFactor = 1;
        // The blast's push is worked out from the stage height, and the frame counts expected
        // below hold for 600.
        Game::height = 600;
    }
    void TearDown() override {
        // The scheduler is static, so it is set up afresh here too, to keep calls left by a failed
        // test from running in the next one.
        hearth::Delay::init();
        engine::releaseRetired();
    }

    /// Game time moves on by `ms`, and the scheduler with it.
    static void advance(double ms) {
        // Game time moves first, so that a scheduled call which reads Game::time sees the new time
        // and not the old one.
        Game::time += ms;
        hearth::Delay::update(ms);
    }

    // A blank picture; the tests only care about its size.
    static std::shared_ptr<engine::Texture> picture(int width, int height) {
        return engine::Texture::fromBitmap(engine::Bitmap(width, height));
    }

    engine::TestHost host;
};

// ---- the flash of a hit ---------------------------------------------------------------------------------------

TEST_F(EffectComponentsTest, FlashTurnsRedAndBackTwiceWithinAThirdOfASecond) {
    // The steps fall at about 0, 100, 200 and 300 ms: red, white, red, white. The checks come 1 ms
    // after a step, and the second call at 50 ms must neither move nor add one.
    auto image = engine::make<engine::Image>(picture(4, 4));
    std::vector<bool> outside;
    auto flasher = engine::make<HitFlasher>(image, [&outside](bool on) { outside.push_back(on); });
    int completions = 0;
    auto owner = engine::make<engine::Object>();
    flasher->complete.add(owner.get(), [&completions] { ++completions; });

    flasher->flash();
    advance(1);  // the first step falls on the first tick
    EXPECT_EQ(image->color(), RED);
    // A second hit 50 ms on is part of the same flash.
    advance(49);
    flasher->flash();
    struct Step {
        double atMs;
        std::uint32_t color;
    };
    double now = 50;
    for (const Step& step : {Step{101, WHITE}, Step{201, RED}, Step{301, WHITE}}) {
        advance(step.atMs - now);
        now = step.atMs;
        EXPECT_EQ(image->color(), step.color) << step.atMs;
    }
    EXPECT_EQ(outside, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(completions, 1);
    // The flash counts as over with its fourth step, and nothing of it is left in the scheduler,
    // the second call included.
    EXPECT_FALSE(flasher->isFlashing());
    EXPECT_EQ(hearth::Delay::pending(), 0U);
    flasher->destroy();
}

TEST_F(EffectComponentsTest, ForcedFlashRestartsTheCountAndCompletesEarlyAndAgain) {
    std::vector<bool> outside;
    // No image is given: the callback alone is enough for the flasher to work with.
    auto flasher = engine::make<HitFlasher>(nullptr, [&outside](bool on) { outside.push_back(on); });
    int completions = 0;
    auto owner = engine::make<engine::Object>();
    flasher->complete.add(owner.get(), [&completions] { ++completions; });

    flasher->flash();
    advance(151);  // on, off: half of the first sequence
    // Forcing starts a new count of four but leaves the old steps waiting, so two sequences run
    // side by side from here.
    flasher->flash(true);
    // The old steps at 200 and 300 and the new ones at 150.., 250.., 350.., 450.. all count.
    advance(150);
    EXPECT_EQ(completions, 1) << "four steps since the restart";
    // Six steps follow the restart: four by 301 ms, then the new ones at about 351 and 451 ms. The
    // fourth, fifth and sixth each complete, which makes 3, and with the two steps before the
    // restart the callback has run 8 times.
    advance(300);
    EXPECT_EQ(completions, 3) << "each step past the count completes again";
    EXPECT_EQ(outside.size(), 8U);
    flasher->destroy();
}

TEST_F(EffectComponentsTest, DestroyInTheMiddleLeavesTheImagesWhiteAndRunsNoLaterStep) {
    auto first = engine::make<engine::Image>(picture(4, 4));
    auto second = engine::make<engine::Image>(picture(4, 4));
    std::vector<bool> outside;
    // Several images flash as one: they turn red together, and the callback runs once for a step,
    // not once for an image.
    auto flasher =
        engine::make<HitFlasher>(HitFlasher::Images{first, second}, [&outside](bool on) { outside.push_back(on); });
    flasher->flash();
    advance(1);
    ASSERT_EQ(second->color(), RED);
    // The flash is cut off while red, so destroy has to undo it itself: white images and a last
    // "off" to the callback, with the waiting steps dropped.
    flasher->destroy();
    EXPECT_EQ(first->color(), WHITE);
    EXPECT_EQ(second->color(), WHITE);
    EXPECT_EQ(outside, (std::vector<bool>{true, false}));
    EXPECT_EQ(hearth::Delay::pending(), 0U);
    advance(500);
    EXPECT_EQ(outside.size(), 2U);
}

// ---- a body blown apart -------------------------------------------------------------------------------------

TEST_F(EffectComponentsTest, PiecesRiseFadeOnlyWhileFallingAndCompleteOnce) {
    std::vector<std::shared_ptr<engine::DisplayObject>> pieces;
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(engine::make<engine::Quad>(10, 10));
    }
    auto exploder = engine::make<BodyExploder>();
    int completions = 0;
    auto owner = engine::make<engine::Object>();
    exploder->complete.add(owner.get(), [&completions] { ++completions; });
    // An update without pieces must not complete, or an owner would take the blast as over before
    // it began.
    exploder->update();  // nothing before the blast

    exploder->explode(pieces);
    exploder->update();
    // Negative y is up on the stage, and the pieces started at 0.
    for (const auto& piece : pieces) {
        EXPECT_LT(piece->y(), 0) << "thrown upward";
        EXPECT_DOUBLE_EQ(piece->alpha(), 1) << "no fading on the way up";
        EXPECT_NE(piece->rotation(), 0);
    }
    int frames = 1;
    // The limit keeps a blast that never ends from hanging the test.
    while (completions == 0 && frames < 1000) {
        exploder->update();
        ++frames;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(exploder->numPieces(), 0U);
    for (const auto& piece : pieces) {
        EXPECT_LE(piece->alpha(), 0);
    }
    // The push (15 px a frame at a 600 px stage) is spent by gravity in 19 to 25 frames; then 20 frames of fading.
    EXPECT_GT(frames, 35);
    EXPECT_LT(frames, 50);
    // The exploder has let go of its pieces, so another update finds nothing to finish and does
    // not complete again.
    exploder->update();
    EXPECT_EQ(completions, 1);
    exploder->destroy();
}

TEST_F(EffectComponentsTest, PiecesThrownWithoutRotationKeepTheirTurn) {
    auto piece = engine::make<engine::Quad>(10, 10);
    piece->setRotation(0.5);
    auto exploder = engine::make<BodyExploder>();
    // The 2 doubles the push, and false turns off the spin, so the rotation set beforehand has to
    // come through ten frames unchanged.
    exploder->explode({piece}, 2, false);
    for (int i = 0; i < 10; ++i) {
        exploder->update();
    }
    EXPECT_DOUBLE_EQ(piece->rotation(), 0.5);
    // Twice the push: the first frame lifts it by 1.5 to 2 times 30 px.
    EXPECT_LT(piece->y(), -100);
    exploder->destroy();
}

// ---- frame clips -----------------------------------------------------------------------------------------------

class ImageClipTest : public EffectComponentsTest {
protected:
    // Frame i is 4 + i pixels wide, so the image's width tells which picture is really shown,
    // apart from what currentFrame says: 4 is the first frame and 6 the third.
    std::shared_ptr<ImageClip> clip(int frames) {
        ImageClip::Frames list;
        for (int i = 0; i < frames; ++i) {
            list.push_back(picture(4 + i, 4));
        }
        auto made = engine::make<ImageClip>(list);
        made->completed.add(owner.get(), [this] { ++completions; });
        return made;
    }
    std::shared_ptr<engine::Object> owner = engine::make<engine::Object>();
    int completions = 0;
};

TEST_F(ImageClipTest, TwelveFramesASecondStepOnceTheFrameLengthIsExceeded) {
    // A frame lasts 1000 / 12, about 83.3 ms, so an update of 100 ms passes one frame. The third
    // update runs off the end, which returns to frame 0 and completes once.
    auto three = clip(3);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        three->update(100);
        shown.push_back(three->currentFrame());
        if (i == 1) {
            EXPECT_EQ(completions, 0);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(three->image()->quadWidth(), 4) << "the first frame's picture again";
    three->destroy();
}

TEST_F(ImageClipTest, ClipThatDoesNotLoopStopsOnItsLastFrame) {
    auto three = clip(3);
    three->loop = false;
    // One long update passes several frames at once, from 0 to 2, and then stops at the end
    // instead of working through the rest of the 5000 ms.
    three->update(5000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(three->currentFrame(), 2);
    EXPECT_FALSE(three->isPlaying());
    EXPECT_DOUBLE_EQ(three->image()->quadWidth(), 6);
    three->update(5000);
    EXPECT_EQ(completions, 1);
    three->destroy();
}

TEST_F(ImageClipTest, LoopDelayHoldsTheFirstFrameUntilItIsSpent) {
    auto two = clip(2);
    two->loopDelay = 500;
    two->update(100);
    two->update(100);  // past the end: frame 0, and the pause begins
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(two->currentFrame(), 0);
    // Five updates of 100 ms use up the 500 ms pause without a step; the sixth is the first whose
    // time counts for the frame again.
    for (int i = 0; i < 5; ++i) {
        two->update(100);
        EXPECT_EQ(two->currentFrame(), 0) << i;
    }
    two->update(100);
    EXPECT_EQ(two->currentFrame(), 1);
    two->destroy();
}

TEST_F(ImageClipTest, FramesAreCountedFromOneWhenGoneToAndWrapWhenStepped) {
    auto three = clip(3);
    // The argument counts from 1 and currentFrame from 0, so going to 3 gives 2. Stepping on from
    // there wraps to 0, and stepping back from 0 wraps to 2.
    three->gotoAndStop(3);
    EXPECT_EQ(three->currentFrame(), 2);
    EXPECT_FALSE(three->isPlaying());
    three->nextFrame();
    EXPECT_EQ(three->currentFrame(), 0);
    three->prevFrame();
    EXPECT_EQ(three->currentFrame(), 2);
    three->gotoAndPlay(2);
    EXPECT_DOUBLE_EQ(three->image()->quadWidth(), 6) << "shown by the next update only";
    three->play();
    // One millisecond is too short for a step, so this update only brings up the frame chosen
    // before: the second, 5 pixels wide.
    three->update(1);
    EXPECT_DOUBLE_EQ(three->image()->quadWidth(), 5);
    three->setScale(2);
    // The width is that of the first frame times the scale, 4 * 2 = 8, although the 5 pixel frame
    // is showing.
    EXPECT_DOUBLE_EQ(three->clipWidth(), 8);
    three->destroy();
}

TEST_F(ImageClipTest, ClipWithoutFramesIsAnError) {
    // The constructor itself throws, so a clip with no picture to show never exists.
    EXPECT_THROW(engine::make<ImageClip>(ImageClip::Frames{}), engine::Error);
}

// ---- blinking eyes ---------------------------------------------------------------------------------------------

TEST_F(EffectComponentsTest, EyesBlinkOnGameTimeOnly) {
    std::vector<std::string> eyes;
    auto blinker = engine::make<EyeBlinker>([&eyes] { eyes.push_back("close"); }, [&eyes] { eyes.push_back("open"); });
    const double first = blinker->nextBlink();
    EXPECT_GE(first, 1500);
    EXPECT_LT(first, 5000);

    // A paused match: frames come, game time does not.
    for (int i = 0; i < 600; ++i) {
        // Ten seconds' worth of frames at 60 a second; a blinker that counted frames instead of
        // game time would have blinked by now.
        blinker->update();
    }
    EXPECT_TRUE(eyes.empty());

    int blinks = 0;
    double last = 0;
    // 3000 frames of 17 ms make 51 seconds. With at most about 5 seconds between blinks that is at
    // least ten, so more than 8 is certain whatever the random waits are.
    for (int frame = 0; frame < 3000; ++frame) {
        const double due = blinker->nextBlink();
        advance(17);
        blinker->update();
        // The due time is drawn anew when a blink starts, so a change in it is how the loop
        // notices one.
        if (blinker->nextBlink() != due) {
            ++blinks;
            EXPECT_GE(blinker->nextBlink() - Game::time, 1500);
            EXPECT_LT(blinker->nextBlink() - Game::time, 5000);
            // The first blink has none before it to measure from.
            if (last > 0) {
                EXPECT_GE(Game::time - last, 1500);
            }
            last = Game::time;
            // The eyes close within the update that starts the blink; they open later, through the
            // scheduler.
            ASSERT_EQ(eyes.back(), "close");
        }
    }
    EXPECT_GT(blinks, 8);
    const auto closes = std::count(eyes.begin(), eyes.end(), "close");
    // A double blink closes the eyes twice under one due time, so there are more closings than
    // changes counted above.
    EXPECT_GT(closes, blinks) << "some blinks are double";
    blinker->destroy();
    EXPECT_EQ(hearth::Delay::pending(), 0U);
}

TEST_F(EffectComponentsTest, DestroyedBlinkerLeavesTheEyesAlone) {
    int calls = 0;
    auto blinker = engine::make<EyeBlinker>([&calls] { ++calls; }, [&calls] { ++calls; });
    // The first blink is due before 5000 ms, so at 5001 it must have come, whatever was drawn.
    advance(5001);
    blinker->update();
    ASSERT_EQ(calls, 1);
    blinker->destroy();
    // Long enough for the opening that was waiting, and the next wait for another blink; neither
    // may reach the callbacks, nor may an update called after destroy.
    advance(500);
    advance(5000);
    blinker->update();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
