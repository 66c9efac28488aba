// The text factory: fields and blocks in the regular bitmap font (a small fixture font of solid blocks), and
// outlined captions drawn on the GL context with their glow around the letters.

#include "hearth/text/GpuText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/display/RenderTexture.h"
#include "engine/display/text/FontRegistry.h"
#include "engine/display/text/OutlinedText.h"
#include "engine/render/Painter.h"
#include "hearth/UiFixture.h"

namespace hearth {
namespace {

constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

/// "A" and "B" as solid 6 x 8 blocks on an 8-pixel advance, at size 10, with the space.
void registerBlockFont() {
    engine::Bitmap page(32, 16);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 14; ++x) {
            std::fill_n(page.at(x, y), 4, 255);
        }
    }
    page.premultiplied = true;
    auto font = std::make_shared<engine::BitmapFont>(engine::BitmapFont::parse(R"(<?xml version="1.0"?>
<font><info face="Blocks" size="10"/><common lineHeight="12" base="10" scaleW="32" scaleH="16" pages="1"/>
<pages><page id="0" file="blocks_0.png"/></pages>
<chars>
<char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="8" page="0"/>
<char id="65" x="0" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8" page="0"/>
<char id="66" x="8" y="0" width="6" height="8" xoffset="1" yoffset="2" xadvance="8" page="0"/>
</chars></font>)",
                                                                               "blocks.fnt"));
    engine::FontRegistry::add(GpuText::REGULAR_FONT, font, {engine::Texture::fromBitmap(page)});
}

class GpuTextTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GpuText::init(engine::OutlineFont::load(LETTERING));
        registerBlockFont();
    }
    void TearDown() override {
        engine::FontRegistry::clear();
        GpuText::reset();
        UiFixture::TearDown();
    }

    /// The caption as drawn on the GPU, read back.
    engine::Bitmap drawn(engine::Image& image) {
        engine::Painter painter;
        engine::RenderTexture target(image.width(), image.height());
        target.draw(painter, image);
        return target.toBitmap(painter);
    }
};

TEST_F(GpuTextTest, FieldsAndBlocksUseTheRegularFontInWholePixelsAndTakeNoTouches) {
    auto field = GpuText::getRegular(120.7, 20.9, 0x336699, engine::HAlign::Center, engine::VAlign::Bottom);
    EXPECT_EQ(field->fontName(), "lilita");
    EXPECT_DOUBLE_EQ(field->boxWidth(), 120);
    EXPECT_DOUBLE_EQ(field->boxHeight(), 20);
    EXPECT_DOUBLE_EQ(field->fontSize(), 20);
    EXPECT_EQ(field->color(), 0x336699u);
    EXPECT_EQ(field->hAlign(), engine::HAlign::Center);
    EXPECT_TRUE(field->text().empty());
    EXPECT_FALSE(field->touchable());

    // At size 10 a letter is a 6 x 8 block on an 8 px advance; the box is 50 px high, so the lines fit.
    auto block = GpuText::getSprite("AB AB AB", 30, 10);
    auto& inner = static_cast<engine::TextField&>(*block->getChildAt(0));
    EXPECT_DOUBLE_EQ(inner.boxHeight(), 50);
    EXPECT_FALSE(inner.shrinkToFit());
    EXPECT_EQ(inner.lineCount(), 3);
    EXPECT_FALSE(block->touchable());
    // Its bounds are the letters', not the box's.
    EXPECT_DOUBLE_EQ(block->width(), 14);
    EXPECT_LT(block->height(), 50);

    auto multiline = GpuText::getMultilineSprite("AB", 100, 30.5, 10);
    EXPECT_DOUBLE_EQ(static_cast<engine::TextField&>(*multiline->getChildAt(0)).boxHeight(), 30);
}

TEST_F(GpuTextTest, AStrokedCaptionGlowsAroundItsLettersWithinItsMargins) {
    auto caption = GpuText::getStrokedText("HI", 40, 0xFFFFFF, 0xFF0000, 1.8);
    EXPECT_FALSE(caption->touchable());
    EXPECT_EQ(caption->smoothing(), engine::Smoothing::Trilinear);
    const engine::TextSize text =
        engine::measureOutlinedText(*GpuText::captionFont(), "HI", engine::OutlineStyle{.size = 40});
    const int margin = static_cast<int>(text.height * 0.2);
    EXPECT_DOUBLE_EQ(caption->width(), static_cast<int>(text.width + 2 * margin));
    EXPECT_DOUBLE_EQ(caption->height(), static_cast<int>(text.height + margin));

    const auto census = [&](engine::Image& image) {
        const engine::Bitmap pixels = drawn(image);
        int white = 0;
        int red = 0;
        int leftmostRed = pixels.width;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const std::uint8_t* p = pixels.at(x, y);
                white += p[3] > 250 && p[1] > 250 && p[2] > 250;
                if (p[3] > 128 && p[0] > 200 && p[1] < 60) {
                    ++red;
                    leftmostRed = std::min(leftmostRed, x);
                }
            }
        }
        return std::tuple{white, red, leftmostRed};
    };
    const auto [white, red, leftmostRed] = census(*caption);
    EXPECT_GT(white, 100);
    EXPECT_GT(red, 100);
    // The glow reaches about 5 px beyond the letters, which start at the margin.
    EXPECT_GT(leftmostRed, margin - 8);
    EXPECT_LT(leftmostRed, margin);

    auto plain = GpuText::getStrokedText("HI", 40, 0xFFFFFF, 0xFF0000, 0);
    EXPECT_EQ(std::get<1>(census(*plain)), 0);

    for (auto empty : {GpuText::getStrokedText("", 40, 0xFFFFFF), GpuText::getStrokedText("HI", 0, 0xFFFFFF)}) {
        EXPECT_DOUBLE_EQ(empty->width(), 2);
        EXPECT_DOUBLE_EQ(empty->height(), 2);
        const engine::Bitmap pixels = drawn(*empty);
        EXPECT_EQ(pixels.pixels, std::vector<std::uint8_t>(16, 0));
    }
}

}  // namespace
}  // namespace hearth
