#pragma once
/// A texture that display objects are drawn into: an atlas packed at run time, a snapshot of a panel. Its
/// pixels can be read back as a bitmap. Drawn content does not survive a lost context; whoever drew it draws it
/// again, or keeps the bitmap.

#include <cstdint>
#include <memory>

#include "engine/display/Texture.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class DisplayObject;
class Painter;

class RenderTexture {
public:
    /// In points, at `scale` pixels per point; transparent at first.
    RenderTexture(double width, double height, double scale = 1);

    double width() const { return _width; }
    double height() const { return _height; }
    /// The texture to show in an image.
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    /// Draws `object` (with its children) with its own points mapped by `matrix` to this texture's points, over
    /// what is there. Works inside a frame and outside one.
    void draw(Painter& painter, DisplayObject& object, const Matrix& matrix, double alpha = 1);
    /// At the object's own place: its transformation matrix.
    void draw(Painter& painter, DisplayObject& object);
    void clear(Painter& painter, std::uint32_t rgb = 0, double alpha = 0);
    /// Rows from the top, premultiplied.
    Bitmap toBitmap(Painter& painter);

private:
    double _width;
    double _height;
    double _scale;
    std::unique_ptr<RenderTarget> _target;
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
