/*
 * Keeps the held touches, one separate record for the hovering mouse and the last tap of each
 * pointer id, and answers each host event by updating one of these and dispatching the change up
 * the tree. Presses, moves and ends work on the held touches, while hovering works on its own
 * record and is ignored while that pointer is pressed. Listeners may claim a touch in the middle
 * of a dispatch, so targets and parent chains are held by shared pointers while it runs.
 */
#include "engine/display/touch/TouchRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {
constexpr Ms MULTI_TAP_TIME = 300ms;       // a tap this soon after the last one counts with it
constexpr double MULTI_TAP_DISTANCE = 25;  // in stage points from the last tap
}  // namespace

TouchRouter::TouchRouter(std::shared_ptr<Stage> stage) : _stage(std::move(stage)) {
    _hover.id = MOUSE_TOUCH_ID;
}

std::shared_ptr<DisplayObject> TouchRouter::hitAt(double x, double y) const {
    DisplayObject* hit = _stage->hitTest({x, y});
    return hit != nullptr ? hit->shared() : nullptr;
}

// The pointer is good only until the touch is erased from _touches.
Touch* TouchRouter::find(int id) {
    for (const auto& touch : _touches) {
        if (touch->id == id) {
            return touch.get();
        }
    }
    return nullptr;
}

const Touch* TouchRouter::touch(int id) const {
    return const_cast<TouchRouter*>(this)->find(id);
}

// The old position must be saved before it is overwritten, as Touch::movement works from the
// difference of the two.
void TouchRouter::move(Touch& touch, double x, double y, TouchPhase phase) {
    touch.previousGlobalX = touch.globalX;
    touch.previousGlobalY = touch.globalY;
    touch.globalX = x;
    touch.globalY = y;
    touch.phase = phase;
    touch.timestamp = clock().now();
}

void TouchRouter::handle(const PointerEvent& event) {
    switch (event.phase) {
        case TouchPhase::Hover:
            hover(event);
            return;
        case TouchPhase::Began:
            begin(event);
            return;
        case TouchPhase::Moved:
        case TouchPhase::Ended:
            break;
    }
    Touch* touch = find(event.id);
    // A move or end for an id that is not held is dropped, for instance when its begin never
    // arrived.
    if (touch == nullptr) {
        return;
    }
    move(*touch, event.x, event.y, event.phase);
    // Once set, the flag stays set for the rest of the touch's life.
    touch->cancelled = touch->cancelled || event.cancelled;
    // The event pins the target: a listener may take it off the stage, or end it.
    const std::shared_ptr<DisplayObject> target = touch->target;
    if (target != nullptr) {
        dispatch(*target, *touch);
    }
    // Erased only after the dispatch, so listeners to the end can still look the touch up by its
    // id.
    if (event.phase == TouchPhase::Ended) {
        if (event.id == MOUSE_TOUCH_ID) {
            // Released, the mouse hovers on. The object it pressed counts as hovered, so that it hears when the
            // mouse moves on to another, even from a release beside it.
            _hover.globalX = _hover.previousGlobalX = event.x;
            _hover.globalY = _hover.previousGlobalY = event.y;
            _hover.target = touch->target;
        }
        std::erase_if(_touches, [touch](const auto& each) { return each.get() == touch; });
    }
}

