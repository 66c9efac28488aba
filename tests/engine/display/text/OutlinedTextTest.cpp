/*
 * Renders short captions with an installed font and checks them through pixel counts, ink
 * positions and measured sizes, many within a tolerance. The fixture loads the font, the tests
 * hand it to measureOutlinedText and renderOutlinedText, and the helpers reduce the returned
 * bitmap to a few numbers. In the layer test the fill is white, the outline black and the glow
 * red, so the colour of a pixel tells which layer it shows. The last test works without the
 * fixture and covers fonts that fail to load.
 */
#include "engine/display/text/OutlinedText.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Error.h"
#include "engine/display/text/Utf8.h"

namespace engine {
namespace {

// An absolute path: the fixture tests need this font installed on the machine that runs them.
constexpr const char* LETTERING = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf";

// Pixel counts by layer. The groups overlap: tinted takes every pixel with any alpha, so it
// includes the white, black and red ones. Red also takes faint pixels, but needs green to be
// exactly 0, which keeps white and its blends out.
struct Census {
    int white = 0;  // opaque fill
    int black = 0;  // opaque outline
    int tinted = 0;
    int red = 0;
    bool premultiplied = true;
};

Census census(const Bitmap& bitmap) {
    Census count;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p = bitmap.at(x, y);
            // With premultiplied alpha no colour channel can exceed alpha, so a single pixel that
            // breaks this clears the flag for the whole bitmap.
            count.premultiplied = count.premultiplied && p[0] <= p[3] && p[1] <= p[3] && p[2] <= p[3];
            count.white += p[3] == 255 && p[0] == 255 && p[1] == 255 && p[2] == 255;
            count.black += p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0;
            count.tinted += p[3] > 0;
            count.red += p[3] > 0 && p[0] > 0 && p[1] == 0;
        }
    }
    return count;
}

struct Ink {
    double left = 1e9;
    double right = -1e9;
    double centreX = 0;
    double centreY = 0;
};

/// The columns that hold pixels passing `test`, and their centre of weight.
template <class Test>
Ink inkOf(const Bitmap& bitmap, Test test) {
    Ink ink;
    double weight = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* p = bitmap.at(x, y);
            if (test(p)) {
                ink.left = std::min(ink.left, double(x));
                ink.right = std::max(ink.right, double(x));
                ink.centreX += x * p[3];
                ink.centreY += y * p[3];
                weight += p[3];
            }
        }
    }
    // At least one pixel must have passed the test with alpha above 0. Otherwise weight is 0, the
    // centres become NaN, and an EXPECT_NEAR on them fails.
    ink.centreX /= weight;
    ink.centreY /= weight;
    return ink;
}

/// The first column with ink, in the rows [top, bottom).
int firstInkedColumn(const Bitmap& bitmap, int top, int bottom) {
    for (int x = 0; x < bitmap.width; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (bitmap.at(x, y)[3] > 0) {
                return x;
            }
        }
    }
    // No column is negative, so -1 cannot be mistaken for ink at the left edge.
    return -1;
}

class OutlinedTextTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so load runs again before every one.
    std::shared_ptr<OutlineFont> font = OutlineFont::load(LETTERING);
};

TEST_F(OutlinedTextTest, HasRealGlyphsForTheAccentedCapitals) {
    for (char32_t code : decodeUtf8("ÀÉÎÕÜÇÑßÄÖÈÒÙÁÍÓÚ¿¡")) {
        EXPECT_TRUE(font->hasGlyph(code)) << static_cast<std::uint32_t>(code);
        const OutlineFont::Glyph& glyph = font->glyph(code, 40);
        EXPECT_GT(glyph.width * glyph.height, 0) << static_cast<std::uint32_t>(code);
    }
    // The test can tell: a script the lettering lacks reports no glyph.
    EXPECT_FALSE(font->hasGlyph(U'\u4E00'));

    // Accents reach above a plain capital.
    EXPECT_GT(font->glyph(U'À', 40).top, font->glyph(U'A', 40).top);
}

