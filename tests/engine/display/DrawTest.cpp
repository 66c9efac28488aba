// The tree drawn on the real GPU: tint, alpha, clips, trimmed regions, texture coordinates, culling, batching.

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/MeshBatch.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/GlFixture.h"

namespace engine {
namespace {

class DrawTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        stage = make<Stage>(WIDTH, HEIGHT);
    }
    void TearDown() override {
        // The stage is released while the GL fixture is still up, the reverse of the order in
        // SetUp.
        stage.reset();
        GlFixture::TearDown();
    }
    void draw() { stage->render(*painter); }
    Sprite& root() { return stage->mainRoot(); }

    /// Four 2 x 2 squares: red, green / blue, white.
    static std::shared_ptr<Texture> quarters() {
        Bitmap b(4, 4);
        const std::uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Halving x and y picks the square, two to a row: pixel (3, 1) gives index 1,
                // green, and (0, 2) gives index 2, blue.
                const auto* c = colours[(y / 2) * 2 + x / 2];
                std::uint8_t* p = b.at(x, y);
                p[0] = c[0];
                p[1] = c[1];
                p[2] = c[2];
                p[3] = 255;
            }
        }
        auto texture = Texture::fromBitmap(b);
        // Without smoothing the squares keep hard edges when scaled up, so pixels near a border
        // can be compared exactly.
        texture->smoothing = Smoothing::None;
        return texture;
    }

    std::shared_ptr<Stage> stage;
};

TEST_F(DrawTest, TintAndAlphaMultiplyDownTheTree) {
    auto group = make<Sprite>();
    auto image = make<Image>(quarters());
    root().addChild(group);
    group->addChild(image);
    image->setScale(8);  // 32 x 32 points, each colour 16 x 16
    image->setColor(0x808080);
    draw();
    // This point lies in the white square, so it shows the tint itself. The next one lies in the
    // red square, where the tint leaves only half the red.
    expectNear(pixel(20, 20), {128, 128, 128, 255});
    expectNear(pixel(4, 4), {128, 0, 0, 255});

    image->setColor(0xFFFFFF);
    // The limit applies before the parent's alpha is multiplied in: 1 * 0.5 gives 128 on red,
    // while 2 * 0.5 would have given 255.
    image->setAlpha(2);  // kept, drawn as 1
    group->setAlpha(0.5);
    draw();
    EXPECT_DOUBLE_EQ(image->alpha(), 2);
    expectNear(pixel(4, 4), {128, 0, 0, 255});

    // Corner colours blend across a quad.
    group->removeFromParent();
    auto shaded = make<Quad>(64, 64, 0x000000);
    // Corners 1 and 3 are the two on the right, so red rises from left to right and is about half
    // at x = 32.
    shaded->setVertexColor(1, 0xFF0000);
    shaded->setVertexColor(3, 0xFF0000);
    root().addChild(shaded);
    draw();
    EXPECT_LT(pixel(1, 30).r, 10);
    EXPECT_NEAR(pixel(32, 30).r, 128, 6);
    EXPECT_GT(pixel(62, 30).r, 245);
}

TEST_F(DrawTest, BlendModesAreInheritedFromTheParent) {
    auto background = make<Quad>(64, 64, 0x404040);
    auto group = make<Sprite>();
    auto quad = make<Quad>(16, 16, 0x404040);
    root().addChild(background);
    root().addChild(group);
    group->addChild(quad);
    // The quad sets no mode of its own and takes this one: 64 + 64 = 128 over the background.
    group->setBlendMode(BlendMode::Additive);
    draw();
    expectNear(pixel(4, 4), {128, 128, 128, 255});
    // A mode set on the object itself wins over the parent's. 64 * 128 / 255 is about 32.
    quad->setBlendMode(BlendMode::Multiply);
    quad->setColor(0x808080);
    draw();
    expectNear(pixel(4, 4), {32, 32, 32, 255});
}

TEST_F(DrawTest, ClipRectsNestAndFollowTheContainer) {
    auto outer = make<Sprite>();
    auto inner = make<Sprite>();
    auto quad = make<Quad>(64, 64, 0xFFFFFF);
    root().addChild(outer);
    outer->addChild(inner);
    inner->addChild(quad);
    outer->setPosition(8, 8);
    // Covers (8, 8) to (40, 40) in the stage, since the rectangle is in the container's own
    // coordinates.
    outer->setClipRect(Rect{0, 0, 32, 32});
    inner->setPosition(-20, -20);
    // The inner origin is at 8 - 20 = -12, so this clip starts at 12 and would reach 52. The outer
    // clip cuts it at 40, leaving 12 to 39 visible. The quad itself spans -12 to 52, so any black
    // pixel tested inside that span comes from clipping.
    inner->setClipRect(Rect{24, 24, 40, 40});  // (12, 12) in the stage
    draw();
    EXPECT_EQ(pixel(11, 11).r, 0);
    EXPECT_EQ(pixel(12, 12).r, 255);
    EXPECT_EQ(pixel(39, 39).r, 255);
    EXPECT_EQ(pixel(40, 40).r, 0);
    EXPECT_EQ(pixel(5, 30).r, 0);
}

