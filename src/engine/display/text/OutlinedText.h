#pragma once
/// Captions drawn once into a bitmap from a vector font: filled letters, an outline around them and an optional
/// soft glow or drop shadow beneath, wrapped to a width and aligned. The bitmap becomes a texture and is shown as
/// an image, so the caption costs nothing more to draw than a picture.

#include <cstdint>
#include <string_view>

#include "engine/display/text/OutlineFont.h"
#include "engine/display/text/TextLayout.h"
#include "engine/io/Bitmap.h"

namespace engine {

struct OutlineStyle {
    /// The em, in pixels.
    double size = 32;
    /// Colours are 0xRRGGBB.
    std::uint32_t fill = 0xFFFFFF;
    double fillAlpha = 1;
    std::uint32_t outline = 0x000000;
    double outlineAlpha = 1;
    /// In pixels around each glyph; 0 draws none.
    double outlineWidth = 0;
    /// A blurred copy of the outlined letters beneath them; radius 0 draws none. An offset makes it a shadow.
    double glowRadius = 0;
    std::uint32_t glow = 0x000000;
    double glowAlpha = 1;
    /// Multiplies the blurred coverage before it is clamped, so a strong glow stays solid near the letters.
    double glowStrength = 1;
    double glowX = 0;
    double glowY = 0;
    /// Lines break on spaces past this width in pixels; 0 or less keeps each line whole.
    double wrapWidth = 0;
    HAlign align = HAlign::Left;
    /// Added between lines, in pixels.
    double leading = 0;
};

struct TextSize {
    double width = 0;
    double height = 0;
};

/// The text's own size at the style, without the outline, glow or margins.
TextSize measureOutlinedText(OutlineFont& font, std::string_view text, const OutlineStyle& style);

/// `text` is UTF-8. The bitmap holds the text with room for its outline and glow, its colours premultiplied by
/// alpha. Nothing to draw gives a transparent 2 x 2 bitmap, so that a texture can always be made of it.
Bitmap renderOutlinedText(OutlineFont& font, std::string_view text, const OutlineStyle& style);

}  // namespace engine
