#pragma once
/// A filter draws an object and its children in its own way: it typically draws them into a render target with
/// `drawPlain`, then draws that target with a program of its own (a glow, a colour matrix).

#include "engine/display/RenderState.h"

namespace engine {

class DisplayObject;
class Painter;

class Filter {
public:
    virtual ~Filter() = default;
    /// Draws `object`, which sits at `state`, in place of its plain drawing.
    virtual void render(DisplayObject& object, Painter& painter, const RenderState& state) = 0;

protected:
    /// The object's drawing without this filter.
    static void drawPlain(DisplayObject& object, Painter& painter, const RenderState& state);
};

}  // namespace engine