void TouchRouter::begin(const PointerEvent& event) {
    if (Touch* stale = find(event.id)) {
        // A begin without an end: the old touch is given up, not released.
        stale->phase = TouchPhase::Ended;
        stale->cancelled = true;
        if (const auto target = stale->target) {
            dispatch(*target, *stale);
        }
        std::erase_if(_touches, [stale](const auto& each) { return each.get() == stale; });
    }
    auto touch = std::make_unique<Touch>();
    touch->id = event.id;
    touch->globalX = touch->previousGlobalX = event.x;
    touch->globalY = touch->previousGlobalY = event.y;
    touch->phase = TouchPhase::Began;
    touch->timestamp = clock().now();
    touch->target = hitAt(event.x, event.y);

    auto tap = std::find_if(_taps.begin(), _taps.end(), [&](const Tap& each) { return each.id == event.id; });
    // Time runs from press to press and is compared with the previous tap only, so presses at 0,
    // 250 and 500 ms in one place count 1, 2 and 3; another at 900 ms starts again at 1.
    const bool again = tap != _taps.end() && touch->timestamp - tap->time <= MULTI_TAP_TIME &&
                       std::hypot(event.x - tap->x, event.y - tap->y) <= MULTI_TAP_DISTANCE;
    touch->tapCount = again ? tap->count + 1 : 1;
    if (tap == _taps.end()) {
        _taps.push_back({});
        // Adding the record may have invalidated the iterator, so it is taken again.
        tap = _taps.end() - 1;
    }
    *tap = {event.id, event.x, event.y, touch->timestamp, touch->tapCount};

    // A pressed mouse no longer hovers. The object it hovered over, if not the one pressed, is
    // told before the new target hears the touch begin.
    if (event.id == MOUSE_TOUCH_ID) {
        leaveHover(touch->target);
        _hover.target = nullptr;
    }
    const std::shared_ptr<DisplayObject> target = touch->target;
    // Each touch has its own allocation, so this reference survives growth of the vector. A touch
    // over nothing is kept too, but its moves reach nobody unless claim gives it a target.
    Touch& began = *_touches.emplace_back(std::move(touch));
    if (target != nullptr) {
        dispatch(*target, began);
    }
}

void TouchRouter::hover(const PointerEvent& event) {
    if (find(event.id) != nullptr) {
        return;
    }
    std::shared_ptr<DisplayObject> target = hitAt(event.x, event.y);
    // The position is updated first so that the leave notice carries it, and leaveHover must run
    // before the target is replaced, since it reads the old one.
    move(_hover, event.x, event.y, TouchPhase::Hover);
    leaveHover(target);
    _hover.target = target;
    if (target != nullptr) {
        dispatch(*target, _hover);
    }
}

void TouchRouter::leaveHover(const std::shared_ptr<DisplayObject>& next) {
    const std::shared_ptr<DisplayObject> left = _hover.target;
    if (left == nullptr || left == next) {
        return;
    }
    // The copy names the new target, so getTouch on the object left finds nothing, unless the new
    // target is inside it: a parent whose child is now hovered still finds the touch.
    Touch notice = _hover;
    notice.target = next;
    _hover.target = nullptr;
    dispatch(*left, notice);
}

// Only hovering ends here; held touches carry on.
void TouchRouter::pointerLeft() {
    leaveHover(nullptr);
    _hover.target = nullptr;
}

void TouchRouter::wheel(const WheelEvent& event) {
    const std::shared_ptr<DisplayObject> target = hitAt(event.x, event.y);
    if (target == nullptr) {
        return;
    }
    ScrollWheelEvent wheel{event.delta, event.x, event.y, target.get()};
    // The parents are collected up front and kept alive, so a listener that changes the tree does
    // not change who hears this turn of the wheel.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* at = target.get(); at != nullptr; at = at->parent()) {
        chain.push_back(at->shared());
    }
    for (const auto& object : chain) {
        object->wheeled.dispatch(wheel);
        if (wheel.stopped) {
            break;
        }
    }
}

void TouchRouter::claim(int id, DisplayObject& owner) {
    Touch* touch = find(id);
    if (touch == nullptr || touch->target.get() == &owner) {
        return;
    }
    // The new owner is in place before anyone is told, so listeners to the cancelled end already
    // see it on the live touch. The copy sent to them keeps the old target, so getTouch still
    // finds it for them.
    const std::shared_ptr<DisplayObject> taken = std::exchange(touch->target, owner.shared());
    if (taken == nullptr) {
        return;
    }
    Touch cancel = *touch;
    cancel.phase = TouchPhase::Ended;
    cancel.cancelled = true;
    cancel.target = taken;
    dispatch(*taken, cancel, &owner);
}

// With a button inside a list and `below` set to the list, only the button hears the event. If
// `below` is not an ancestor of the target, the chain runs up to the root.
void TouchRouter::dispatch(DisplayObject& target, const Touch& touch, const DisplayObject* below) {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* at = &target; at != nullptr && at != below; at = at->parent()) {
        chain.push_back(at->shared());
    }
    // The event points at the caller's touch rather than a copy, so a claim made by one listener
    // shows to the parents that hear the event after it.
    TouchEvent event(this, {&touch}, &target);
    for (const auto& object : chain) {
        event._current = object.get();
        object->touched.dispatch(event);
        if (event.stopped()) {
            break;
        }
    }
}

}  // namespace engine
