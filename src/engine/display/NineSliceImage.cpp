/*
 * Draws a panel as up to nine textured quads whose outer pieces keep the texture's size while the
 * middle takes the rest. Each render cuts both axes afresh from the quad size, texture size and
 * grid, so setters only store values. Placement, culling and colouring are left to the base
 * class's drawQuad.
 */
#include "engine/display/NineSliceImage.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace engine {
namespace {

const std::shared_ptr<Texture>& checked(const std::shared_ptr<Texture>& texture) {
    if (!texture) {
        throw Error("a nine-slice image needs a texture");
    }
    return texture;
}

/// The three spans of one axis: fixed start, stretched middle, fixed end, shrunk alike when the size is
/// smaller than the two fixed ones.
void spans(double size, double textureSize, double gridStart, double gridSize, double (&edges)[4]) {
    const double start = gridStart;
    const double end = textureSize - gridStart - gridSize;
    const double fixed = start + end;
    // With a 30-point texture and a grid from 10 to 20, a size of 100 gives edges 0, 10, 90, 100.
    // A size of 10 is less than the fixed 20, so k is 0.5 and the edges 0, 5, 5, 10 leave no
    // middle.
    const double k = fixed > size && fixed > 0 ? size / fixed : 1;
    edges[0] = 0;
    edges[1] = start * k;
    edges[2] = size - end * k;
    edges[3] = size;
}

}  // namespace

// `_smoothing` reads `_texture`, so it must stay declared after it.
NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, const Rect& grid)
    : Quad(checked(texture)->width(), texture->height()),
      _texture(std::move(texture)),
      _grid(grid),
      _smoothing(_texture->smoothing) {}

// Negative and NaN values both become 0.
void NineSliceImage::setWidth(double value) {
    setQuadSize(std::max(0.0, value), quadHeight());
}

void NineSliceImage::setHeight(double value) {
    setQuadSize(quadWidth(), std::max(0.0, value));
}

void NineSliceImage::render(Painter& painter, const RenderState& state) {
    const Texture& texture = *_texture;
    const double tw = texture.width();
    const double th = texture.height();
    if (!(tw > 0 && th > 0) || texture.gl().disposed()) {
        return;
    }
    double xs[4], ys[4];
    spans(quadWidth(), tw, _grid.x, _grid.width, xs);
    spans(quadHeight(), th, _grid.y, _grid.height, ys);
    // The cuts in the texture ignore any shrinking, so small panels squeeze their corners instead
    // of cropping them.
    const double us[4] = {0, _grid.x / tw, _grid.right() / tw, 1};
    const double vs[4] = {0, _grid.y / th, _grid.bottom() / th, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (area.empty()) {
                continue;
            }
            const Point uv[4] = {texture.rootUv(us[column], vs[row]), texture.rootUv(us[column + 1], vs[row]),
                                 texture.rootUv(us[column], vs[row + 1]), texture.rootUv(us[column + 1], vs[row + 1])};
            drawQuad(painter, state, texture.gl(), _smoothing, area, uv);
        }
    }
}

}  // namespace engine