TEST_F(OutlinedTextTest, DrawsFillOverOutlineOverGlow) {
    const OutlineStyle plain{.size = 40, .fill = 0xFFFFFF};
    const Census fillOnly = census(renderOutlinedText(*font, "ÀÉÎÕÜ ÇÑ ß", plain));
    EXPECT_GT(fillOnly.white, 200);
    EXPECT_EQ(fillOnly.black, 0);

    OutlineStyle outlined = plain;
    outlined.outlineWidth = 3;
    const Bitmap withOutline = renderOutlinedText(*font, "ÀÉÎÕÜ ÇÑ ß", outlined);
    const Census stroked = census(withOutline);
    EXPECT_GT(stroked.black, 200);
    // The fill lies over the outline, so widening the outline must leave more than half of the
    // solid white visible.
    EXPECT_GT(stroked.white, fillOnly.white / 2);
    EXPECT_TRUE(stroked.premultiplied);
    EXPECT_TRUE(withOutline.premultiplied);

    // The outline grows the letters outward by its width on each side.
    const auto anyInk = [](const std::uint8_t* p) { return p[3] > 127; };
    // Despite its name, anyInk takes only pixels with alpha above 127, so faint antialiased edges
    // do not widen the measured letter.
    const Ink thin = inkOf(renderOutlinedText(*font, "I", plain), anyInk);
    const Ink thick = inkOf(renderOutlinedText(*font, "I", outlined), anyInk);
    // An outline of 3 on the left and 3 on the right makes 6; the tolerance absorbs edges that
    // fall between pixels.
    EXPECT_NEAR((thick.right - thick.left) - (thin.right - thin.left), 6, 1.5);

    // Offset, the glow is a shadow below and to the right of the letters.
    OutlineStyle shadowed = plain;
    shadowed.glowRadius = 3;
    shadowed.glow = 0xFF0000;
    shadowed.glowStrength = 3;
    shadowed.glowX = 6;
    shadowed.glowY = 4;
    const Bitmap shadow = renderOutlinedText(*font, "I", shadowed);
    // Green separates the layers here: the glow has none and the white fill has it in full. The
    // letter hides part of the glow, so the centre of the visible red only roughly matches the
    // offset.
    const Ink red = inkOf(shadow, [](const std::uint8_t* p) { return p[3] > 0 && p[1] == 0; });
    const Ink white = inkOf(shadow, [](const std::uint8_t* p) { return p[3] == 255 && p[1] == 255; });
    EXPECT_NEAR(red.centreX - white.centreX, 6, 2.5);
    EXPECT_NEAR(red.centreY - white.centreY, 4, 2.5);

    OutlineStyle glowing = outlined;
    glowing.glowRadius = 6;
    glowing.glow = 0xFF0000;
    // This style keeps the outline of 3, so the red counted here shows that the glow of radius 6
    // reaches out from under it.
    const Census glow = census(renderOutlinedText(*font, "ÀÉÎÕÜ ÇÑ ß", glowing));
    EXPECT_GT(glow.red, 100);
    EXPECT_GT(glow.tinted, stroked.tinted);
    EXPECT_TRUE(glow.premultiplied);
}

TEST_F(OutlinedTextTest, SizesTheBitmapToTheTextAndItsMargins) {
    const OutlineStyle style{.size = 40, .outlineWidth = 2};
    const TextSize one = measureOutlinedText(*font, "Wave", style);
    EXPECT_GT(one.width, 40);
    // The measured size leaves the outline out: the height is that of the bare line, although the
    // style has an outline of 2.
    EXPECT_NEAR(one.height, font->ascender(40) + font->descender(40), 1e-9);
    const Bitmap bitmap = renderOutlinedText(*font, "Wave", style);
    // The bitmap does add the outline, 2 on each side, hence 4 in both directions. The upper bound
    // of 10 leaves room for rounding and a small margin.
    EXPECT_GE(bitmap.width, one.width + 4);
    EXPECT_GE(bitmap.height, one.height + 4);
    EXPECT_LE(bitmap.width, one.width + 10);

    const TextSize twice = measureOutlinedText(*font, "Wave", {.size = 80});
    EXPECT_NEAR(twice.width, 2 * one.width, 2);

    // Nothing to draw, whether from empty text or from size 0, still yields a valid 2 x 2 bitmap,
    // fully transparent.
    for (const auto& empty : {renderOutlinedText(*font, "", style), renderOutlinedText(*font, "x", {.size = 0})}) {
        EXPECT_EQ(empty.width, 2);
        EXPECT_EQ(empty.height, 2);
        EXPECT_EQ(census(empty).tinted, 0);
    }
}

