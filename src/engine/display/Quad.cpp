/*
 * Turns a rectangle in an object's own points into four coloured, textured vertices in the
 * painter's batch. The plain render passes its whole area with the painter's white texture, and
 * subclasses pass their own areas and textures to the same drawQuad. Corner order is shared by
 * positions, texture coordinates and colours.
 */
#include "engine/display/Quad.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {

Quad::Quad(double width, double height, std::uint32_t color)
    : _width(width), _height(height), _colors{color, color, color, color} {}

void Quad::setColor(std::uint32_t rgb) {
    std::fill(std::begin(_colors), std::end(_colors), rgb);
}

// Stores the size as given; a caller that needs it non-negative clamps first.
void Quad::setQuadSize(double width, double height) {
    _width = width;
    _height = height;
}

Rect Quad::boundsIn(const Matrix& toTarget) const {
    return toTarget.bounds({0, 0, _width, _height});
}

void Quad::render(Painter& painter, const RenderState& state) {
    static constexpr Point WHOLE[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    drawQuad(painter, state, painter.white(), Smoothing::None, {0, 0, _width, _height}, WHOLE);
}

void Quad::drawQuad(Painter& painter, const RenderState& state, const GlTexture& texture, Smoothing smoothing,
                    const Rect& area, const Point (&uv)[4]) const {
    const Matrix& m = state.matrix;
    const double l = area.x;
    const double t = area.y;
    const double r = area.right();
    const double b = area.bottom();
    // Corners run top-left, top-right, bottom-left, bottom-right, matching `uv` and `_colors`;
    // changing one order alone would twist the picture or its shading.
    const double xs[4] = {m.a * l + m.c * t + m.tx, m.a * r + m.c * t + m.tx, m.a * l + m.c * b + m.tx,
                          m.a * r + m.c * b + m.tx};
    const double ys[4] = {m.b * l + m.d * t + m.ty, m.b * r + m.d * t + m.ty, m.b * l + m.d * b + m.ty,
                          m.b * r + m.d * b + m.ty};
    const Rect& visible = painter.visibleArea();
    // Compares the bounding box of the transformed corners, so a turned quad may pass while
    // showing nothing, and one that merely touches the border is dropped. This must come before
    // appendQuads, whose vertices have to be filled once requested.
    if (std::max({xs[0], xs[1], xs[2], xs[3]}) <= visible.x ||
        std::min({xs[0], xs[1], xs[2], xs[3]}) >= visible.right() ||
        std::max({ys[0], ys[1], ys[2], ys[3]}) <= visible.y ||
        std::min({ys[0], ys[1], ys[2], ys[3]}) >= visible.bottom()) {
        return;
    }
    Vertex* v = painter.appendQuads(texture, smoothing, state.blend, 1);
    // With equal corners the colour is converted once and copied; otherwise each vertex converts
    // its own.
    const bool oneColor = _colors[0] == _colors[1] && _colors[0] == _colors[2] && _colors[0] == _colors[3];
    Vertex shade;
    shade.setColor(_colors[0], state.alpha);
    for (int i = 0; i < 4; ++i) {
        v[i].x = static_cast<float>(xs[i]);
        v[i].y = static_cast<float>(ys[i]);
        v[i].u = static_cast<float>(uv[i].x);
        v[i].v = static_cast<float>(uv[i].y);
        if (oneColor) {
            v[i].r = shade.r;
            v[i].g = shade.g;
            v[i].b = shade.b;
            v[i].a = shade.a;
        } else {
            v[i].setColor(_colors[i], state.alpha);
        }
    }
}

}  // namespace engine
