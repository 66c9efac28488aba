/*
 * Keeps the two-way links between a container and its children, and walks the tree for events,
 * bounds, touches and drawing. Adding and removing settle both the list and the child's parent
 * pointer before they dispatch a signal, so listeners find the tree already changed. Stage events
 * then go to a snapshot of the subtree. Bounds, hit tests and rendering recurse through the same
 * list: drawing goes from back to front, hit testing from front to back.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/display/Stage.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

/// Everything in a subtree, so that listeners may change the tree while the event goes round.
void collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    // An object comes before its descendants, so a parent hears the event first. The shared
    // pointers also keep each object alive until the round ends, even if a listener drops it.
    out.push_back(object);
    if (auto* container = object->asContainer()) {
        for (const auto& child : container->children()) {
            collect(child, out);
        }
    }
}

void broadcast(const std::shared_ptr<DisplayObject>& object, Signal<> DisplayObject::*event) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    collect(object, all);
    for (const auto& each : all) {
        (each.get()->*event).dispatch();
    }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive the container when others share them, so their raw parent pointers are
    // cleared before they dangle. No removal signals go out here.
    for (const auto& child : _children) {
        child->_parent = nullptr;
    }
}

void DisplayObjectContainer::destroy() {
    DisplayObject::destroy();
    // A child's end may change this list.
    const std::vector<std::shared_ptr<DisplayObject>> children = _children;
    for (const auto& child : children) {
        child->destroy();
    }
}

void DisplayObjectContainer::checkIndex(int index, int size) const {
    if (index < 0 || index >= size) {
        throw Error("child index " + std::to_string(index) + " is out of range");
    }
}

DisplayObject& DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    // A child already here is taken out before it is put back, so its last valid index is one
    // lower: with three children a new one goes to 3, an existing one to 2.
    return addChildAt(child, child && child->_parent == this ? numChildren() - 1 : numChildren());
}

DisplayObject& DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    if (!child) {
        throw Error("a null child cannot be added");
    }
    // The walk starts at this container and goes up. A cycle would make the recursive walks over
    // the tree endless.
    for (const DisplayObject* at = this; at != nullptr; at = at->_parent) {
        if (at == child.get()) {
            throw Error("a container cannot hold itself or an ancestor");
        }
    }
    // A move within the same parent only reorders the list: no signals are sent, and numChildren()
    // itself is out of range as an index.
    if (child->_parent == this) {
        setChildIndex(child.get(), index);
        return *child;
    }
    // Checked before the child leaves its old parent, so a bad index changes neither container.
    if (index < 0 || index > numChildren()) {
        throw Error("child index " + std::to_string(index) + " is out of range");
    }
    // The reference passed in may be an element of the old parent's own list, which the removal
    // erases; this copy keeps the child alive through the move.
    std::shared_ptr<DisplayObject> held = child;
    held->removeFromParent();
    _children.insert(_children.begin() + index, held);
    held->_parent = this;
    held->added.dispatch();
    if (stage() != nullptr) {
        broadcast(held, &DisplayObject::addedToStage);
    }
    return *held;
}

void DisplayObjectContainer::removeChild(DisplayObject* child) {
    const int index = childIndex(child);
    if (index < 0) {
        throw Error("the object to remove is not a child of this container");
    }
    removeChildAt(index);
}

void DisplayObjectContainer::removeChildAt(int index) {
    checkIndex(index, numChildren());
    // This copy keeps the child alive after the erase, for the signals below.
    std::shared_ptr<DisplayObject> child = _children[static_cast<std::size_t>(index)];
    // Read before any listener runs, since a listener to the removal may itself move this
    // container on or off the stage.
    const bool wasOnStage = stage() != nullptr;
    _children.erase(_children.begin() + index);
    child->_parent = nullptr;
    retire(child);
    child->removed.dispatch();
    if (wasOnStage) {
        broadcast(child, &DisplayObject::removedFromStage);
    }
}

void DisplayObjectContainer::removeChildren() {
    // Taking the last child each time shifts no others. The list is tested afresh on each round
    // because listeners may change it, so children they add here meanwhile are removed too.
    while (!_children.empty()) {
        removeChildAt(numChildren() - 1);
    }
}

const std::shared_ptr<DisplayObject>& DisplayObjectContainer::getChildAt(int index) const {
    checkIndex(index, numChildren());
    return _children[static_cast<std::size_t>(index)];
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const {
    // Compares addresses only and never reads through the pointer, so null simply gives -1.
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0) {
        throw Error("the object to move is not a child of this container");
    }
    // The index is the child's place in the finished list. Moving a to 2 in a, b, c, d first
    // leaves b, c, d, then gives b, c, a, d.
    checkIndex(index, numChildren());
    std::shared_ptr<DisplayObject> held = std::move(_children[static_cast<std::size_t>(from)]);
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + index, std::move(held));
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int ia = childIndex(a);
    const int ib = childIndex(b);
    if (ia < 0 || ib < 0) {
        throw Error("only two children of this container can be swapped");
    }
    std::swap(_children[static_cast<std::size_t>(ia)], _children[static_cast<std::size_t>(ib)]);
}

bool DisplayObjectContainer::contains(const DisplayObject* descendant) const {
    // Climbs from the descendant, which is shorter than searching the subtree. A container
    // contains itself; null is contained by nothing.
    for (const DisplayObject* at = descendant; at != nullptr; at = at->parent()) {
        if (at == this) {
            return true;
        }
    }
    return false;
}

Rect DisplayObjectContainer::boundsIn(const Matrix& toTarget) const {
    // With no children there is still a position to report: a rectangle of no size at the
    // container's origin.
    if (_children.empty()) {
        const Point origin = toTarget.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    Rect all;
    bool first = true;
    for (const auto& child : _children) {
        // The child's own matrix applies first, then the way to the target. Handing the combined
        // matrix down lets each object measure itself directly in the target's space, instead of
        // boxing a box again at each level.
        const Rect r = child->boundsIn(child->transformationMatrix().then(toTarget));
        // The first child sets the rectangle; starting the union from a default one could pull in
        // a point no child covers. Children spanning 0 to 10 and 5 to 30 join to x 0, width 30.
        if (first) {
            all = r;
            first = false;
        } else {
            const double l = std::min(all.x, r.x);
            const double t = std::min(all.y, r.y);
            all = {l, t, std::max(all.right(), r.right()) - l, std::max(all.bottom(), r.bottom()) - t};
        }
    }
    return all;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    if (_clipRect && !_clipRect->contains(local)) {
        return nullptr;
    }
    // Last child first, as it is drawn on top. The container itself is never the hit: a point that
    // misses the children gives null.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject& child = **it;
        // The inverse takes the point from this space into the child's: for an unscaled, unturned
        // child at x 100, 130 becomes 30.
        if (DisplayObject* hit = child.hitTest(child.transformationMatrix().inverted().apply(local))) {
            return hit;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter, const RenderState& state) {
    if (_clipRect) {
        const Rect onTarget = state.matrix.bounds(*_clipRect);
        // Leaves before the clip is pushed, so that each push keeps its matching pop below.
        if (!onTarget.intersects(painter.visibleArea())) {
            return;
        }
        painter.pushClip(onTarget);
    }
    for (const auto& child : _children) {
        DisplayObject& each = *child;
        // Tested before the child's state is worked out, so skipped subtrees cost next to nothing.
        // The loop runs over the live list, so drawing must not add or remove children here.
        if (each.visible() && each.alpha() > 0 && each.scaleX() != 0 && each.scaleY() != 0) {
            each.draw(painter, each.childState(state));
        }
    }
    if (_clipRect) {
        painter.popClip();
    }
}

}  // namespace engine