TEST_F(OutlinedTextTest, WrapsToTheWidthAndAlignsTheLines) {
    const OutlineStyle wide{.size = 30};
    const double line = font->lineHeight(30);
    const TextSize single = measureOutlinedText(*font, "one two three", wide);

    OutlineStyle narrow = wide;
    // At 60% of the full width the text must break, and the height check allows exactly one break:
    // a second would add another line height.
    narrow.wrapWidth = single.width * 0.6;
    const TextSize wrapped = measureOutlinedText(*font, "one two three", narrow);
    EXPECT_NEAR(wrapped.height, single.height + line, 1e-9);
    EXPECT_LE(wrapped.width, narrow.wrapWidth);
    EXPECT_NEAR(measureOutlinedText(*font, "one\ntwo", wide).height, single.height + line, 1e-9);

    // A no-break space keeps its words on one line: "one" over "two three", not "one two" over "three".
    const TextSize glued = measureOutlinedText(*font, "two\u00A0three", wide);
    narrow.wrapWidth = glued.width + 1;
    const TextSize kept = measureOutlinedText(*font, "one two\u00A0three", narrow);
    EXPECT_NEAR(kept.height, single.height + line, 1e-9);
    // The height is two lines wherever the break falls, so only the width proves that "two three"
    // stayed together.
    EXPECT_NEAR(kept.width, glued.width, 1e-9);

    // "one two" over "three": the longer second line sets the width; right alignment pushes the first line in.
    narrow.wrapWidth = measureOutlinedText(*font, "three", wide).width + 1;
    // The wrap width has room for "three" but not for both words, so "one" stands above "three".
    const Bitmap left = renderOutlinedText(*font, "one three", narrow);
    narrow.align = HAlign::Right;
    const Bitmap right = renderOutlinedText(*font, "one three", narrow);
    // Splits the bitmap into the rows of each line. The search for the second line starts 2 rows
    // lower, to keep clear of ink from the first.
    const int firstLine = static_cast<int>(line);
    EXPECT_GT(firstInkedColumn(right, 0, firstLine), firstInkedColumn(left, 0, firstLine) + 10);
    EXPECT_EQ(firstInkedColumn(right, firstLine + 2, right.height), firstInkedColumn(left, firstLine + 2, left.height));
}

TEST_F(OutlinedTextTest, KeepsEachGlyphItDrew) {
    const OutlineStyle style{.size = 24, .outlineWidth = 2};
    renderOutlinedText(*font, "Bard", style);
    const std::size_t cached = font->cachedGlyphs();
    EXPECT_GE(cached, 8u);  // four letters, plain and outlined
    renderOutlinedText(*font, "Bard", style);
    EXPECT_EQ(font->cachedGlyphs(), cached);
    renderOutlinedText(*font, "Bard", {.size = 25, .outlineWidth = 2});
    // Size is part of what identifies a kept glyph: at 25 none of those drawn at 24 can serve, so
    // eight more are added.
    EXPECT_GE(font->cachedGlyphs(), cached + 8);
}

TEST(OutlineFont, NamesTheFileItCannotRead) {
    // A load that returns normally reaches ADD_FAILURE, and an exception of another type escapes
    // the lambda and fails the test.
    const auto named = [](const std::function<void()>& load, const std::string& name) {
        try {
            load();
            ADD_FAILURE() << name;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), name);
        }
    };
    named([] { OutlineFont::load("missing/font.otf"); }, "missing/font.otf");
    // The bytes come from memory, so the second argument serves as the path that the error
    // reports.
    named([] { OutlineFont::fromBytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, "junk.otf"); }, "junk.otf");
    named([] { OutlineFont::fromBytes({}, "empty.otf"); }, "empty.otf");
}

}  // namespace
}  // namespace engine
