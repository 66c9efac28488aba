#pragma once
/// What a display object hears of the touches: the touches that changed, sent to the object they are on and then
/// to each of its parents in turn, until one stops it. A listener asks for the touch that concerns it with
/// `getTouch(this, phase)`; an object the mouse has just left hears a hover event in which `getTouch(this)` is null.

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/touch/Touch.h"

namespace engine {

class TouchRouter;

class TouchEvent {
public:
    TouchEvent(TouchRouter* router, std::vector<const Touch*> touches, DisplayObject* target)
        : _router(router), _touches(std::move(touches)), _target(target) {}

    const std::vector<const Touch*>& touches() const { return _touches; }
    /// The object the event was sent to first.
    DisplayObject* target() const { return _target; }
    /// The object whose listeners run now.
    DisplayObject* currentTarget() const { return _current; }

    /// The first touch on `object` or inside it, in that phase when one is given; null when none.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    std::vector<const Touch*> getTouches(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    /// Whether any touch here is on `object` or inside it.
    bool interactsWith(const DisplayObject* object) const { return getTouch(object) != nullptr; }

    /// No parent hears it after the listeners of the current object.
    void stopPropagation() { _stopped = true; }
    bool stopped() const { return _stopped; }

    /// Takes `touch` from the object it began on for `owner`, an ancestor of it, as a scroller does once a drag
    /// goes past its hold: the objects below `owner` hear a cancelled end, and the touch's later moves and its end
    /// go to `owner`.
    void claim(const Touch& touch, DisplayObject& owner);

private:
    friend class TouchRouter;

    TouchRouter* _router;
    std::vector<const Touch*> _touches;
    DisplayObject* _target;
    DisplayObject* _current = nullptr;
    bool _stopped = false;
};

/// A turn of the mouse wheel over an object, sent to it and then up through its parents.
struct ScrollWheelEvent {
    /// Notches: positive away from the player (scrolling up).
    double delta = 0;
    double globalX = 0;
    double globalY = 0;
    DisplayObject* target = nullptr;
    bool stopped = false;

    void stopPropagation() { stopped = true; }
};

}  // namespace engine
