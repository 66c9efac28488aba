/*
 * Builds the game's text objects from one shared state that init fills and the makers read. Block
 * makers wrap a text field in a sprite that reports the letters' bounds, while getStrokedText
 * renders a caption into a bitmap, places it between fixed margins and uploads the result as a
 * texture. init has to run first: fields take their font name from the state, and a caption with
 * something to draw throws without the caption font. Everything made here ignores touches.
 */
#include "hearth/text/GpuText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/display/text/OutlinedText.h"

namespace hearth {

namespace {

constexpr double GLOW_PER_SIZE = 0.07;     // the outline's reach, in fractions of the font size
constexpr double GLOW_STRENGTH = 8;        // how solid the outline is near the letters
constexpr double MARGIN_PER_HEIGHT = 0.2;  // left and right of the text; half of it above and below
constexpr double BOX_LINES = 5;            // a block's height, in font sizes
constexpr int EMPTY_SIDE = 2;              // in pixels

// The name is empty and the font null until init, and again after reset.
struct State {
    std::string regularFontName;
    std::shared_ptr<engine::OutlineFont> captionFont;
};

// Built on the first call, so it does not depend on the order in which other files' statics are
// set up.
State& state() {
    static State instance;
    return instance;
}

/// A block of text whose bounds are those of its letters, not of the box they are laid out in.
class TextSprite final : public engine::Sprite {
public:
    explicit TextSprite(std::shared_ptr<engine::TextField> field) : _field(std::move(field)) {}

    void init() override {
        Sprite::init();
        addChild(_field);
    }

