#pragma once
/// The common ground of the filters that draw a subtree into a picture of their own first: where the subtree
/// falls on the current target (grown by a padding, so that a glow has room), render targets kept from frame to
/// frame and grown only when a bigger subtree needs them, and the quads that draw such a picture back.

#include <memory>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/display/Filter.h"
#include "engine/render/Geometry.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class TargetFilter : public Filter {
public:
    /// Room around the subtree's bounds, in points of the target it is drawn on; NaN lets the filter choose.
    double padding() const { return _padding; }
    void setPadding(double points) { _padding = points; }

protected:
    /// A rectangle of the current target in whole pixels, and the part of a render target that holds it.
    struct Area {
        Rect points;
        int width = 0;  // pixels
        int height = 0;
        double scale = 1;  // pixels per point
    };

    /// Where `object` at `state`, grown by `padding` points, shows on the current target; false when nothing does.
    static bool place(const DisplayObject& object, const Painter& painter, const RenderState& state, double padding,
                      Area& out);
    /// The render target kept at `index`, at least that many pixels.
    RenderTarget& target(std::size_t index, int width, int height);
    /// Draws the subtree plainly, at full alpha and normal blending, into the top-left corner of `into`.
    static void capture(DisplayObject& object, Painter& painter, const RenderState& state, const Area& area,
                        RenderTarget& into);
    /// A quad over `points` of the current target that shows the top-left `width` by `height` pixels of `from`.
    static void drawTarget(Painter& painter, const RenderTarget& from, const Rect& points, int width, int height,
                           BlendMode blend, double alpha, ShaderProgram* program = nullptr);

private:
    double _padding = NaN;
    std::vector<std::unique_ptr<RenderTarget>> _targets;
};

}  // namespace engine
