/*
 * Draws a subtree into a picture of its own and puts that picture back as a single quad. The area
 * found by place links the steps: its pixel size is what to ask of target, its origin and scale
 * steer capture, and its points and size tell drawTarget where and how much to show. Targets stay
 * with the filter between calls and may be larger than the picture they hold, so the picture's own
 * size has to travel with them.
 */
#include "engine/display/filters/TargetFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Vertex.h"

namespace engine {
namespace {

constexpr int TARGET_STEP = 64;   // pixels: targets grow in steps, so that a subtree that grows a little reuses one
constexpr int MAX_TARGET = 4096;  // pixels a side; what a subtree needs beyond it is cut off

// 64 stays 64, 65 becomes 128, and 5000 ends at the cap of 4096.
int roundedUp(int pixels) {
    return std::min(MAX_TARGET, (pixels + TARGET_STEP - 1) / TARGET_STEP * TARGET_STEP);
}

}  // namespace

bool TargetFilter::place(const DisplayObject& object, const Painter& painter, const RenderState& state, double padding,
                         Area& out) {
    Rect bounds = object.boundsIn(state.matrix);
    // Phrased so that NaN sizes fail as well. A line with one zero side passes, since padding can
    // still give it an area.
    if (!(bounds.width >= 0 && bounds.height >= 0) || (bounds.width == 0 && bounds.height == 0)) {
        return false;
    }
    // NaN fails the comparison too, so an unset padding counts as 0 here.
    const double pad = padding > 0 ? padding : 0;
    bounds = {bounds.x - pad, bounds.y - pad, bounds.width + 2 * pad, bounds.height + 2 * pad};
    // Beyond the visible area only the padding's worth can still reach into it.
    const Rect& visible = painter.visibleArea();
    bounds = bounds.intersection({visible.x - pad, visible.y - pad, visible.width + 2 * pad, visible.height + 2 * pad});
    if (bounds.empty()) {
        return false;
    }
    const double s = painter.contentScale();
    // Edges snap outward to whole pixels. At scale 2, x from 10.3 to 15.3 gives 20 to 31: 11
    // pixels, or 5.5 points starting at 10.
    const double left = std::floor(bounds.x * s);
    const double top = std::floor(bounds.y * s);
    const double right = std::ceil(bounds.right() * s);
    const double bottom = std::ceil(bounds.bottom() * s);
    out.scale = s;
    out.width = static_cast<int>(std::min<std::int64_t>(toInt(right - left), MAX_TARGET));
    out.height = static_cast<int>(std::min<std::int64_t>(toInt(bottom - top), MAX_TARGET));
    out.points = {left / s, top / s, out.width / s, out.height / s};
    return out.width > 0 && out.height > 0;
}

RenderTarget& TargetFilter::target(std::size_t index, int width, int height) {
    if (_targets.size() <= index) {
        _targets.resize(index + 1);
    }
    std::unique_ptr<RenderTarget>& kept = _targets[index];
    // Each side keeps the larger of old and new, so alternating wide and tall requests settle on
    // one target.
    if (!kept || kept->width() < width || kept->height() < height) {
        const int w = roundedUp(std::max(width, kept ? kept->width() : 0));
        const int h = roundedUp(std::max(height, kept ? kept->height() : 0));
        // Frees the old target before the new one is built, so that both never take memory
        // together.
        kept.reset();
        kept = std::make_unique<RenderTarget>(w, h);
    }
    return *kept;
}

void TargetFilter::capture(DisplayObject& object, Painter& painter, const RenderState& state, const Area& area,
                           RenderTarget& into) {
    painter.pushTarget(into, area.scale);
    // The shift brings the area's top-left corner to the target's origin.
    drawPlain(object, painter,
              {state.matrix.then(Matrix::translation(-area.points.x, -area.points.y)), 1, BlendMode::Normal});
    painter.popTarget();
}

void TargetFilter::drawTarget(Painter& painter, const RenderTarget& from, const Rect& points, int width, int height,
                              BlendMode blend, double alpha, ShaderProgram* program) {
    // The share of the target in use: 100 pixels of a 128 pixel target give 0.78125.
    const auto u = static_cast<float>(static_cast<double>(width) / from.width());
    const auto v = static_cast<float>(static_cast<double>(height) / from.height());
    Vertex* out = painter.appendQuads(*from.texture(), Smoothing::None, blend, 1, program);
    // Bit 0 of i picks the right edge and bit 1 the bottom: top-left, top-right, bottom-left,
    // bottom-right.
    for (int i = 0; i < 4; ++i) {
        out[i].x = static_cast<float>(i & 1 ? points.right() : points.x);
        out[i].y = static_cast<float>(i & 2 ? points.bottom() : points.y);
        out[i].u = i & 1 ? u : 0.0f;
        out[i].v = i & 2 ? v : 0.0f;
        out[i].setColor(0xFFFFFF, alpha);
    }
}

}  // namespace engine