    // The letters' rectangle goes through toTarget alone, without the field's own matrix, so the
    // field must stay at the sprite's origin, unscaled and unrotated.
    engine::Rect boundsIn(const engine::Matrix& toTarget) const override {
        return toTarget.bounds(_field->textBounds());
    }

private:
    std::shared_ptr<engine::TextField> _field;
};

// The font name is read from the shared state on each call, so a field made before init asks for
// an empty name.
std::shared_ptr<engine::TextField> field(double width, double height, const std::string& text, double fontSize,
                                         std::uint32_t color, engine::HAlign hAlign, engine::VAlign vAlign) {
    auto made = engine::make<engine::TextField>(width, height, text, GpuText::regularFontName(), fontSize, color);
    made->setHAlign(hAlign);
    made->setVAlign(vAlign);
    made->setTouchable(false);
    return made;
}

// Drops the fraction: 31.8 becomes 31, and a size below 1 becomes 0.
double whole(double pixels) {
    return static_cast<double>(engine::toInt(pixels));
}

/// Copies `from` into `to` with its top left at (x, y), cutting off what falls outside.
void blit(const engine::Bitmap& from, engine::Bitmap& to, int x, int y) {
    // The offsets may be negative, and the loop limits do the clipping. With y = -3 the first
    // source row is 3, which lands on row 0 of the target.
    for (int row = std::max(0, -y); row < from.height && row + y < to.height; ++row) {
        for (int column = std::max(0, -x); column < from.width && column + x < to.width; ++column) {
            // The four channels replace what was there, with no blending, so both bitmaps must
            // hold their alpha in the same form.
            std::copy_n(from.at(column, row), 4, to.at(column + x, row + y));
        }
    }
}

// Stands in for a caption with nothing to draw, so callers get an image rather than null.
std::shared_ptr<engine::Image> transparentImage() {
    engine::Bitmap empty(EMPTY_SIDE, EMPTY_SIDE);
    empty.premultiplied = true;
    auto image = engine::make<engine::Image>(engine::Texture::fromBitmap(empty));
    image->setTouchable(false);
    return image;
}

}  // namespace

void GpuText::init(std::shared_ptr<engine::OutlineFont> captionFont) {
    state().regularFontName = REGULAR_FONT;
    state().captionFont = std::move(captionFont);
}

// Only the shared font and name go; captions already drawn are pictures and no longer need the
// font.
void GpuText::reset() {
    state() = {};
}

// The reference points into the shared state, so a kept one changes with init and reset.
const std::string& GpuText::regularFontName() {
    return state().regularFontName;
}

const std::shared_ptr<engine::OutlineFont>& GpuText::captionFont() {
    return state().captionFont;
}

std::shared_ptr<engine::TextField> GpuText::getRegular(double width, double fontSize, std::uint32_t color,
                                                       engine::HAlign hAlign, engine::VAlign vAlign) {
    // The cut size is both the box height and the font size, so the two agree: 31.8 gives a field
    // 31 high with letters of size 31.
    const double size = whole(fontSize);
    return field(whole(width), size, "", size, color, hAlign, vAlign);
}

std::shared_ptr<engine::Sprite> GpuText::getSprite(const std::string& text, double width, double fontSize,
                                                   std::uint32_t color, engine::HAlign hAlign, engine::VAlign vAlign,
                                                   bool autoScale) {
    const double size = whole(fontSize);
    // A fontSize of 20.6 gives size 20 and a box 100 high. vAlign works within that box, so a
    // bottom-aligned line sits near y = 100 of the sprite, not at its top.
    auto made = field(whole(width), BOX_LINES * size, text, size, color, hAlign, vAlign);
    made->setShrinkToFit(autoScale);
    auto sprite = engine::make<TextSprite>(made);
    sprite->setTouchable(false);
    return sprite;
}

std::shared_ptr<engine::Sprite> GpuText::getMultilineSprite(const std::string& text, double width, double height,
                                                            double fontSize, std::uint32_t color, engine::HAlign hAlign,
                                                            engine::VAlign vAlign) {
    const double size = whole(fontSize);
    auto sprite = engine::make<TextSprite>(field(whole(width), whole(height), text, size, color, hAlign, vAlign));
    sprite->setTouchable(false);
    return sprite;
}

std::shared_ptr<engine::Image> GpuText::getStrokedText(const std::string& text, double fontSize,
                                                       std::uint32_t textColor, std::uint32_t strokeColor,
                                                       double strokeAmount) {
    // The negated test also catches NaN. It comes before the font check, so an empty caption works
    // even without init.
    if (text.empty() || !(fontSize > 0)) {
        return transparentImage();
    }
    if (!state().captionFont) {
        throw engine::Error("[GpuText] outlined captions need the caption font; call init first");
    }
    engine::OutlineFont& font = *state().captionFont;
    engine::OutlineStyle style;
    style.size = fontSize;
    style.fill = textColor;
    style.glow = strokeColor;
    // At size 40 a strokeAmount of 1 gives radius 2.8 and strength 8; an amount of 0.5 halves
    // both.
    style.glowRadius = fontSize * GLOW_PER_SIZE * strokeAmount;
    style.glowStrength = GLOW_STRENGTH * strokeAmount;

    // The measured box sets the caption's size and the drawing supplies its pixels, so both calls
    // must get the same style.
    const engine::TextSize measured = engine::measureOutlinedText(font, text, style);
    const engine::Bitmap drawn = engine::renderOutlinedText(font, text, style);
    const double margin = whole(measured.height * MARGIN_PER_HEIGHT);
    // The margin counts twice across but once down, as each vertical side gets half. Text
    // measuring 100 x 40 has margin 8 and a caption of 116 x 48.
    engine::Bitmap caption(static_cast<int>(engine::toInt(measured.width + 2 * margin)),
                           static_cast<int>(engine::toInt(measured.height + margin)));
    // blit copies pixels and not this flag, so the caption has to be marked here.
    caption.premultiplied = true;
    // The drawing keeps room of its own around the text, evenly: its text box goes where the margins put it.
    const double roomX = (drawn.width - measured.width) / 2;
    const double roomY = (drawn.height - measured.height) / 2;
    // For that 100 x 40 text in a 110 x 50 drawing the room is 5 on each side, so the drawing goes
    // to (3, -1) and the text itself starts at (8, 4). The row above the caption is cut off by
    // blit.
    blit(drawn, caption, static_cast<int>(engine::toInt(std::round(margin - roomX))),
         static_cast<int>(engine::toInt(std::round(margin * 0.5 - roomY))));

    auto texture = engine::Texture::fromBitmap(caption, 1, true);
    // Trilinear filtering blends between mipmap levels, which keeps a caption smooth when it is
    // shown smaller than it was drawn.
    texture->smoothing = engine::Smoothing::Trilinear;
    auto image = engine::make<engine::Image>(texture);
    image->setTouchable(false);
    return image;
}

}  // namespace hearth
