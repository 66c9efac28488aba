#pragma once
/// A field of text in a bitmap font: a box of a width and height that the text wraps in, aligns to and, when
/// asked, shrinks to fit. The font is named, as registered in the FontRegistry. It draws one batch of quads per
/// page of the font and lays the text out again only when something it shows has changed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/MeshBatch.h"
#include "engine/display/text/BitmapFont.h"
#include "engine/display/text/TextLayout.h"

namespace engine {

class TextField : public DisplayObject {
public:
    /// The box in points; a side of 0 is unbounded (no wrapping, aligned against the text itself). `size` unset
    /// takes the font's own size.
    TextField(double width, double height, std::string text = {}, std::string fontName = {}, double size = NaN,
              std::uint32_t rgb = 0xFFFFFF);

    const std::string& text() const { return _text; }
    void setText(std::string value);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string value);
    /// In points; NaN for the font's own size.
    double fontSize() const { return _format.size; }
    void setFontSize(double points);
    std::uint32_t color() const { return _format.colour; }
    void setColor(std::uint32_t rgb);
    HAlign hAlign() const { return _format.hAlign; }
    void setHAlign(HAlign value);
    VAlign vAlign() const { return _format.vAlign; }
    void setVAlign(VAlign value);
    bool wordWrap() const { return _format.wordWrap; }
    void setWordWrap(bool value);
    bool shrinkToFit() const { return _format.shrinkToFit; }
    void setShrinkToFit(bool value);
    bool kerning() const { return _format.kerning; }
    void setKerning(bool value);
    double letterSpacing() const { return _format.letterSpacing; }
    void setLetterSpacing(double points);
    double leading() const { return _format.leading; }
    void setLeading(double points);

    double boxWidth() const { return _format.width; }
    double boxHeight() const { return _format.height; }
    void setBoxSize(double width, double height);
    /// Set the box, not the scale: a wider field wraps its text later.
    void setWidth(double value) override;
    void setHeight(double value) override;

    /// Where the glyphs are, in the field's points.
    Rect textBounds();
    /// The size the text was laid out at, after any shrinking.
    double laidOutSize();
    int lineCount();
    /// Whether the text fits the box with no word broken.
    bool fits();
    const TextLayout& layout();

    /// The box, or the text's bounds on an unbounded side.
    Rect boundsIn(const Matrix& toTarget) const override;
    void render(Painter& painter, const RenderState& state) override;

private:
    void changed() { _stale = true; }
    /// Lays the text out again when it or its font has changed. Throws engine::Error for an unknown font.
    void update();

    std::string _text;
    std::string _fontName;
    TextFormat _format;
    bool _stale = true;
    std::shared_ptr<const BitmapFont> _font;
    TextLayout _layout;
    /// One per page, with the quads of its glyphs.
    std::vector<std::shared_ptr<MeshBatch>> _batches;
};

}  // namespace engine
