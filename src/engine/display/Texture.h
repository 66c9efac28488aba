#pragma once
/// A picture to draw, in points: a whole GPU texture or a region of an atlas. A region may be trimmed, its empty
/// border cut away when the atlas was packed; it then keeps its original frame, so that an image of it has the
/// untrimmed size and draws its pixels at the offset they had.

#include <memory>
#include <optional>

#include "engine/io/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/GlTexture.h"
#include "engine/render/Smoothing.h"

namespace engine {

class Texture {
public:
    /// `scale` is the pixels per point of the picture (2 for double-resolution art).
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, double scale = 1, bool mipmaps = false);
    static std::shared_ptr<Texture> fromGl(std::shared_ptr<GlTexture> texture, double scale = 1);
    /// A region of `parent`, in the parent's points. `frame` is where the untrimmed picture lies relative to the
    /// region: frame.x and frame.y are minus the trimmed margins (as atlas descriptions give them), its size is
    /// the untrimmed size.
    static std::shared_ptr<Texture> region(const std::shared_ptr<Texture>& parent, const Rect& region,
                                           std::optional<Rect> frame = std::nullopt);

    /// The untrimmed size, in points.
    double width() const { return _frame ? _frame->width : _width; }
    double height() const { return _frame ? _frame->height : _height; }
    /// The size of the pixels actually stored, in points.
    double regionWidth() const { return _width; }
    double regionHeight() const { return _height; }
    const std::optional<Rect>& frame() const { return _frame; }
    /// Where the stored pixels start within the untrimmed frame, in points.
    Point trimOffset() const { return _frame ? Point{-_frame->x, -_frame->y} : Point{}; }
    double scale() const { return _scale; }

    /// The smoothing an image of this texture starts with.
    Smoothing smoothing = Smoothing::Bilinear;

    const GlTexture& gl() const { return *_gl; }
    const std::shared_ptr<GlTexture>& glTexture() const { return _gl; }
    /// A point of this texture's 0..1 space in the root texture's 0..1 space.
    Point rootUv(double u, double v) const { return {_uv.x + u * _uv.width, _uv.y + v * _uv.height}; }
    const Rect& uvRect() const { return _uv; }

private:
    std::shared_ptr<GlTexture> _gl;
    double _width = 0;
    double _height = 0;
    double _scale = 1;
    Rect _uv{0, 0, 1, 1};
    std::optional<Rect> _frame;
};

}  // namespace engine
