// The three-slice panels, the edge frame and the drawn swatches.

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Error.h"
#include "engine/display/Quad.h"
#include "engine/render/GlFixture.h"
#include "hearth/ui/FillTexture.h"
#include "hearth/ui/Slice3ImageHz.h"
#include "hearth/ui/Slice3ImageVt.h"
#include "hearth/ui/SpriteUtils.h"

namespace hearth {
namespace {

/// A picture of that size in points, with no pixels behind it: enough for layout.
std::shared_ptr<engine::Texture> picture(double width, double height) {
    // Created on the first call and shared by every picture; only the region's size differs.
    static const auto sheet = engine::Texture::fromGl(std::make_shared<engine::GlTexture>());
    return engine::Texture::region(sheet, {0, 0, width, height});
}

TEST(ImageWidgetsTest, VerticalSlicesOverlapAtEachSeam) {
    // Ends 40 and 30 high at the panel's width of 100.
    auto panel = engine::make<Slice3ImageVt>(picture(50, 20), picture(50, 50), picture(25, 7.5));
    // At a width of 100 the top scales by 2 to 40 high and the bottom by 4 to 30, which leaves 200
    // - 40 - 30 = 130 for the middle. Each seam overlaps by one point: the middle starts at 40 - 1
    // = 39 and the bottom at 39 + 130 - 1 = 168.
    panel->setSize(100, 200);
    EXPECT_DOUBLE_EQ(panel->topImage().quadWidth(), 100);
    EXPECT_DOUBLE_EQ(panel->topImage().quadHeight(), 40);
    EXPECT_DOUBLE_EQ(panel->middleImage().quadHeight(), 130);
    EXPECT_DOUBLE_EQ(panel->middleImage().y(), 39);
    EXPECT_DOUBLE_EQ(panel->bottomImage().y(), 168);
    // The ends are drawn over the middle.
    EXPECT_EQ(panel->childIndex(&panel->middleImage()), 0);
    EXPECT_EQ(panel->middleImage().smoothing(), engine::Smoothing::None);
}

TEST(ImageWidgetsTest, HorizontalSlicesReachHalfAPixelUnderTheEndsAndTakeNewPictures) {
    auto bar = engine::make<Slice3ImageHz>(picture(10, 30), picture(4, 30), picture(10, 30));
    // A height of 60 doubles the 30 high pictures, so each end is 20 wide. The middle gets 300 -
    // 40 + 1 = 261 and runs from 19.5 to 280.5, half a point under either end.
    bar->setSize(300, 60);
    EXPECT_DOUBLE_EQ(bar->leftImage().quadWidth(), 20);
    EXPECT_DOUBLE_EQ(bar->middleImage().quadWidth(), 261);
    EXPECT_DOUBLE_EQ(bar->middleImage().x(), 19.5);
    EXPECT_DOUBLE_EQ(bar->rightImage().x(), 280);

    // The disabled look: wider ends, fitted at the next layout only.
    bar->setTextures(picture(20, 30), picture(4, 30), picture(20, 30));
    EXPECT_DOUBLE_EQ(bar->rightImage().x(), 280);
    // The new ends are 20 * 2 = 40 wide, so the right one moves to 260 and the middle shrinks to
    // 300 - 80 + 1 = 221.
    bar->setSize(300, 60);
    EXPECT_DOUBLE_EQ(bar->leftImage().quadWidth(), 40);
    EXPECT_DOUBLE_EQ(bar->rightImage().x(), 260);
    EXPECT_DOUBLE_EQ(bar->middleImage().quadWidth(), 221);
}

TEST(ImageWidgetsTest, FillTextureFramesItsFillWhenTheAtlasHasOne) {
    std::map<std::string, std::shared_ptr<engine::Texture>> atlas{
        {"card_top", picture(200, 20)},    {"card_left", picture(10, 100)}, {"card_right", picture(12, 100)},
        {"card_bottom", picture(200, 20)}, {"card_fill", picture(8, 8)},    {"plain_top", picture(50, 5)},
        {"plain_left", picture(5, 40)},    {"plain_right", picture(5, 40)}, {"plain_bottom", picture(50, 5)},
    };
    // Stands in for an atlas lookup. Only names that begin with the prefix match, results come in
    // the map's name order, and an unknown prefix gives an empty list.
    auto byPrefix = [&](const std::string& prefix) {
        std::vector<std::shared_ptr<engine::Texture>> found;
        for (const auto& [name, texture] : atlas) {
            if (name.rfind(prefix, 0) == 0) {
                found.push_back(texture);
            }
        }
        return found;
    };
    // Lets the test look at the fill, which is null when the atlas has no picture for it.
    struct Frame : FillTexture {
        using FillTexture::FillTexture;
        engine::Image* fillImage() const { return fill.get(); }
    };
    auto card = engine::make<Frame>("card", byPrefix);
    // The left edge starts one point inside the 20 high top, at 19. The right edge starts at 200 -
    // 12 = 188, and the bottom one point before the left edge ends, at 19 + 100 - 1 = 118.
    EXPECT_DOUBLE_EQ(card->left->y(), 19);
    EXPECT_DOUBLE_EQ(card->right->x(), 188);
    EXPECT_DOUBLE_EQ(card->bottom->y(), 118);
    ASSERT_NE(card->fillImage(), nullptr);
    EXPECT_EQ(card->childIndex(card->fillImage()), 1);
    // The fill runs from 5 to 193 across and from 15 to 135 down, so it overlaps the right edge,
    // which starts at 188, and the bottom edge, which starts at 118, and no gap shows between
    // them.
    EXPECT_DOUBLE_EQ(card->fillImage()->x(), 5);
    EXPECT_DOUBLE_EQ(card->fillImage()->y(), 15);
    EXPECT_DOUBLE_EQ(card->fillImage()->quadWidth(), 188);
    EXPECT_DOUBLE_EQ(card->fillImage()->quadHeight(), 120);

    // The fill is optional, so this frame has its four edges and nothing else. With no edge
    // pictures at all, construction throws.
    auto plain = engine::make<Frame>("plain", byPrefix);
    EXPECT_EQ(plain->fillImage(), nullptr);
    EXPECT_EQ(plain->numChildren(), 4);
    EXPECT_THROW(engine::make<Frame>("missing", byPrefix), engine::Error);
}

TEST(ImageWidgetsTest, OutlinedShapesLeaveTheirMiddleEmpty) {
    // The outline is 5 pixels thick: 0 to 4 and 95 to 99 are opaque, and 5 to 94 are clear. Index
    // 3 of a pixel is its alpha and index 0 its red.
    const engine::Bitmap frame = SpriteUtils::getRect(0xFF0000, 100, 100, 1, true);
    EXPECT_EQ(frame.at(4, 50)[3], 255);
    EXPECT_EQ(frame.at(5, 5)[3], 0);
    EXPECT_EQ(frame.at(94, 94)[3], 0);
    EXPECT_EQ(frame.at(95, 95)[3], 255);
    EXPECT_EQ(frame.at(95, 95)[0], 255);

    // An alpha of 128 out of 255 lets about half of what lies behind show through.
    const engine::Bitmap underlay = SpriteUtils::getUnderlay();
    EXPECT_EQ(underlay.width, 10);
    EXPECT_EQ(underlay.at(5, 5)[3], 128);

    // A radius of 10 gives a bitmap 20 wide with its centre at (10, 10). Without the last argument
    // the circle is filled, so the same centre pixel is opaque.
    const engine::Bitmap ring = SpriteUtils::getCircle(0x00FF00, 1, 10, true);
    EXPECT_EQ(ring.width, 20);
    EXPECT_EQ(ring.at(10, 0)[3], 255);  // on the edge
    EXPECT_EQ(ring.at(10, 10)[3], 0);   // the hole
    EXPECT_EQ(ring.at(0, 0)[3], 0);     // outside the circle
    EXPECT_EQ(SpriteUtils::getCircle(0, 1, 10).at(10, 10)[3], 255);
}

class SnapshotTest : public engine::GlFixture {};

TEST_F(SnapshotTest, DrawPadsTheTargetsBounds) {
    engine::Quad square(32, 32, 0xFFFFFF);
    square.setPosition(100, 100);  // its own space starts at its corner, wherever it stands
    const engine::Bitmap tight = SpriteUtils::draw(*painter, square, 0);
    EXPECT_EQ(tight.width, 32);
    EXPECT_EQ(tight.height, 32);
    // The default padding is one pixel on each side, so 32 becomes 34 and the square covers pixels
    // 1 to 32.
    const engine::Bitmap padded = SpriteUtils::draw(*painter, square);
    // Stops the test on a wrong width, because the reads below go as far as column 33.
    ASSERT_EQ(padded.width, 34);
    EXPECT_EQ(padded.height, 34);
    EXPECT_EQ(padded.at(0, 0)[3], 0);
    EXPECT_EQ(padded.at(1, 1)[3], 255);
    EXPECT_EQ(padded.at(32, 32)[3], 255);
    EXPECT_EQ(padded.at(33, 33)[3], 0);
}

}  // namespace
}  // namespace hearth