TEST_F(DrawTest, TrimmedRegionsKeepTheirFrame) {
    // The white square, trimmed out of a 6 x 6 frame in which it sat at (3, 1).
    auto white = Texture::region(quarters(), {2, 2, 2, 2}, Rect{-3, -1, 6, 6});
    auto image = make<Image>(white);
    root().addChild(image);
    image->setScale(4);
    EXPECT_DOUBLE_EQ(image->width(), 24);
    draw();
    EXPECT_EQ(pixel(11, 5).r, 0);
    expectNear(pixel(12, 4), {255, 255, 255, 255});
    expectNear(pixel(19, 11), {255, 255, 255, 255});
    EXPECT_EQ(pixel(20, 11).r, 0);
    EXPECT_EQ(pixel(12, 12).r, 0);
}

TEST_F(DrawTest, RegionsAndTexCoordsPickPartsOfThePicture) {
    auto atlas = quarters();
    auto blue = make<Image>(Texture::region(atlas, {0, 2, 2, 2}));
    root().addChild(blue);
    blue->setScale(8);  // 16 x 16
    auto bar = make<Image>(atlas);
    root().addChild(bar);
    bar->setPosition(32, 0);
    bar->setScale(8);
    bar->setTexCoords({0, 0, 0.5, 0.5});  // the red quarter over the whole quad
    draw();
    expectNear(pixel(8, 8), {0, 0, 255, 255});
    EXPECT_EQ(pixel(20, 8).b, 0);
    // With the default coordinates this corner of the bar would show the white square.
    expectNear(pixel(60, 28), {255, 0, 0, 255});
}

TEST_F(DrawTest, ANestedTreeOfOneTextureIsOneDrawCallAndOffScreenIsCulled) {
    auto atlas = quarters();
    for (int g = 0; g < 5; ++g) {
        auto group = make<Sprite>();
        root().addChild(group);
        group->setPosition(g * 10, 0);
        for (int i = 0; i < 5; ++i) {
            // The regions alternate between red and green but share the atlas's texture, so all 25
            // images fit in one batch.
            auto image = make<Image>(Texture::region(atlas, {double(i % 2) * 2, 0, 2, 2}));
            group->addChild(image);
            image->setY(i * 5);
        }
    }
    draw();
    EXPECT_EQ(painter->lastFrameDrawCalls(), 1);

    for (const auto& group : root().children()) {
        group->setX(-100);
    }
    root().addChild(make<Quad>(4, 4)).setPosition(200, 0);
    draw();
    EXPECT_EQ(painter->lastFrameDrawCalls(), 0);

    // A disposed texture draws nothing, though images still hold it.
    for (int g = 0; g < 5; ++g) {
        // The groups come back into view first, so the zero below is due to the disposed texture
        // and not to culling. The plain quad, child 5, stays off screen.
        root().getChildAt(g)->setX(0);
    }
    atlas->glTexture()->dispose();
    draw();
    EXPECT_EQ(painter->lastFrameDrawCalls(), 0);
}

TEST_F(DrawTest, MeshBatchDrawsItsQuadsUnderItsTransform) {
    auto batch = make<MeshBatch>(quarters());
    root().addChild(batch);
    batch->reserve(2);
    // Texture coordinates are fractions of the whole texture, so the half starting at (0.5, 0.5)
    // is the white square.
    batch->addQuad(0, 0, 8, 8, 0, {0.5, 0.5, 0.5, 0.5});              // white
    batch->addQuad(16, 0, 8, 8, 0, {0, 0, 0.5, 0.5}, 0xFFFFFF, 0.5);  // red at half
    batch->setPosition(8, 8);
    draw();
    expectNear(pixel(12, 12), {255, 255, 255, 255});
    expectNear(pixel(28, 12), {128, 0, 0, 255});
    EXPECT_EQ(painter->lastFrameDrawCalls(), 1);
    // The quads span 24 x 8 from the batch's origin, gap included, and the position moves that box
    // to (8, 8).
    EXPECT_EQ(batch->getBounds(nullptr), (Rect{8, 8, 24, 8}));
    batch->clear();
    EXPECT_EQ(batch->numQuads(), 0);
}

}  // namespace
}  // namespace engine
