#pragma once
/// The one display property of the HUD that the shared ones lack: a quad's height. The HUD's slides and fades
/// move the shared ones (engine/display/DisplayProperties.h).

#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "engine/display/Quad.h"

namespace game::hud {

/// A quad's own height, its width kept.
inline engine::Property quadHeightOf(engine::Quad& quad) {
    return {&quad, "quadHeight", [&quad] { return quad.quadHeight(); },
            [&quad](double v) { quad.setQuadSize(quad.quadWidth(), v); }};
}

}  // namespace game::hud
