#pragma once
/// A picture on the screen: a quad that shows a texture, tinted by its colour (white shows it as it is). It
/// takes the texture's untrimmed size; a trimmed region's pixels sit where they were before trimming.

#include <memory>

#include "engine/core/Numbers.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"

namespace engine {

class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// Keeps the current size; call `readjustSize` to take the new texture's.
    void setTexture(std::shared_ptr<Texture> texture);
    /// Back to the texture's own size.
    void readjustSize();

    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing value) { _smoothing = value; }

    /// The part of the texture shown, in its 0..1 space; the quad keeps its size, so a bar that shows a fraction
    /// of its picture sets both this and its width.
    const Rect& texCoords() const { return _texCoords; }
    void setTexCoords(const Rect& value) {
        _texCoords = value;
        _layoutWidth = NaN;
    }

    void render(Painter& painter, const RenderState& state) override;

private:
    /// Where the pixels go and which part of the texture they show, kept from frame to frame.
    void layOut();

    std::shared_ptr<Texture> _texture;
    const GlTexture* _gl;  // the texture's, which it keeps alive
    Smoothing _smoothing;
    double _layoutWidth = NaN;  // the size the layout was made for; NaN when it must be made again
    double _layoutHeight = NaN;
    Rect _area;
    Point _uv[4];
    Rect _texCoords{0, 0, 1, 1};
};

}  // namespace engine
