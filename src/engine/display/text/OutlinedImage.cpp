/*
 * Scales a style's lengths to texture pixels, renders the caption at that size and gives the
 * texture the same scale; the image is made from that texture.
 */
#include "engine/display/text/OutlinedImage.h"

namespace engine {

std::shared_ptr<Texture> outlinedTextTexture(OutlineFont& font, std::string_view text, const OutlineStyle& style,
                                             double scale) {
    // A zero, negative or NaN scale fails the comparison and counts as 1.
    const double k = scale > 0 ? scale : 1;
    OutlineStyle pixels = style;
    pixels.size *= k;
    pixels.outlineWidth *= k;
    pixels.glowRadius *= k;
    pixels.glowX *= k;
    pixels.glowY *= k;
    pixels.wrapWidth *= k;
    pixels.leading *= k;
    return Texture::fromBitmap(renderOutlinedText(font, text, pixels), k);
}

std::shared_ptr<Image> outlinedTextImage(OutlineFont& font, std::string_view text, const OutlineStyle& style,
                                         double scale) {
    return make<Image>(outlinedTextTexture(font, text, style, scale));
}

}  // namespace engine
