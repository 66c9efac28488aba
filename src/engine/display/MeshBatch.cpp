/*
 * Collects quads as four vertices each and copies them to the painter, transformed and faded, when
 * drawn. Texture coordinates are resolved when a quad is added, so rendering only has to place
 * corners and scale colours. The usual cycle is to clear, add the quads again and render.
 */
#include "engine/display/MeshBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace engine {

MeshBatch::MeshBatch(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {
    if (_texture) {
        _smoothing = _texture->smoothing;
    }
}

void MeshBatch::setTexture(std::shared_ptr<Texture> texture) {
    // Quads already added keep the coordinates worked out with the earlier texture, so clear and
    // refill when the new one maps differently. The smoothing stays as it was.
    _texture = std::move(texture);
}

void MeshBatch::clear() {
    // The vector keeps its capacity, which is what lets a refill go without allocating.
    _vertices.clear();
}

void MeshBatch::reserve(int quads) {
    _vertices.reserve(static_cast<std::size_t>(std::max(quads, 0)) * 4);
}

void MeshBatch::addQuad(double x, double y, double width, double height, double rotation, const Rect& uv,
                        std::uint32_t rgb, double alpha) {
    const double cx = x + width / 2;
    const double cy = y + height / 2;
    const double cos = rotation == 0 ? 1 : std::cos(rotation);
    const double sin = rotation == 0 ? 0 : std::sin(rotation);
    const double hw = width / 2;
    const double hh = height / 2;
    // Each corner is the centre plus a turned half-size offset. A 20 by 10 quad at 0, 0 turned a
    // quarter has its centre at 10, 5, and its top-left corner lands at 15, -5.
    const Point corners[4] = {{cx - hw * cos + hh * sin, cy - hw * sin - hh * cos},
                              {cx + hw * cos + hh * sin, cy + hw * sin - hh * cos},
                              {cx - hw * cos - hh * sin, cy - hw * sin + hh * cos},
                              {cx + hw * cos - hh * sin, cy + hw * sin + hh * cos}};
    addQuad(corners, uv, rgb, alpha);
}

void MeshBatch::addQuad(const Point (&corners)[4], const Rect& uv, std::uint32_t rgb, double alpha) {
    // Must follow the order of the corners, or the picture would be twisted.
    const Point uvs[4] = {{uv.x, uv.y}, {uv.right(), uv.y}, {uv.x, uv.bottom()}, {uv.right(), uv.bottom()}};
    for (int i = 0; i < 4; ++i) {
        Vertex v;
        v.x = static_cast<float>(corners[i].x);
        v.y = static_cast<float>(corners[i].y);
        const Point root = _texture ? _texture->rootUv(uvs[i].x, uvs[i].y) : uvs[i];
        v.u = static_cast<float>(root.x);
        v.v = static_cast<float>(root.y);
        v.setColor(rgb, alpha);
        _vertices.push_back(v);
    }
}

Rect MeshBatch::boundsIn(const Matrix& toTarget) const {
    if (_vertices.empty()) {
        const Point origin = toTarget.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    double l = 0, t = 0, r = 0, b = 0;
    for (std::size_t i = 0; i < _vertices.size(); ++i) {
        // Maps the vertices themselves rather than a box around them, so the bounds stay tight
        // when the batch is turned.
        const Point p = toTarget.apply({_vertices[i].x, _vertices[i].y});
        if (i == 0) {
            l = r = p.x;
            t = b = p.y;
        } else {
            l = std::min(l, p.x);
            r = std::max(r, p.x);
            t = std::min(t, p.y);
            b = std::max(b, p.y);
        }
    }
    return {l, t, r - l, b - t};
}

void MeshBatch::render(Painter& painter, const RenderState& state) {
    if (_vertices.empty() || (_texture && _texture->gl().disposed())) {
        return;
    }
    // Plain quads use the painter's white texture and so take the same path as textured ones.
    const GlTexture& texture = _texture ? _texture->gl() : painter.white();
    const Matrix& m = state.matrix;
    const auto k = static_cast<float>(drawnAlpha(state.alpha));
    // Adding a half rounds to the nearest value: 255 at 0.5 gives 128. Colour and alpha all shrink
    // together, as premultiplied colours need.
    const auto scale = [k](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * k + 0.5f); };
    const int total = numQuads();
    // One request to the painter holds at most MAX_QUADS, so a larger batch goes out in slices,
    // the last taking what remains.
    for (int first = 0; first < total; first += Painter::MAX_QUADS) {
        const int count = std::min(Painter::MAX_QUADS, total - first);
        Vertex* out = painter.appendQuads(texture, _smoothing, state.blend, count);
        const Vertex* in = &_vertices[static_cast<std::size_t>(first) * 4];
        for (int i = 0; i < count * 4; ++i) {
            const Vertex& v = in[i];
            Vertex& o = out[i];
            o.x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
            o.y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
            o.u = v.u;
            o.v = v.v;
            if (k == 1.0f) {
                o.r = v.r;
                o.g = v.g;
                o.b = v.b;
                o.a = v.a;
            } else {
                o.r = scale(v.r);
                o.g = scale(v.g);
                o.b = scale(v.b);
                o.a = scale(v.a);
            }
        }
    }
}

}  // namespace engine
