#pragma once
/// One finger on the screen, or the mouse: where it is and was on the stage, what it is doing, how many quick taps
/// it has made in one place, and the object it began on, which keeps it until it ends.

#include <memory>

#include "engine/core/Time.h"
#include "engine/display/touch/PointerEvent.h"
#include "engine/render/Geometry.h"

namespace engine {

class DisplayObject;

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    /// In stage points.
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    /// 1 for a first tap, 2 for a double tap, and so on.
    int tapCount = 0;
    /// When the touch last changed, by the host's clock.
    Ms timestamp{0};
    /// The object it began on (or hovers over); a scroller that claims the touch takes its place.
    std::shared_ptr<DisplayObject> target;
    /// An end that is no release: the touch was taken away (a scroller claimed it, the window lost the focus).
    bool cancelled = false;

    /// The position and the previous one in the space of `space`.
    Point location(const DisplayObject& space) const;
    Point previousLocation(const DisplayObject& space) const;
    /// How far the touch moved since the last event, in the space of `space`'s parent (as its x and y move).
    Point movement(const DisplayObject& space) const;
    /// Whether it belongs to `object`: its target is `object` or inside it.
    bool isTouching(const DisplayObject& object) const;
};

}  // namespace engine
