/*
 * Lays out text with a small made-up bitmap font whose metrics are round numbers, so each expected
 * position can be worked out by hand. fixtureFont writes the font description, the fixture parses
 * it for each test, and layoutText turns text and a TextFormat into positioned quads, which the
 * tests compare with exact values. No texture is loaded or drawn. A change to the fixture font's
 * metrics shifts the numbers expected throughout.
 */
#include "engine/display/text/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Error.h"
#include "engine/display/text/Utf8.h"

namespace engine {
namespace {

/// A font drawn at size 10: every letter is 8 x 8 on a 10 px advance, offset by (1, 2); 'W' is twice as wide;
/// a space and a no-break space advance 5; "AV" kerns by -2. Lines are 12 high.
std::string fixtureFont() {
    // Glyph cells are packed left to right by width, so the order of the add calls fixes each x on
    // the page. Spaces take no room: '?' starts at 0, 'A' at 8 and 'W' at 8 + 22 * 8 = 184.
    std::string chars;
    int x = 0;
    const auto add = [&](int id, int width, int advance) {
        chars += "<char id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(x) + "\" y=\"4\" width=\"" +
                 std::to_string(width) + "\" height=\"" + std::to_string(width == 0 ? 0 : 8) +
                 "\" xoffset=\"1\" yoffset=\"2\" xadvance=\"" + std::to_string(advance) + "\" page=\"0\"/>\n";
        x += width;
    };
    add(' ', 0, 5);
    add(0xA0, 0, 5);
    add('?', 8, 10);
    for (int c = 'A'; c <= 'z'; ++c) {
        // The range from 'A' to 'z' also holds six punctuation characters, skipped here. The 52
        // letters, two spaces and '?' make the 55 declared below.
        if (std::isalpha(c)) {
            add(c, c == 'W' ? 18 : 8, c == 'W' ? 20 : 10);
        }
    }
    return R"(<?xml version="1.0"?>
<font>
  <info face="Fixture" size="10"/>
  <common lineHeight="12" base="10" scaleW="512" scaleH="64" pages="1"/>
  <pages><page id="0" file="fixture_0.png"/></pages>
  <chars count="55">)" +
           chars + R"(</chars>
  <kernings count="1"><kerning first="65" second="86" amount="-2"/></kernings>
</font>)";
}

class TextLayoutTest : public ::testing::Test {
protected:
    /// The laid-out lines as text, read back from the quads' rows.
    static std::vector<std::string> lines(const TextLayout& layout) {
        // Grouping by y works because every glyph has the same y offset, so a line's quads share
        // one value, and the map sorts the lines from top to bottom. Spaces and empty lines have
        // no quads and vanish: "ab cd" reads back as "abcd".
        std::map<double, std::u32string> rows;
        for (const auto& quad : layout.quads) {
            rows[quad.y] += quad.code;
        }
        std::vector<std::string> out;
        for (const auto& [y, codes] : rows) {
            out.push_back(encodeUtf8(codes));
        }
        return out;
    }

    BitmapFont font = BitmapFont::parse(fixtureFont(), "fixture.fnt");
};

TEST_F(TextLayoutTest, ReadsTheFontDescription) {
    EXPECT_EQ(font.face(), "Fixture");
    EXPECT_EQ(font.size(), 10);
    EXPECT_EQ(font.lineHeight(), 12);
    EXPECT_EQ(font.base(), 10);
    ASSERT_EQ(font.pages().size(), 1u);
    EXPECT_EQ(font.pages()[0], "fixture_0.png");
    ASSERT_NE(font.glyph('W'), nullptr);
    EXPECT_EQ(font.glyph('W')->width, 18);
    EXPECT_EQ(font.glyph('W')->xAdvance, 20);
    EXPECT_EQ(font.glyph(U'é'), nullptr);
    EXPECT_EQ(font.kerning('A', 'V'), -2);
    // Kerning belongs to an ordered pair: "VA" gets nothing from the entry for "AV".
    EXPECT_EQ(font.kerning('V', 'A'), 0);

    // Broken XML, a wrong root element and a font without its required parts must all fail with
    // the name passed to parse.
    for (const char* bad : {"<font", "<notAFont/>", "<font><info/></font>"}) {
        try {
            BitmapFont::parse(bad, "broken.fnt");
            ADD_FAILURE() << bad;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), "broken.fnt");
        }
    }
}

