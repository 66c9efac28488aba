/*
 * Draws small quads through the painter and checks the pixels that come back, or the number of
 * draw calls the frame took. A test opens a frame, appends quads, ends the frame and only then
 * reads the screen; the render target test also reads its target in mid-frame. The tests cover
 * blending, batching, sampling, clipping, render targets and the recovery of textures after a lost
 * context.
 */
#include "engine/render/Painter.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/render/GlFixture.h"
#include "engine/render/GpuResource.h"

namespace engine {
namespace {

class PainterTest : public GlFixture {
protected:
    // Appends one quad and fills its four vertices in the order top left, top right, bottom left,
    // bottom right. The texture coordinates follow the same order, and the default uv covers the
    // whole texture. Every test calls it between beginFrame and endFrame.
    void quad(const GlTexture& texture, Rect r, std::uint32_t rgb = 0xFFFFFF, double alpha = 1,
              BlendMode blend = BlendMode::Normal, Smoothing smoothing = Smoothing::Bilinear, Rect uv = {0, 0, 1, 1}) {
        Vertex* v = painter->appendQuads(texture, smoothing, blend, 1);
        const double xs[4] = {r.x, r.right(), r.x, r.right()};
        const double ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
        const double us[4] = {uv.x, uv.right(), uv.x, uv.right()};
        const double vs[4] = {uv.y, uv.y, uv.bottom(), uv.bottom()};
        for (int i = 0; i < 4; ++i) {
            v[i].x = static_cast<float>(xs[i]);
            v[i].y = static_cast<float>(ys[i]);
            v[i].u = static_cast<float>(us[i]);
            v[i].v = static_cast<float>(vs[i]);
            v[i].setColor(rgb, alpha);
        }
    }
    // Stores the colour exactly as given. The flag only says how the pixels are to be understood,
    // so a caller that passes true must already have multiplied the colour by its alpha.
    static Bitmap solid(int w, int h, Rgba c, bool premultiplied) {
        Bitmap b(w, h);
        b.premultiplied = premultiplied;
        for (int i = 0; i < w * h; ++i) {
            b.pixels[i * 4 + 0] = static_cast<std::uint8_t>(c.r);
            b.pixels[i * 4 + 1] = static_cast<std::uint8_t>(c.g);
            b.pixels[i * 4 + 2] = static_cast<std::uint8_t>(c.b);
            b.pixels[i * 4 + 3] = static_cast<std::uint8_t>(c.a);
        }
        return b;
    }
};

TEST_F(PainterTest, BlendModesMixPremultipliedColours) {
    struct Case {
        BlendMode mode;
        std::uint32_t background;
        std::uint32_t colour;
        double alpha;
        Rgba expected;
    };
    // Half-alpha red is premultiplied to 128, 0, 0, 128. Normal adds the background times one
    // minus alpha, so blue 255 leaves 127. Multiply at half alpha takes red 64 * 255 / 255 and
    // adds half of 255, giving about 191. None replaces the background, alpha included, and Erase
    // only scales it down, so green 255 becomes 128.
    const Case cases[] = {
        {BlendMode::Normal, 0x0000FF, 0xFF0000, 0.5, {128, 0, 127, 255}},
        {BlendMode::Normal, 0x0000FF, 0xFF0000, 3.0, {255, 0, 0, 255}},           // alpha above 1 draws as 1
        {BlendMode::Normal, 0x0000FF, 0xFF0000, std::nan(""), {0, 0, 255, 255}},  // unset alpha draws nothing
        {BlendMode::Additive, 0x000080, 0xFF0000, 0.5, {128, 0, 128, 255}},
        {BlendMode::Multiply, 0xFF8000, 0x80FFFF, 1.0, {128, 128, 0, 255}},
        {BlendMode::Multiply, 0xFF8000, 0x80FFFF, 0.5, {191, 128, 0, 255}},
        {BlendMode::None, 0x00FF00, 0xFF0000, 0.5, {128, 0, 0, 128}},
        {BlendMode::Erase, 0x00FF00, 0xFF0000, 0.5, {0, 128, 0, 128}},
    };
    for (const Case& c : cases) {
        painter->beginFrame(WIDTH, HEIGHT, 1, c.background);
        quad(painter->white(), {8, 8, 16, 16}, c.colour, c.alpha, c.mode);
        painter->endFrame();
        SCOPED_TRACE(static_cast<int>(c.mode));
        expectNear(pixel(12, 12), c.expected);
        // The quad spans pixels 8 to 23, so this point must still show the opaque background
        // whatever the blend mode.
        expectNear(pixel(40, 40),
                   {int(c.background >> 16), int((c.background >> 8) & 0xFF), int(c.background & 0xFF), 255});
    }
}

TEST_F(PainterTest, BatchesUntilTextureBlendOrSmoothingChanges) {
    auto other = GlTexture::fromBitmap(solid(2, 2, {255, 255, 255, 255}, true));
    painter->beginFrame(WIDTH, HEIGHT, 1);
    for (int i = 0; i < 100; ++i) {
        // The remainder keeps the quads on screen: the last column starts at 59 and ends at 63.
        quad(painter->white(), {double(i % 60), 0, 4, 4});
    }
    painter->endFrame();
    EXPECT_EQ(painter->lastFrameDrawCalls(), 1);

    // Five draws are expected from six quads: white, the other texture, additive, the two
    // unsmoothed quads together, and the one under the clip, which matches them in everything but
    // the clip.
    painter->beginFrame(WIDTH, HEIGHT, 1);
    quad(painter->white(), {0, 0, 4, 4});
    quad(*other, {0, 0, 4, 4});                                                     // texture
    quad(*other, {0, 0, 4, 4}, 0xFFFFFF, 1, BlendMode::Additive);                   // blend
    quad(*other, {0, 0, 4, 4}, 0xFFFFFF, 1, BlendMode::Additive, Smoothing::None);  // smoothing
    quad(*other, {0, 0, 4, 4}, 0xFFFFFF, 1, BlendMode::Additive, Smoothing::None);  // same
    painter->pushClip({0, 0, 10, 10});                                              // clip
    quad(*other, {0, 0, 4, 4}, 0xFFFFFF, 1, BlendMode::Additive, Smoothing::None);
    painter->popClip();
    painter->endFrame();
    EXPECT_EQ(painter->lastFrameDrawCalls(), 5);
}

TEST_F(PainterTest, ADryFrameBatchesAndCountsButDrawsNothing) {
    auto other = GlTexture::fromBitmap(solid(2, 2, {255, 255, 255, 255}, true));
    const auto frame = [&](std::uint32_t background) {
        painter->beginFrame(WIDTH, HEIGHT, 1, background);
        quad(painter->white(), {0, 0, 4, 4}, 0x00FF00);
        quad(*other, {0, 0, 4, 4});
        painter->pushClip({0, 0, 10, 10});
        quad(*other, {0, 0, 4, 4}, 0xFFFFFF, 1, BlendMode::Additive);
        painter->popClip();
        painter->endFrame();
        return painter->lastFrameDrawCalls();
    };
    // The wet frame gives the count to match and also leaves the red picture that the dry frame
    // must not touch.
    const int wet = frame(0xFF0000);
    painter->setDry(true);
    EXPECT_EQ(frame(0x0000FF), wet);
    painter->setDry(false);
    // Neither the clear nor the quads of the dry frame reached the screen.
    const Bitmap picture = painter->readPixels(0, 0, WIDTH, HEIGHT);
    // This point lies outside the quads, so it shows the clear colour: red from the wet frame,
    // where a clear in the dry frame would have left blue.
    EXPECT_EQ(picture.at(20, 20)[0], 255);
    EXPECT_EQ(picture.at(20, 20)[2], 0);
}

TEST_F(PainterTest, StraightAlphaIsPremultipliedOnUpload) {
    auto straight = GlTexture::fromBitmap(solid(2, 2, {255, 0, 0, 128}, false));
    painter->beginFrame(WIDTH, HEIGHT, 1, 0x000000);
    quad(*straight, {0, 0, 32, 32});
    painter->endFrame();
    // Red 255 times alpha 128 / 255 is 128 over black. Without the multiplication on upload it
    // would come out as 255.
    expectNear(pixel(10, 10), {128, 0, 0, 255});
}

TEST_F(PainterTest, SmoothingChoosesHowPixelsAreSampled) {
    Bitmap stripes(2, 1);
    // One black and one white pixel, each stretched over 32 screen pixels, so the edge falls at x
    // = 32.
    stripes.pixels = {0, 0, 0, 255, 255, 255, 255, 255};
    auto texture = GlTexture::fromBitmap(stripes);
    painter->beginFrame(WIDTH, HEIGHT, 1);
    quad(*texture, {0, 0, 64, 8}, 0xFFFFFF, 1, BlendMode::Normal, Smoothing::None);
    quad(*texture, {0, 16, 64, 8}, 0xFFFFFF, 1, BlendMode::Normal, Smoothing::Bilinear);
    painter->endFrame();
    EXPECT_EQ(pixel(30, 4).r, 0);
    EXPECT_EQ(pixel(34, 4).r, 255);
    // The centre of pixel 32 is at 32.5 / 64 * 2, about 1.02 texels, almost midway between the
    // texel centres at 0.5 and 1.5, so the two colours mix to about half.
    EXPECT_NEAR(pixel(32, 20).r, 128, 20);

    // A one-pixel checkerboard shrunk to a quarter: trilinear reads the mipmaps' grey, none a pure pixel.
    Bitmap checker(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            std::uint8_t* p = checker.at(x, y);
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    }
    auto mipmapped = GlTexture::fromBitmap(checker, {.mipmaps = true});
    painter->beginFrame(WIDTH, HEIGHT, 1);
    quad(*mipmapped, {0, 0, 2, 2}, 0xFFFFFF, 1, BlendMode::Normal, Smoothing::Trilinear);
    quad(*mipmapped, {10, 0, 2, 2}, 0xFFFFFF, 1, BlendMode::Normal, Smoothing::None);
    painter->endFrame();
    EXPECT_NEAR(pixel(0, 0).r, 128, 30);
    // The centre of the first pixel maps to 0.5 / 2 * 8 = 2.0, right on the border between two
    // texels. Either neighbour is a fair answer, but a mix of them is not.
    const int nearest = pixel(10, 0).r;
    EXPECT_TRUE(nearest == 0 || nearest == 255) << nearest;
}

TEST_F(PainterTest, ClipsIntersectAndScaleToPixels) {
    painter->beginFrame(WIDTH, HEIGHT, 2, 0x000000);  // 32 x 32 points
    painter->pushClip({2, 2, 20, 20});
    painter->pushClip({10, 10, 20, 20});
    // The clips cover 2 to 22 and 10 to 30, so they share 10 to 22, which is 12 points. At scale 2
    // that is pixels 20 to 43, and pixel 44 is the first one outside.
    EXPECT_EQ(painter->visibleArea(), (Rect{10, 10, 12, 12}));
    quad(painter->white(), {0, 0, 32, 32});
    painter->popClip();
    painter->popClip();
    painter->endFrame();
    EXPECT_EQ(pixel(19, 19).r, 0);
    EXPECT_EQ(pixel(20, 20).r, 255);  // point 10 is pixel 20
    EXPECT_EQ(pixel(43, 43).r, 255);
    EXPECT_EQ(pixel(44, 44).r, 0);
    EXPECT_EQ(pixel(50, 10).r, 0);
}

TEST_F(PainterTest, RenderTargetKeepsItsPictureUpright) {
    RenderTarget target(16, 16);
    painter->beginFrame(WIDTH, HEIGHT, 1, 0x000000);
    painter->pushTarget(target, 1);
    quad(painter->white(), {0, 0, 16, 4}, 0xFF0000);  // a red band along the top
    // Read while the target is still pushed, so these are the target's own pixels and not the
    // screen's.
    const Bitmap drawn = painter->readPixels(0, 0, 16, 16);
    painter->popTarget();
    quad(*target.texture(), {0, 0, 32, 32});
    painter->endFrame();
    EXPECT_EQ(drawn.at(5, 1)[0], 255);
    EXPECT_EQ(drawn.at(5, 12)[0], 0);
    // Zero alpha below the band shows that the target starts out transparent, not black.
    EXPECT_EQ(drawn.at(5, 12)[3], 0);
    // Drawn at twice its size, the band fills rows 0 to 7. An upside-down picture would put it in
    // rows 24 to 31.
    EXPECT_EQ(pixel(10, 2).r, 255);
    EXPECT_EQ(pixel(10, 20).r, 0);
}

TEST_F(PainterTest, ReadPixelsReturnsRowsFromTheTop) {
    painter->beginFrame(WIDTH, HEIGHT, 1, 0x000000);
    quad(painter->white(), {0, 0, 64, 1}, 0x00FF00);
    painter->endFrame();
    // GL counts rows from the bottom, so a missing flip would put the green line in the last row
    // instead of row 0.
    const Bitmap all = painter->readPixels(0, 0, WIDTH, HEIGHT);
    EXPECT_EQ(all.at(3, 0)[1], 255);
    EXPECT_EQ(all.at(3, 1)[1], 0);
}

TEST_F(PainterTest, TexturesComeBackAfterALostContext) {
    auto texture = GlTexture::fromBitmap(solid(4, 4, {0, 0, 255, 255}, true));
    // It starts black and keeps no pixels for a restore, so green on the screen can only have come
    // from the reload callback.
    auto reloaded = GlTexture::fromBitmap(solid(4, 4, {0, 0, 0, 255}, true), {.keepForRestore = false});
    int reloads = 0;
    reloaded->setReload([&](GlTexture& t) {
        ++reloads;
        t.upload(solid(4, 4, {0, 255, 0, 255}, true));
    });
    // The order matters: forgetAll runs before the old context goes, and restoreAll only once the
    // new one is open, because textures can be created only in a current context. The painter is
    // kept across the swap, so the frame below also shows that it can draw again.
    GpuResource::forgetAll();
    closeContext();
    openContext();
    GpuResource::restoreAll();
    EXPECT_EQ(reloads, 1);
    painter->beginFrame(WIDTH, HEIGHT, 1, 0x000000);
    quad(*texture, {0, 0, 8, 8});
    quad(*reloaded, {16, 0, 8, 8});
    painter->endFrame();
    expectNear(pixel(2, 2), {0, 0, 255, 255});
    expectNear(pixel(18, 2), {0, 255, 0, 255});
}

TEST_F(PainterTest, CompressedUploadNeedsTheFormat) {
    CompressedImage image;
    image.width = 4;
    image.height = 4;
    // One BC3 block: alpha 255 everywhere, colour endpoints both white.
    image.levels.push_back({255, 255, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    // BC3 support depends on the driver. Without it the upload must throw, and there is nothing
    // left to draw.
    if (!GlTexture::supportsBc3()) {
        EXPECT_THROW(GlTexture::fromCompressed(image), Error);
        return;
    }
    auto texture = GlTexture::fromCompressed(image);
    painter->beginFrame(WIDTH, HEIGHT, 1, 0x000000);
    quad(*texture, {0, 0, 8, 8});
    painter->endFrame();
    expectNear(pixel(3, 3), {255, 255, 255, 255});
}

}  // namespace
}  // namespace engine
