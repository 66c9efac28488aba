#pragma once
/// The pointer as the host hands it to the stage: the mouse and the fingers as touches, in stage coordinates, and
/// the wheel.

#include "engine/display/touch/TouchPhase.h"

namespace engine {

struct PointerEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double x = 0;
    double y = 0;
    /// An end that is not a release: the window lost the focus while the touch was held.
    bool cancelled = false;
};

/// A turn of the mouse wheel: positive away from the player (scrolling up), one per notch.
struct WheelEvent {
    double delta = 0;
    double x = 0;
    double y = 0;
};

constexpr int MOUSE_TOUCH_ID = 0;

}  // namespace engine
