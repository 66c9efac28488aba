/*
 * Converts a touch's stage positions into an object's space and tests its target's ancestry.
 */
#include "engine/display/touch/Touch.h"

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal({globalX, globalY});
}

Point Touch::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX, previousGlobalY});
}

// Measured in the parent's space, where the object's own position lives: under a parent scaled by
// 2, ten stage points are five. A root uses its own space.
Point Touch::movement(const DisplayObject& space) const {
    const DisplayObject& frame = space.parent() != nullptr ? *space.parent() : space;
    const Point now = location(frame);
    const Point before = previousLocation(frame);
    return {now.x - before.x, now.y - before.y};
}

// False for every object when the touch has no target.
bool Touch::isTouching(const DisplayObject& object) const {
    for (const DisplayObject* at = target.get(); at != nullptr; at = at->parent()) {
        if (at == &object) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
