/*
 * Filters an event's touches by phase and target, and passes claims on to the router.
 */
#include "engine/display/touch/TouchEvent.h"

#include "engine/display/touch/TouchRouter.h"

namespace engine {

// A null object or an omitted phase matches everything.
const Touch* TouchEvent::getTouch(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    for (const Touch* touch : _touches) {
        if ((!phase || touch->phase == *phase) && (object == nullptr || touch->isTouching(*object))) {
            return touch;
        }
    }
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* object, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> found;
    for (const Touch* touch : _touches) {
        if ((!phase || touch->phase == *phase) && (object == nullptr || touch->isTouching(*object))) {
            found.push_back(touch);
        }
    }
    return found;
}

// Only the id is passed, so the router changes its own record of the touch; without a router this
// does nothing.
void TouchEvent::claim(const Touch& touch, DisplayObject& owner) {
    if (_router != nullptr) {
        _router->claim(touch.id, owner);
    }
}

}  // namespace engine
