// The frame clip, the nine-slice panel, the button base and drawing into a texture.

#include <gtest/gtest.h>

#include "engine/display/ButtonBase.h"
#include "engine/display/MovieClip.h"
#include "engine/display/NineSliceImage.h"
#include "engine/display/Quad.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/render/GlFixture.h"

namespace engine {
namespace {

class WidgetsTest : public GlFixture {
protected:
    // Fills an opaque square, four bytes a pixel in the order red, green, blue, alpha, so pixel i
    // starts at byte i * 4.
    static std::shared_ptr<Texture> solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, int size = 2) {
        Bitmap pixels(size, size);
        for (int i = 0; i < size * size; ++i) {
            pixels.pixels[i * 4] = r;
            pixels.pixels[i * 4 + 1] = g;
            pixels.pixels[i * 4 + 2] = b;
            pixels.pixels[i * 4 + 3] = 255;
        }
        return Texture::fromBitmap(pixels);
    }
};

TEST_F(WidgetsTest, MovieClipFlipsFramesAndCompletes) {
    auto frames = std::vector{solid(255, 0, 0), solid(0, 255, 0), solid(0, 0, 255)};
    auto clip = make<MovieClip>(frames, 10);  // 0.1 s a frame
    int completions = 0;
    clip->completed.add(clip.get(), [&] { ++completions; });
    AnimationClock clock;
    clock.add(clip);
    // The steps are longer than a frame on purpose: the clip must find its frame from the elapsed
    // time. At 0.15 s that is frame 1; at 0.35 s it is 0.05 s past the 0.3 s length, which is
    // frame 0 again with one completion counted.
    clock.advance(Ms{150});
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->texture(), frames[1]);
    clock.advance(Ms{200});  // 0.35 s: looped into the first frame
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(completions, 1);

    clip->setLoop(false);
    clip->stop();
    clip->play();
    // Without looping, one step far beyond the length still completes once and rests on the last
    // frame. Later time changes nothing, because the clip is no longer playing.
    clock.advance(Ms{5000});
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(completions, 2);
    clock.advance(Ms{100});
    EXPECT_EQ(completions, 2);
}

TEST_F(WidgetsTest, NineSliceKeepsItsCornersWhenStretched) {
    // 6 x 6: a red border 2 wide around a green middle of 2 x 2.
    Bitmap pixels(6, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool middle = x >= 2 && x < 4 && y >= 2 && y < 4;
            std::uint8_t* p = pixels.at(x, y);
            p[0] = middle ? 0 : 255;
            p[1] = middle ? 255 : 0;
            p[3] = 255;
        }
    }
    auto texture = Texture::fromBitmap(pixels);
    // Smoothing would mix red and green where the slices meet, and the checks on neighbouring
    // pixels need a hard edge.
    texture->smoothing = Smoothing::None;
    auto stage = make<Stage>(WIDTH, HEIGHT);
    auto panel = make<NineSliceImage>(texture, Rect{2, 2, 2, 2});
    stage->mainRoot().addChild(panel);
    panel->setWidth(40);
    panel->setHeight(20);
    // Setting a size lays the slices out again rather than scaling the panel, so the borders stay
    // 2 points wide. At 40 x 20 the middle runs from 2 to 38 across and 2 to 18 down, which makes
    // (37, 17) its last pixel.
    EXPECT_DOUBLE_EQ(panel->scaleX(), 1);
    EXPECT_DOUBLE_EQ(panel->width(), 40);
    stage->render(*painter);
    EXPECT_EQ(pixel(1, 1).r, 255);
    EXPECT_EQ(pixel(1, 10).r, 255);  // left edge, stretched down
    EXPECT_EQ(pixel(2, 10).g, 255);  // the middle starts after 2 points
    EXPECT_EQ(pixel(37, 17).g, 255);
    EXPECT_EQ(pixel(38, 17).r, 255);
    EXPECT_EQ(pixel(38, 18).r, 255);
    EXPECT_EQ(pixel(41, 10).r, 0);
    // All the slices share one texture and must go out in a single draw call.
    EXPECT_EQ(painter->lastFrameDrawCalls(), 1);
}

TEST_F(WidgetsTest, ButtonTriggersOnlyOnAReleaseOverIt) {
    auto button = make<ButtonBase>();
    int triggered = 0;
    button->triggered.add(button.get(), [&] { ++triggered; });
    button->pointerOver(true);
    EXPECT_EQ(button->state(), ButtonBase::State::Over);
    button->pointerDown();
    // Leaving with the press held shows the button as up, and the release outside then triggers
    // nothing.
    button->pointerMoved(false);
    EXPECT_EQ(button->state(), ButtonBase::State::Up);
    button->pointerUp(false);
    EXPECT_EQ(triggered, 0);
    button->pointerDown();
    button->pointerUp(true);
    EXPECT_EQ(triggered, 1);
    button->pointerDown();
    // A cancel drops the press, so the release that follows has nothing to finish, even over the
    // button.
    button->pointerCancelled();
    button->pointerUp(true);
    EXPECT_EQ(triggered, 1);
    button->setEnabled(false);
    button->pointerDown();
    button->pointerUp(true);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->state(), ButtonBase::State::Disabled);
}

TEST_F(WidgetsTest, ObjectsDrawIntoATextureAndBackIntoABitmap) {
    RenderTexture canvas(8, 8, 2);  // 16 x 16 pixels
    auto quad = make<Quad>(4, 8, 0x00FF00);
    // The quad needs no stage here; the matrix places it. It covers 4 to 8 points across, which at
    // scale 2 is pixels 8 to 15, so column 7 stays transparent and column 8 is green.
    canvas.draw(*painter, *quad, Matrix::translation(4, 0));
    const Bitmap pixels = canvas.toBitmap(*painter);
    ASSERT_EQ(pixels.width, 16);
    EXPECT_EQ(pixels.at(7, 8)[3], 0);
    EXPECT_EQ(pixels.at(8, 8)[1], 255);
    EXPECT_EQ(pixels.at(15, 0)[1], 255);

    auto stage = make<Stage>(WIDTH, HEIGHT);
    auto image = make<Image>(canvas.texture());
    stage->mainRoot().addChild(image);
    // The image takes its size in points, 8, not the 16 pixels behind them.
    EXPECT_DOUBLE_EQ(image->width(), 8);
    stage->render(*painter);
    EXPECT_EQ(pixel(5, 1).g, 255);
    EXPECT_EQ(pixel(3, 1).g, 0);
}

}  // namespace
}  // namespace engine
