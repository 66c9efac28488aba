/*
 * Holds a text with its format and turns them into one mesh batch per font page, lazily. Setters
 * only store the value and report a change; update does the work when the layout is read or the
 * field is rendered, so several changes in a row cost one layout. The batches are filled from the
 * same layout that the measuring methods read.
 */
#include "engine/display/text/TextField.h"

#include "engine/display/text/FontRegistry.h"

namespace engine {

TextField::TextField(double width, double height, std::string text, std::string fontName, double size,
                     std::uint32_t rgb)
    : _text(std::move(text)), _fontName(std::move(fontName)) {
    _format.width = width;
    _format.height = height;
    _format.size = size;
    _format.colour = rgb;
}

void TextField::setText(std::string value) {
    // Setting the same text again, as a caller might do each frame, keeps the existing layout.
    if (value != _text) {
        _text = std::move(value);
        changed();
    }
}

void TextField::setFontName(std::string value) {
    if (value != _fontName) {
        _fontName = std::move(value);
        changed();
    }
}

void TextField::setFontSize(double points) {
    _format.size = points;
    changed();
}

void TextField::setColor(std::uint32_t rgb) {
    _format.colour = rgb;
    changed();
}

void TextField::setHAlign(HAlign value) {
    _format.hAlign = value;
    changed();
}

void TextField::setVAlign(VAlign value) {
    _format.vAlign = value;
    changed();
}

void TextField::setWordWrap(bool value) {
    _format.wordWrap = value;
    changed();
}

void TextField::setShrinkToFit(bool value) {
    _format.shrinkToFit = value;
    changed();
}

void TextField::setKerning(bool value) {
    _format.kerning = value;
    changed();
}

void TextField::setLetterSpacing(double points) {
    _format.letterSpacing = points;
    changed();
}

void TextField::setLeading(double points) {
    _format.leading = points;
    changed();
}

void TextField::setBoxSize(double width, double height) {
    _format.width = width;
    _format.height = height;
    changed();
}

// Changes the box the text is laid out in; the glyphs are not stretched.
void TextField::setWidth(double value) {
    setBoxSize(value, _format.height);
}

void TextField::setHeight(double value) {
    setBoxSize(_format.width, value);
}

void TextField::update() {
    // Throws when the name is not registered, so a wrong font name shows up here and not in the
    // constructor or setFontName.
    const RegisteredFont& registered = FontRegistry::get(_fontName);
    // Comparing the font pointers catches a font registered anew under the same name, even if the
    // field itself did not change.
    if (!_stale && registered.font == _font) {
        return;
    }
    _stale = false;
    // Sharing ownership keeps the font alive after the registry lets go of it, so a new font
    // cannot take its address and pass for the old one.
    _font = registered.font;
    _layout = layoutText(*_font, _text, _format);
    // The list grows but never shrinks; entries beyond a smaller font's pages are emptied below,
    // and render skips them.
    if (_batches.size() < registered.pages.size()) {
        _batches.resize(registered.pages.size());
    }
    for (std::size_t page = 0; page < _batches.size(); ++page) {
        std::shared_ptr<MeshBatch>& batch = _batches[page];
        if (page >= registered.pages.size()) {
            batch.reset();
            continue;
        }
        if (!batch) {
            batch = make<MeshBatch>(registered.pages[page]);
        } else if (batch->texture() != registered.pages[page]) {
            batch->setTexture(registered.pages[page]);
        }
        // Batches are reused between layouts, so the old glyphs must go before the new quads are
        // added.
        batch->clear();
    }
    for (const GlyphQuad& quad : _layout.quads) {
        // A glyph whose page has no texture is left out, which also keeps the index below in
        // range.
        if (quad.page < 0 || static_cast<std::size_t>(quad.page) >= registered.pages.size()) {
            continue;
        }
        _batches[static_cast<std::size_t>(quad.page)]->addQuad(quad.x, quad.y, quad.width, quad.height, quad.rotation,
                                                               {quad.u0, quad.v0, quad.u1 - quad.u0, quad.v1 - quad.v0},
                                                               quad.colour, quad.alpha);
    }
}

const TextLayout& TextField::layout() {
    update();
    return _layout;
}

Rect TextField::textBounds() {
    const TextBounds& b = layout().bounds;
    return {b.x, b.y, b.width, b.height};
}

double TextField::laidOutSize() {
    return layout().size;
}

int TextField::lineCount() {
    return layout().lineCount;
}

bool TextField::fits() {
    return layout().fits;
}

Rect TextField::boundsIn(const Matrix& toTarget) const {
    Rect box{0, 0, _format.width, _format.height};
    // A box with both sides set is used as it is, without a layout or a font lookup.
    if (!(box.width > 0) || !(box.height > 0)) {
        // The measured text stands in for an unbounded side.
        const Rect text = const_cast<TextField*>(this)->textBounds();
        // Each side is replaced by itself: a box 200 wide and 0 high around text 18 high becomes
        // 200 by 18, at the text's y.
        if (!(box.width > 0)) {
            box.x = text.x;
            box.width = text.width;
        }
        if (!(box.height > 0)) {
            box.y = text.y;
            box.height = text.height;
        }
    }
    return toTarget.bounds(box);
}

void TextField::render(Painter& painter, const RenderState& state) {
    update();
    // Batches go out in page order, not in the order of the text.
    for (const auto& batch : _batches) {
        if (batch) {
            batch->render(painter, state);
        }
    }
}

}  // namespace engine
