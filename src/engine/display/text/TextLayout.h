#pragma once
/// Lays out text with a bitmap font inside a field's box: wrapping, alignment, kerning, spacing and shrinking the
/// size until the text fits. The result is one textured, coloured quad per visible glyph, in the field's own
/// coordinates (x right, y down, the box's top left at 0, 0), ready for a batch of quads of the font's page.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/display/text/BitmapFont.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    /// The box, in pixels. A side of 0 or less is unbounded: no wrapping, and alignment against the text itself.
    double width = 0;
    double height = 0;
    /// In pixels; unset means the font's own size.
    double size = NaN;
    /// 0xRRGGBB, multiplied into the glyphs' colours.
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    /// Lower the size, a pixel at a time, until the text fits the box without breaking a word.
    bool shrinkToFit = false;
    bool kerning = true;
    /// Added after every character, in pixels at the field's size.
    double letterSpacing = 0;
    /// Added between lines, in pixels.
    double leading = 0;
};

struct GlyphQuad {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    /// The glyph's rectangle on its page, in [0, 1].
    double u0 = 0;
    double v0 = 0;
    double u1 = 0;
    double v1 = 0;
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    int page = 0;
    char32_t code = 0;
};

struct TextBounds {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    /// The size the text was laid out at, after any shrinking.
    double size = 0;
    int lineCount = 0;
    /// Whether the text fits the box with no word broken across lines.
    bool fits = true;
    /// The union of the glyphs' rectangles; empty at 0, 0 when nothing shows.
    TextBounds bounds;
};

/// `text` is UTF-8. Characters the font lacks show its U+FFFD glyph, or else '?', or else nothing.
TextLayout layoutText(const BitmapFont& font, std::string_view text, const TextFormat& format);

}  // namespace engine
