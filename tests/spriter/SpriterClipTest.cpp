// A clip on the real GL context: one image per piece, posed from the playback, stacked and drawn in the atlas's
// pictures; and a clip that lets itself go inside its own completion.

#include "spriter/SpriterClip.h"

#include <gtest/gtest.h>

#include "engine/core/AnimationClock.h"
#include "engine/display/Stage.h"
#include "engine/render/GlFixture.h"
#include "spriter/Fixture.h"

namespace spriter {
namespace {

using namespace std::chrono_literals;

// Sets up a stage and two plain textures, so a pixel's colour tells which piece was drawn there:
// red for the body, green for the arm.
class SpriterClipTest : public engine::GlFixture {
protected:
    void SetUp() override {
        // Must come first, because the textures made below need the GL context.
        GlFixture::SetUp();
        // The keys carry the prefix "hero/" that the set is read with, since the clip asks for
        // textures by those full names.
        atlas["hero/body"] = solid(40, 60, 0xFF0000);
        atlas["hero/arm"] = solid(20, 10, 0x00FF00);
        stage = engine::make<engine::Stage>(WIDTH, HEIGHT);
    }
    // Splits a colour written as 0xRRGGBB into bytes, so 0xFF0000 becomes 255, 0, 0 with full
    // alpha.
    static std::shared_ptr<engine::Texture> solid(int width, int height, std::uint32_t rgb) {
        engine::Bitmap bitmap(width, height);
        for (int i = 0; i < width * height; ++i) {
            bitmap.pixels[i * 4] = static_cast<std::uint8_t>(rgb >> 16);
            bitmap.pixels[i * 4 + 1] = static_cast<std::uint8_t>(rgb >> 8);
            bitmap.pixels[i * 4 + 2] = static_cast<std::uint8_t>(rgb);
            bitmap.pixels[i * 4 + 3] = 255;
        }
        return engine::Texture::fromBitmap(bitmap);
    }
    std::shared_ptr<SpriterClip> makeClip() {
        // The lookup reads the fixture's atlas through this and answers null for an unknown name,
        // so the fixture has to outlive the clip's use of it.
        return engine::make<SpriterClip>(set, [this](const std::string& name) {
            const auto found = atlas.find(name);
            return found == atlas.end() ? nullptr : found->second;
        });
    }
    /// The stage pixel under a point of an image.
    Rgba pixelOf(const engine::Image& image, engine::Point local) {
        const engine::Point p = image.localToGlobal(local);
        return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::shared_ptr<AnimationSet> set = readAnimationSet(test::HERO, "hero.scml", 1, "hero");
    std::map<std::string, std::shared_ptr<engine::Texture>> atlas;
    std::shared_ptr<engine::Stage> stage;
};

TEST_F(SpriterClipTest, PosesOneImagePerPieceAndDrawsThem) {
    auto clip = makeClip();
    // At half size the body covers 20 x 30 stage pixels and stands on its bottom centre, from (22,
    // 32) to (42, 62).
    clip->setPosition(32, 62);
    clip->setScale(0.5);
    stage->mainRoot().addChild(clip);
    clip->play("walk");

    ASSERT_EQ(clip->container().numChildren(), 2);
    engine::Image* body = clip->getImage("body");
    engine::Image* arm = clip->getImage("arm");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(clip->container().getChildAt(0).get(), body);
    EXPECT_EQ(clip->container().getChildAt(1).get(), arm);
    EXPECT_EQ(body->texture(), atlas["hero/body"]);
    const PiecePose& armPose = *clip->playback().imageOfTimeline(1);
    EXPECT_DOUBLE_EQ(arm->y(), armPose.y);
    EXPECT_DOUBLE_EQ(arm->rotation(), armPose.rotation);
    EXPECT_DOUBLE_EQ(arm->pivotY(), armPose.pivotY);
    EXPECT_EQ(clip->childImages().size(), 2u);

    stage->render(*painter);
    // The arm's middle is 70 above the clip's origin, which at half size is 35, so the pixel read
    // is (32, 27).
    expectNear(pixelOf(*arm, {10, 5}), {0, 255, 0, 255});
    // This point lies near the body's lower left corner, at about (23, 60) on the stage, well away
    // from the arm.
    expectNear(pixelOf(*body, {3, 57}), {255, 0, 0, 255});
    expectNear(pixel(2, 2), {0, 0, 0, 255});

    // Each step copies the new poses into the same images.
    clip->advanceTime(0.05);
    EXPECT_EQ(clip->getImage("body"), body);
    // 50 milliseconds are half of the way to the key at 100, where x is 10.
    EXPECT_NEAR(body->x(), 5, 1e-9);
    stage->render(*painter);
    expectNear(pixelOf(*body, {3, 57}), {255, 0, 0, 255});

    // An excluded piece stays where its owner puts it.
    clip->excludePiece("body");
    body->setX(-3);
    clip->advanceTime(0.02);
    EXPECT_DOUBLE_EQ(body->x(), -3);

    clip->setColor(0x808080);
    EXPECT_EQ(arm->color(), 0x808080u);
}

/// Lets go of the clip it holds when the clip completes.
struct Holder : engine::Object {
    std::shared_ptr<SpriterClip> clip;
    int completions = 0;
    // The clip is still inside its own signal while this runs. The member is emptied last, because
    // the comparison above needs it.
    void completed(SpriterClip& done) {
        ++completions;
        EXPECT_EQ(&done, clip.get());
        done.removeFromParent();
        done.destroy();
        clip.reset();
    }
};

TEST_F(SpriterClipTest, LetsGoOfItselfInsideItsOwnCompletion) {
    auto holder = engine::make<Holder>();
    holder->clip = makeClip();
    stage->mainRoot().addChild(holder->clip);
    // Watches the clip without owning it, so it can show at the end whether anyone still does.
    std::weak_ptr<SpriterClip> watch = holder->clip;
    holder->clip->animationComplete.add(holder.get(), &Holder::completed);
    engine::AnimationClock clock;
    clock.add(holder->clip);
    holder->clip->play("fall");
    // The 20 frames make 320 milliseconds. The fall lasts 200 and completes on the 13th frame, at
    // 208, so the clock keeps running for some frames after the clip has let itself go.
    for (int frame = 0; frame < 20; ++frame) {
        clock.advance(16ms);
    }
    EXPECT_EQ(holder->completions, 1);
    // Retired objects are held until this call. After it the clip must be gone, which shows that
    // neither the stage nor the clock still owns it.
    engine::releaseRetired();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace spriter
