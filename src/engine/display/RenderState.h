#pragma once
/// What a drawn object inherits from the objects above it: where it is on the target, how opaque, how it blends.

#include "engine/render/BlendMode.h"
#include "engine/render/Geometry.h"

namespace engine {

struct RenderState {
    /// The object's own points to the target's points.
    Matrix matrix;
    /// Already clamped to 0..1 at each level.
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
};

}  // namespace engine
