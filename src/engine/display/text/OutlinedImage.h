#pragma once
/// A caption in outlined vector lettering as a picture on the screen: the text is drawn once into a bitmap at the
/// style's size, uploaded as a texture and shown by an image, so it costs no more to draw than any picture.

#include <memory>
#include <string_view>

#include "engine/display/Image.h"
#include "engine/display/text/OutlinedText.h"

namespace engine {

/// `scale` is the texture's pixels per point: 2 draws the caption at twice the style's size and shows it at the
/// style's size in points.
std::shared_ptr<Texture> outlinedTextTexture(OutlineFont& font, std::string_view text, const OutlineStyle& style,
                                             double scale = 1);
std::shared_ptr<Image> outlinedTextImage(OutlineFont& font, std::string_view text, const OutlineStyle& style,
                                         double scale = 1);

}  // namespace engine
