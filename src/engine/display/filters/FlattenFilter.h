#pragma once
/// Flattening: a subtree drawn once into a picture of its own, which is then shown in its place, moved, turned
/// and faded with it, until `refresh` asks for a new drawing. A strip of cards or a decoration layer of a few
/// hundred pieces then costs one quad a frame.

#include <memory>

#include "engine/display/filters/TargetFilter.h"
#include "engine/render/GpuResource.h"

namespace engine {

class FlattenFilter final : public TargetFilter, public GpuResource {
public:
    /// Draws the subtree again at the next frame.
    void refresh() { _stale = true; }
    bool stale() const { return _stale; }

    void render(DisplayObject& object, Painter& painter, const RenderState& state) override;

    /// A lost context takes the picture with it.
    void forget() override { _stale = true; }
    void restore() override {}

private:
    bool _stale = true;
    Rect _local;     // what the picture covers, in the subtree's own points
    int _width = 0;  // pixels of the target in use
    int _height = 0;
};

/// Flattens `object`, or draws an already flattened one again at the next frame. Replaces any other filter.
FlattenFilter& flatten(DisplayObject& object);
/// Draws the subtree live again.
void unflatten(DisplayObject& object);

}  // namespace engine
