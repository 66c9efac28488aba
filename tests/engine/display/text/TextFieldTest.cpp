// Text on the real GL context: a bitmap-font field draws its glyphs where its layout puts them, and an outlined
// caption becomes a picture with its outline around its fill. Both show the accented capitals.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Error.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/display/text/FontRegistry.h"
#include "engine/display/text/OutlinedImage.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/Utf8.h"
#include "engine/render/GlFixture.h"

namespace engine {
namespace {

constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";
const std::string ACCENTED = "ÀÉÎÕÜ ÇÑ";

/// A font of size 10 whose glyphs are solid 6 x 8 blocks on an 8-pixel advance, the space included as a gap:
/// capitals and the accented capitals of the five languages, each in its own cell of one page.
struct BlockFont {
    BitmapFont font;
    Bitmap page{512, 16};

    BlockFont() {
        std::u32string codes = U" ";
        for (char32_t c = 'A'; c <= 'Z'; ++c) {
            codes += c;
        }
        codes += decodeUtf8("ÀÉÎÕÜÇÑ");
        std::string chars;
        int cell = 0;
        for (char32_t code : codes) {
            const bool space = code == ' ';
            const int x = cell * 8;
            chars += "<char id=\"" + std::to_string(code) + "\" x=\"" + std::to_string(x) + "\" y=\"4\" width=\"" +
                     (space ? "0" : "6") + "\" height=\"" + (space ? "0" : "8") +
                     "\" xoffset=\"1\" yoffset=\"2\" xadvance=\"8\" page=\"0\"/>\n";
            for (int py = 4; !space && py < 12; ++py) {
                for (int px = x; px < x + 6; ++px) {
                    std::uint8_t* p = page.at(px, py);
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
            }
            ++cell;
        }
        page.premultiplied = true;
        font = BitmapFont::parse(R"(<?xml version="1.0"?>
<font>
  <info face="Blocks" size="10"/>
  <common lineHeight="12" base="10" scaleW="512" scaleH="16" pages="1"/>
  <pages><page id="0" file="blocks_0.png"/></pages>
  <chars>)" + chars + "</chars></font>",
                                 "blocks.fnt");
    }
};

class TextFieldTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        BlockFont blocks;
        FontRegistry::add("blocks", std::make_shared<BitmapFont>(blocks.font), {Texture::fromBitmap(blocks.page)});
        stage = make<Stage>(WIDTH, HEIGHT);
    }
    void TearDown() override {
        FontRegistry::clear();
        stage.reset();
        GlFixture::TearDown();
    }
    std::shared_ptr<Stage> stage;
};

TEST_F(TextFieldTest, DrawsEachGlyphWhereTheLayoutPutsIt) {
    auto field = make<TextField>(64, 20, ACCENTED, "blocks");
    field->setWordWrap(false);
    field->setY(10);
    stage->mainRoot().addChild(field);
    stage->render(*painter);

    const TextLayout& layout = field->layout();
    std::u32string shown;
    for (const GlyphQuad& quad : layout.quads) {
        shown += quad.code;
        const int x = static_cast<int>(quad.x);
        const int y = static_cast<int>(10 + quad.y);
        expectNear(pixel(x + 3, y + 4), {255, 255, 255, 255});
        if (x + 7 < WIDTH) {
            expectNear(pixel(x + 7, y + 4), {0, 0, 0, 255});  // the gap before the next glyph
        }
    }
    // Every accented capital found its own glyph: none fell back to a replacement or to nothing.
    EXPECT_EQ(shown, decodeUtf8("ÀÉÎÕÜÇÑ"));
    expectNear(pixel(1 + 5 * 8 + 3, 16), {0, 0, 0, 255});  // the space

    const Rect bounds = field->textBounds();
    EXPECT_DOUBLE_EQ(bounds.x, 1);
    EXPECT_DOUBLE_EQ(bounds.width, 8 * 8 - 2);
    EXPECT_DOUBLE_EQ(field->width(), 64);
}

TEST_F(TextFieldTest, TakesNewSettingsAtTheNextDrawing) {
    auto field = make<TextField>(40, 30, "AB", "blocks");
    stage->mainRoot().addChild(field);
    stage->render(*painter);
    expectNear(pixel(4, 6), {255, 255, 255, 255});

    field->setColor(0xFF0000);
    field->setHAlign(HAlign::Right);
    field->setVAlign(VAlign::Bottom);
    stage->render(*painter);
    expectNear(pixel(4, 6), {0, 0, 0, 255});
    const Rect bounds = field->textBounds();
    EXPECT_NEAR(bounds.right(), 40, 2);
    EXPECT_NEAR(bounds.bottom(), 30, 4);
    expectNear(pixel(static_cast<int>(bounds.right()) - 2, static_cast<int>(bounds.bottom()) - 2), {255, 0, 0, 255});

    // Wider than its box, the text wraps, or shrinks to stay on one line.
    field->setText("ABC DEFG");
    EXPECT_EQ(field->lineCount(), 2);
    field->setShrinkToFit(true);
    field->setBoxSize(40, 12);
    EXPECT_LT(field->laidOutSize(), 10);
    EXPECT_TRUE(field->fits());

    // Unbounded, the field measures as its text.
    auto loose = make<TextField>(0, 0, "ABC", "blocks");
    EXPECT_DOUBLE_EQ(loose->width(), 3 * 8 - 2);
    EXPECT_DOUBLE_EQ(loose->height(), 8);

    field->setFontName("missing");
    EXPECT_THROW(stage->render(*painter), Error);
}

/// The rows that hold any ink, over the background.
struct InkRows {
    int top = -1;
    int bottom = -1;
};

TEST_F(TextFieldTest, AnOutlinedCaptionHasItsOutlineAroundItsFill) {
    const auto font = OutlineFont::load(LETTERING);
    const OutlineStyle style{.size = 24, .fill = 0xFFFFFF, .outline = 0x000000, .outlineWidth = 2};
    const auto capture = [&](const std::string& text) {
        auto image = outlinedTextImage(*font, text, style);
        image->setPosition(4, 4);
        RenderTexture canvas(256, 64);
        canvas.clear(*painter, 0x0000FF, 1);
        canvas.draw(*painter, *image);
        return canvas.toBitmap(*painter);
    };
    const Bitmap accented = capture(ACCENTED);
    const auto isFill = [](const std::uint8_t* p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; };
    const auto isBackground = [](const std::uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 255; };
    int fill = 0, outline = 0;
    for (int y = 1; y + 1 < accented.height; ++y) {
        for (int x = 1; x + 1 < accented.width; ++x) {
            const std::uint8_t* p = accented.at(x, y);
            outline += p[0] < 20 && p[1] < 20 && p[2] < 20;
            if (isFill(p)) {
                ++fill;
                // No fill pixel touches the background: the outline lies between.
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    ASSERT_FALSE(isBackground(accented.at(x + dx, y + dy))) << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(fill, 300);
    EXPECT_GT(outline, 300);

    // The accents stand above the plain capitals.
    const auto inkRows = [&](const Bitmap& b) {
        InkRows rows;
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                if (!isBackground(b.at(x, y))) {
                    rows.top = rows.top < 0 ? y : rows.top;
                    rows.bottom = y;
                    break;
                }
            }
        }
        return rows;
    };
    const InkRows plain = inkRows(capture("AEIOU CN"));
    const InkRows marked = inkRows(accented);
    EXPECT_GT(marked.bottom - marked.top, plain.bottom - plain.top + 3);
}

}  // namespace
}  // namespace engine