TEST_F(TextLayoutTest, WrapsOnSpacesBreaksLongWordsAndKeepsNewlines) {
    struct Case {
        const char* text;
        double width;
        bool wordWrap;
        std::vector<std::string> lines;
        bool fits;
    };
    // A line ends at the right edge of its last glyph: three letters end at 20 + 1 + 8 = 29 and
    // four at 39, so a width of 35 takes three. Splitting a word clears fits even though every
    // piece is inside the box. In "ab abcdefghij" the 'a' would still fit after "ab ", ending at
    // 34, yet the long word starts on a line of its own. A width of 0 means no limit.
    const Case cases[] = {
        {"ab cd", 100, true, {"abcd"}, true},
        // "aaaa" ends at 39; the next word would end at 54.
        {"aaaa bbbb", 50, true, {"aaaa", "bbbb"}, true},
        {"aa bb cc dd", 50, true, {"aabb", "ccdd"}, true},
        // A no-break space holds its neighbours on one line: the wrap goes to the space before them.
        {"aa bb\u00A0cc", 50, true, {"aa", "bbcc"}, true},
        {"abcdefghij", 35, true, {"abc", "def", "ghi", "j"}, false},
        {"ab abcdefghij", 35, true, {"ab", "abc", "def", "ghi", "j"}, false},
        {"ab\ncd\r\nef\rgh", 100, true, {"ab", "cd", "ef", "gh"}, true},
        {"a\n\nb", 100, true, {"a", "b"}, true},
        {"aaaa bbbb", 50, false, {"aaaabbbb"}, false},
        {"aaaa bbbb", 0, true, {"aaaabbbb"}, true},
    };
    for (const auto& test : cases) {
        TextFormat format{.width = test.width, .wordWrap = test.wordWrap};
        const TextLayout layout = layoutText(font, test.text, format);
        EXPECT_EQ(lines(layout), test.lines) << test.text;
        EXPECT_EQ(layout.fits, test.fits) << test.text;
    }
    // An empty line still takes its height.
    const TextLayout gap = layoutText(font, "a\n\nb", {.width = 100});
    EXPECT_EQ(gap.lineCount, 3);
    // The empty line adds no quad, so quads[1] is the 'b', two lines of 12 below the 'a'.
    EXPECT_EQ(gap.quads[1].y - gap.quads[0].y, 24);
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
    // "ab" is 19 wide (the last glyph ends at 10 + 1 + 8) and 12 high; its first quad sits 1 right and 2 down.
    struct Case {
        HAlign h;
        VAlign v;
        double x;
        double y;
    };
    // Centred, the line starts at (100 - 19) / 2 = 40.5 and (100 - 12) / 2 = 44; at right and
    // bottom it starts at 81 and 88. The glyph offset of (1, 2) comes on top.
    for (auto [h, v, x, y] : {Case{HAlign::Left, VAlign::Top, 1, 2}, Case{HAlign::Center, VAlign::Center, 41.5, 46},
                              Case{HAlign::Right, VAlign::Bottom, 82, 90}}) {
        const TextLayout layout = layoutText(font, "ab", {.width = 100, .height = 100, .hAlign = h, .vAlign = v});
        ASSERT_EQ(layout.quads.size(), 2u);
        EXPECT_EQ(layout.quads[0].x, x);
        EXPECT_EQ(layout.quads[0].y, y);
    }
    // Lines align one by one.
    const TextLayout two = layoutText(font, "abcd\nab", {.width = 100, .hAlign = HAlign::Right});
    // Quads 0 to 3 are "abcd" and 4 to 5 are "ab", so these are the last glyphs of the two lines.
    EXPECT_EQ(two.quads[3].x + two.quads[3].width, 100);
    EXPECT_EQ(two.quads[5].x + two.quads[5].width, 100);
}

