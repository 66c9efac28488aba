// The glow, the colour matrix and flattening, drawn on the real GL context and read back pixel by pixel.

#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/display/filters/FlattenFilter.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/render/GlFixture.h"

namespace engine {
namespace {

class FiltersTest : public GlFixture {
protected:
    void SetUp() override {
        // The base set-up runs first so that the GL side is ready before the stage is made.
        // GoogleTest builds a new fixture for each test, so no test sees another's objects.
        GlFixture::SetUp();
        stage = make<Stage>(WIDTH, HEIGHT);
    }
    /// A 16 x 16 quad at 24, 24 in a group of its own on the stage.
    std::shared_ptr<Sprite> square(std::uint32_t rgb) {
        // The group stays at the origin and the quad carries the offset, so a filter on the group
        // works in coordinates equal to the stage's. The square fills pixels 24 to 39 both ways.
        auto group = make<Sprite>();
        auto quad = make<Quad>(16, 16, rgb);
        quad->setPosition(24, 24);
        group->addChild(quad);
        stage->mainRoot().addChild(group);
        return group;
    }
    std::shared_ptr<Stage> stage;
};

TEST_F(FiltersTest, AGlowShinesAroundTheShapeAndFadesWithDistance) {
    auto group = square(0xFFFFFF);
    group->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1, 8, 2));
    stage->render(*painter);
    expectNear(pixel(32, 32), {255, 255, 255, 255});
    // These are the third and the sixth pixel left of the square's edge at 24, both outside the
    // shape, so any red there comes from the glow.
    const Rgba near = pixel(21, 32);
    const Rgba far = pixel(18, 32);
    EXPECT_GT(near.r, 100);
    EXPECT_EQ(near.g, 0);
    EXPECT_GT(far.r, 0);
    EXPECT_LT(far.r, near.r);
    // The padding gives the glow room on every side, below and right of the shape too.
    EXPECT_GT(pixel(32, 43).r, 0);
    EXPECT_GT(pixel(43, 32).r, 0);
    expectNear(pixel(2, 2), {0, 0, 0, 255});
}

TEST_F(FiltersTest, AGlowStaysInsideAClipAndFadesWithItsObject) {
    auto clip = make<Sprite>();
    stage->mainRoot().addChild(clip);
    clip->setClipRect(Rect{0, 0, 30, 64});
    auto group = square(0xFFFFFF);
    // This moves the group out of the main root into the clip, which is at the origin, so the
    // square stays where it was.
    clip->addChild(group);
    group->setAlpha(0.5);
    group->setFilter(std::make_shared<GlowFilter>(0x00FF00, 1, 6, 3));
    stage->render(*painter);
    // White at half alpha over black gives 127.5. Pixel 22 lies outside the square and holds glow
    // alone, which the same alpha keeps near half; pixel 34 is in the square but past the clip's
    // edge at 30.
    expectNear(pixel(26, 32), {128, 128, 128, 255}, 3);
    EXPECT_GT(pixel(22, 32).g, 40);
    EXPECT_LE(pixel(22, 32).g, 130);
    expectNear(pixel(34, 32), {0, 0, 0, 255});
}

TEST_F(FiltersTest, AColourMatrixGreysBrightensAndCombines) {
    struct Case {
        const char* name;
        std::uint32_t colour;
        double saturation;
        double brightness;
        int r, g, b;
    };
    // Grey is 0.299 red + 0.587 green + 0.114 blue.
    for (const Case& c :
         {Case{"grey", 0xC04020, -1, 0, 99, 99, 99}, Case{"brighter", 0x404040, 0, 0.2, 115, 115, 115},
          Case{"grey and brighter", 0xC04020, -1, 0.2, 150, 150, 150},
          Case{"black silhouette", 0xC04020, 0, -1, 0, 0, 0}, Case{"clamped", 0xF08010, 0, 0.5, 255, 255, 144}}) {
        SCOPED_TRACE(c.name);
        // The cases share one stage, so the last square goes first and each case is drawn over the
        // bare background.
        stage->mainRoot().removeChildren();
        auto group = square(c.colour);
        auto filter = std::make_shared<ColorMatrixFilter>();
        // Saturation -1 leaves grey: 0xC04020 is 192, 64, 32, and 57.4 + 37.6 + 3.6 gives 99.
        // Brightness adds a share of 255, so 0.2 adds 51 and makes it 150. Results are held to 0
        // to 255: 240 + 127.5 becomes 255.
        filter->adjustSaturation(c.saturation);
        filter->adjustBrightness(c.brightness);
        group->setFilter(filter);
        stage->render(*painter);
        expectNear(pixel(30, 30), {c.r, c.g, c.b, 255}, 2);
        expectNear(pixel(10, 10), {0, 0, 0, 255});
    }
}

TEST_F(FiltersTest, AFilteredSubtreeBlendsWithWhatIsBeneath) {
    auto under = make<Quad>(64, 64, 0x400000);
    stage->mainRoot().addChild(under);
    auto group = square(0x004000);
    group->setBlendMode(BlendMode::Additive);
    // A colour matrix without adjustments changes no colour, so this shows the blend mode alone.
    // The filtered result must still be added, giving red 64 and green 64; plain blending would
    // leave green only.
    group->setFilter(std::make_shared<ColorMatrixFilter>());
    stage->render(*painter);
    expectNear(pixel(30, 30), {64, 64, 0, 255});
    expectNear(pixel(10, 10), {64, 0, 0, 255});
}

TEST_F(FiltersTest, AFlattenedSubtreeShowsItsPictureUntilRefreshed) {
    auto group = square(0xFF0000);
    FlattenFilter& flat = flatten(*group);
    stage->render(*painter);
    expectNear(pixel(30, 30), {255, 0, 0, 255});

    // The cast relies on square() having put a Quad in the group as its first child.
    auto& quad = static_cast<Quad&>(*group->getChildAt(0));
    quad.setColor(0x0000FF);
    group->setX(8);  // the picture moves with its object without being drawn again
    stage->render(*painter);
    expectNear(pixel(36, 30), {255, 0, 0, 255});
    expectNear(pixel(26, 30), {0, 0, 0, 255});

    flatten(*group);
    // Flattening again keeps the same filter and marks its picture as stale, so the blue appears
    // at the next render and not before.
    EXPECT_TRUE(flat.stale());
    stage->render(*painter);
    expectNear(pixel(36, 30), {0, 0, 255, 255});

    unflatten(*group);
    EXPECT_EQ(group->filter(), nullptr);
}

}  // namespace
}  // namespace engine
