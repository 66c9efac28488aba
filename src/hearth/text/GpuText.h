#pragma once
/// Makes the game's text on the display tree: fields in the regular bitmap font whose text callers set later,
/// ready-made blocks of text in that font, and one-line captions with a soft outline drawn once into a picture.
/// Callers size text as a fraction of what holds it, so sizes arrive in stage pixels.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/OutlineFont.h"
#include "engine/display/text/TextField.h"

namespace hearth {

class GpuText {
public:
    GpuText() = delete;

    /// The name under which the textures register the baked bitmap font.
    static constexpr const char* REGULAR_FONT = "lilita";

    /// Once at start-up, before any text is made; `captionFont` is the vector lettering of outlined captions.
    static void init(std::shared_ptr<engine::OutlineFont> captionFont);
    /// Forgets the caption font and the shared glow settings; the regular font's name stays empty until `init`.
    static void reset();

    /// The bitmap font of fields and blocks; buttons take it as their caption font.
    static const std::string& regularFontName();
    static const std::shared_ptr<engine::OutlineFont>& captionFont();

    /// An empty field `width` wide and `fontSize` high (both cut to whole pixels), that neither grows nor takes
    /// touches.
    static std::shared_ptr<engine::TextField> getRegular(double width, double fontSize, std::uint32_t color = 0,
                                                         engine::HAlign hAlign = engine::HAlign::Left,
                                                         engine::VAlign vAlign = engine::VAlign::Top);
    /// `text` laid out in a box `width` wide and five times `fontSize` high, so a few wrapped lines fit below one
    /// another; without `autoScale` a line too long for the width runs over rather than shrinking. Its bounds are
    /// the letters'.
    static std::shared_ptr<engine::Sprite> getSprite(const std::string& text, double width, double fontSize,
                                                     std::uint32_t color = 0,
                                                     engine::HAlign hAlign = engine::HAlign::Left,
                                                     engine::VAlign vAlign = engine::VAlign::Top,
                                                     bool autoScale = false);
    /// The same in a `width` x `height` box, with the field's own shrink-to-fit.
    static std::shared_ptr<engine::Sprite> getMultilineSprite(const std::string& text, double width, double height,
                                                              double fontSize, std::uint32_t color = 0,
                                                              engine::HAlign hAlign = engine::HAlign::Left,
                                                              engine::VAlign vAlign = engine::VAlign::Top);

    /// One line of `text` at `fontSize` (fractions kept) in `textColor`, glowing in `strokeColor` all round: the
    /// glow spreads 0.07 of the size and grows 8 times its coverage, both times `strokeAmount`; 0 draws none. A
    /// margin of a fifth of the text's height lies left and right of the text, half that above and below. Empty
    /// text or size 0 gives a transparent 2 x 2 picture. Each call makes a new texture, owned by the image.
    /// Throws engine::Error before `init`.
    static std::shared_ptr<engine::Image> getStrokedText(const std::string& text, double fontSize,
                                                         std::uint32_t textColor, std::uint32_t strokeColor = 0,
                                                         double strokeAmount = 1);
};

}  // namespace hearth
