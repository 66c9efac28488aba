/*
 * Keeps a picture of a subtree between frames and draws it as one quad. A stale filter measures
 * the subtree, picks a resolution and captures it; other frames reuse the picture. The capture
 * uses a default state, since the current matrix, alpha and blend are applied to the quad on every
 * frame.
 */
#include "engine/display/filters/FlattenFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Vertex.h"

namespace engine {
namespace {

constexpr int MAX_PICTURE = 4096;  // pixels a side

}  // namespace

void FlattenFilter::render(DisplayObject& object, Painter& painter, const RenderState& state) {
    const Matrix& m = state.matrix;
    if (_stale) {
        _local = object.boundsIn({});
        // Returns while still stale, so a subtree that is empty now is measured again next time.
        if (_local.empty()) {
            return;
        }
        // As sharp as the subtree shows now: its scale on the target times the target's pixels per point.
        const double shown = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        double scale = painter.contentScale() * (shown > 0 ? shown : 1);
        // Caps the longer side: 8192 by 100 points at scale 2 drops to scale 0.5, or 4096 by 50
        // pixels.
        scale = std::min(scale, MAX_PICTURE / std::max(_local.width, _local.height));
        _width = static_cast<int>(toInt(std::ceil(_local.width * scale)));
        _height = static_cast<int>(toInt(std::ceil(_local.height * scale)));
        // Rounding up widens the covered area to whole pixels, so 21 pixels at scale 2 cover 10.5
        // points. `_local` takes this area below; the old bounds would squeeze the picture
        // slightly.
        const Area area{{_local.x, _local.y, _width / scale, _height / scale}, _width, _height, scale};
        capture(object, painter, {}, area, target(0, _width, _height));
        _local = area.points;
        _stale = false;
    }
    if (_local.empty()) {
        return;
    }
    RenderTarget& picture = target(0, _width, _height);
    // The target may be larger than the part in use: 300 pixels of 512 end at u = 0.586.
    const auto u = static_cast<float>(static_cast<double>(_width) / picture.width());
    const auto v = static_cast<float>(static_cast<double>(_height) / picture.height());
    const double right = _local.x + _local.width;
    const double bottom = _local.y + _local.height;
    const Point corners[4] = {m.apply({_local.x, _local.y}), m.apply({right, _local.y}), m.apply({_local.x, bottom}),
                              m.apply({right, bottom})};
    Vertex* out = painter.appendQuads(*picture.texture(), Smoothing::Bilinear, state.blend, 1);
    for (int i = 0; i < 4; ++i) {
        out[i].x = static_cast<float>(corners[i].x);
        out[i].y = static_cast<float>(corners[i].y);
        // Bit 0 of the index means right and bit 1 means bottom, matching `corners`.
        out[i].u = i & 1 ? u : 0.0f;
        out[i].v = i & 2 ? v : 0.0f;
        out[i].setColor(0xFFFFFF, state.alpha);
    }
}

FlattenFilter& flatten(DisplayObject& object) {
    // The cast also yields null when there is no filter, which leads to a new one. The object's
    // filter pointer owns it, so the returned reference lasts only while the filter is held.
    if (auto* flattened = dynamic_cast<FlattenFilter*>(object.filter().get())) {
        flattened->refresh();
        return *flattened;
    }
    auto filter = std::make_shared<FlattenFilter>();
    object.setFilter(filter);
    return *filter;
}

void unflatten(DisplayObject& object) {
    // Filters of other kinds stay in place.
    if (dynamic_cast<FlattenFilter*>(object.filter().get()) != nullptr) {
        object.setFilter(nullptr);
    }
}

}  // namespace engine
