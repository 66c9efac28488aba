/*
 * Places an object in its parent and converts between the coordinate spaces of a display tree.
 * Each object caches its own matrix; getTransformationMatrix chains these along the parents, and
 * bounds, sizes and point conversions build on the result. For drawing, childState folds an
 * object's matrix, alpha and blend mode into its parent's state.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Filter.h"
#include "engine/display/Stage.h"
#include "engine/render/Vertex.h"

namespace engine {

DisplayObject::~DisplayObject() = default;

const Matrix& DisplayObject::transformationMatrix() const {
    // The cached matrix is rebuilt only while this flag is set, so a change of position, pivot,
    // scale or rotation has to set it.
    if (_matrixDirty) {
        _matrixDirty = false;
        const double cos = _rotation == 0 ? 1 : std::cos(_rotation);
        const double sin = _rotation == 0 ? 0 : std::sin(_rotation);
        const double a = _scaleX * cos;
        const double b = _scaleX * sin;
        const double c = -_scaleY * sin;
        const double d = _scaleY * cos;
        // The offset puts the pivot on (x, y). With scale 2, no rotation, pivot x 10 and x 100 it
        // is 100 - 20 = 80, and local 10 maps to 2 * 10 + 80 = 100.
        _matrix = {a, b, c, d, _x - (_pivotX * a + _pivotY * c), _y - (_pivotX * b + _pivotY * d)};
    }
    return _matrix;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) {
        return {};
    }
    if (targetSpace == _parent && targetSpace != nullptr) {
        return transformationMatrix();
    }
    Matrix toTop;
    const DisplayObject* top = this;
    for (const DisplayObject* at = this; at != nullptr; at = at->_parent) {
        if (at == targetSpace) {
            return toTop;
        }
        // The topmost object's own matrix is left out, so a null target means the space inside
        // that object, and a parentless object gets the identity.
        if (at->_parent != nullptr) {
            toTop = toTop.then(at->transformationMatrix());
        }
        top = at;
    }
    if (targetSpace == nullptr) {
        return toTop;
    }
    Matrix targetToTop;
    const DisplayObject* targetTop = targetSpace;
    for (const DisplayObject* at = targetSpace; at->_parent != nullptr; at = at->_parent) {
        targetToTop = targetToTop.then(at->transformationMatrix());
        targetTop = at->_parent;
    }
    if (targetTop != top) {
        throw Error("the two objects are not in the same display tree");
    }
    // The target is no ancestor here: go up to the shared top, then down into the target through
    // its inverse.
    return toTop.then(targetToTop.inverted());
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsIn(getTransformationMatrix(targetSpace));
}

double DisplayObject::width() const {
    // Without a parent, getBounds(nullptr) would leave out the object's own scale and rotation, so
    // its matrix is passed directly.
    return _parent != nullptr ? getBounds(_parent).width : boundsIn(transformationMatrix()).width;
}

double DisplayObject::height() const {
    return _parent != nullptr ? getBounds(_parent).height : boundsIn(transformationMatrix()).height;
}

void DisplayObject::setWidth(double value) {
    const double sign = _scaleX < 0 ? -1 : 1;
    // Measures at scale 1 or -1, then scales by the ratio: an unrotated object 50 wide at scale 1
    // and set to 100 gets 2, or -2 if mirrored. One without width stays at 1 or -1.
    setScaleX(sign);
    const double actual = width();
    if (actual != 0) {
        setScaleX(sign * value / actual);
    }
}

void DisplayObject::setHeight(double value) {
    const double sign = _scaleY < 0 ? -1 : 1;
    setScaleY(sign);
    const double actual = height();
    if (actual != 0) {
        setScaleY(sign * value / actual);
    }
}

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable) {
        return nullptr;
    }
    return boundsIn({}).contains(local) ? this : nullptr;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    // The static_cast checks nothing, so _isStage may be set only on a Stage.
    return top->_isStage ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

DisplayObjectContainer* DisplayObject::asContainer() {
    return _isContainer ? static_cast<DisplayObjectContainer*>(this) : nullptr;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* at = this;
    // Stops just below the stage; in a tree without one this gives the topmost object.
    while (at->_parent != nullptr && !at->_parent->_isStage) {
        at = at->_parent;
    }
    return at;
}

void DisplayObject::removeFromParent() {
    if (_parent != nullptr) {
        _parent->removeChild(this);
    }
}

void DisplayObject::draw(Painter& painter, const RenderState& state) {
    if (_filter) {
        _filter->render(*this, painter, state);
    } else {
        render(painter, state);
    }
}

RenderState DisplayObject::childState(const RenderState& parent) const {
    return {transformationMatrix().then(parent.matrix), parent.alpha * drawnAlpha(_alpha),
            _blendMode == BlendMode::Auto ? parent.blend : _blendMode};
}

void Filter::drawPlain(DisplayObject& object, Painter& painter, const RenderState& state) {
    // Calls render and not draw, which would hand the object to its filter again.
    object.render(painter, state);
}

}  // namespace engine