TEST_F(TextLayoutTest, ScalesKernsSpacesAndMeasures) {
    // Size 20 doubles every metric of the size 10 font. The bounds enclose the glyphs, not the
    // advances: 'b' ends at 22 + 16 = 38, which less the left edge of 2 gives 36, and 'c' ends at
    // 24 + 4 + 16 = 44, which less 4 gives 40.
    const TextLayout big = layoutText(font, "ab\nc", {.width = 200, .size = 20});
    EXPECT_EQ(big.quads[0].width, 16);
    EXPECT_EQ(big.quads[1].x, 22);
    EXPECT_EQ(big.quads[2].y - big.quads[0].y, 24);
    EXPECT_EQ(big.bounds.x, 2);
    EXPECT_EQ(big.bounds.y, 4);
    EXPECT_EQ(big.bounds.width, 36);
    EXPECT_EQ(big.bounds.height, 40);

    // The second glyph sits at the advance of 10 plus its offset of 1. Kerning takes 2 off and
    // letter spacing adds 3, while leading adds 4 to the line height: 12 + 4 + 2 = 18.
    EXPECT_EQ(layoutText(font, "AV", {}).quads[1].x, 9);
    EXPECT_EQ(layoutText(font, "AV", {.kerning = false}).quads[1].x, 11);
    EXPECT_EQ(layoutText(font, "ab", {.letterSpacing = 3}).quads[1].x, 14);
    EXPECT_EQ(layoutText(font, "a\nb", {.leading = 4}).quads[1].y, 18);

    const TextLayout coloured = layoutText(font, "W", {.colour = 0xFF8800, .alpha = 0.5});
    const GlyphQuad& w = coloured.quads[0];
    EXPECT_EQ(w.colour, 0xFF8800u);
    EXPECT_EQ(w.alpha, 0.5);
    const BitmapGlyph& glyph = *font.glyph('W');
    // Texture coordinates are page pixels divided by the page size of 512 x 64; 'W' spans 184 to
    // 202 across and 4 to 12 down.
    EXPECT_DOUBLE_EQ(w.u0, glyph.x / 512);
    EXPECT_DOUBLE_EQ(w.v0, 4.0 / 64);
    EXPECT_DOUBLE_EQ(w.u1, (glyph.x + 18) / 512);
    EXPECT_DOUBLE_EQ(w.v1, 12.0 / 64);

    const TextLayout empty = layoutText(font, "", {.width = 100});
    EXPECT_TRUE(empty.quads.empty());
    // Empty text has no lines at all, unlike an empty line between two newlines, which counts.
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(empty.bounds.width, 0);
}

TEST_F(TextLayoutTest, ShowsAStandInForMissingAndBrokenCharacters) {
    // Four bytes make three characters: C3 A9 is a valid 'é' that the font lacks, and FF can never
    // occur in UTF-8. Each of the two becomes one '?'.
    const TextLayout layout = layoutText(font, "a\xC3\xA9\xFF", {});
    ASSERT_EQ(layout.quads.size(), 3u);
    const BitmapGlyph& question = *font.glyph('?');
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(layout.quads[i].u0, question.x / 512);
    }
}

TEST_F(TextLayoutTest, ShrinksUntilTheTextFitsTheBox) {
    struct Case {
        const char* text;
        double width;
        double height;
    };
    // Each text overflows or splits a word at size 10. "abcdefghij" ends at 99 there, so it stays
    // whole in 35 at size 3 (29.7) but not at 4 (39.6).
    for (auto [text, width, height] : {Case{"aaaa bbbb cccc", 50, 12}, Case{"abcdefghij", 35, 60},
                                       Case{"aa bb cc dd ee ff gg", 60, 30}, Case{"aaaa\nbbbb\ncccc", 100, 20}}) {
        const TextFormat format{.width = width, .height = height, .size = 10, .shrinkToFit = true};
        const TextLayout layout = layoutText(font, text, format);
        EXPECT_TRUE(layout.fits) << text;
        EXPECT_LT(layout.size, 10) << text;
        EXPECT_LE(layout.bounds.x + layout.bounds.width, width) << text;
        EXPECT_LE(layout.bounds.y + layout.bounds.height, height) << text;
        // The largest size that fits: one pixel more does not.
        TextFormat larger = format;
        larger.size = layout.size + 1;
        // With shrinking left on, the layout would reduce the larger size again and report a fit.
        larger.shrinkToFit = false;
        EXPECT_FALSE(layoutText(font, text, larger).fits) << text;
    }
    // Text that fits keeps its size, and without the flag text overflows rather than shrinks.
    EXPECT_EQ(layoutText(font, "ab", {.width = 50, .height = 12, .shrinkToFit = true}).size, 10);
    // The three words take three lines, 36 high in a box of 12, and the size still stays at 10.
    EXPECT_EQ(layoutText(font, "aaaa bbbb cccc", {.width = 50, .height = 12}).size, 10);
}

}  // namespace
}  // namespace engine
