#pragma once
/// The display properties that the HUD's slides and fades move, as tweenable numbers.

#include "engine/core/Tween.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Quad.h"

namespace game::hud {

inline engine::Property xOf(engine::DisplayObject& object) {
    return {&object, "x", [&object] { return object.x(); }, [&object](double v) { object.setX(v); }};
}

inline engine::Property yOf(engine::DisplayObject& object) {
    return {&object, "y", [&object] { return object.y(); }, [&object](double v) { object.setY(v); }};
}

inline engine::Property alphaOf(engine::DisplayObject& object) {
    return {&object, "alpha", [&object] { return object.alpha(); }, [&object](double v) { object.setAlpha(v); }};
}

/// A quad's own height, its width kept.
inline engine::Property quadHeightOf(engine::Quad& quad) {
    return {&quad, "quadHeight", [&quad] { return quad.quadHeight(); },
            [&quad](double v) { quad.setQuadSize(quad.quadWidth(), v); }};
}

}  // namespace game::hud
