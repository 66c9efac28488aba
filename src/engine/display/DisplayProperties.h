#pragma once
/// The properties of a display object that tweens animate: its place, its opacity and its scale. Each is known to
/// the tweens by the object and the property's name, so a newer tween of the same property takes over.

#include "engine/core/Tween.h"
#include "engine/display/DisplayObject.h"

namespace engine {

inline Property xOf(DisplayObject& object) {
    return {&object, "x", [&object] { return object.x(); }, [&object](double v) { object.setX(v); }};
}

inline Property yOf(DisplayObject& object) {
    return {&object, "y", [&object] { return object.y(); }, [&object](double v) { object.setY(v); }};
}

inline Property alphaOf(DisplayObject& object) {
    return {&object, "alpha", [&object] { return object.alpha(); }, [&object](double v) { object.setAlpha(v); }};
}

inline Property scaleXOf(DisplayObject& object) {
    return {&object, "scaleX", [&object] { return object.scaleX(); }, [&object](double v) { object.setScaleX(v); }};
}

inline Property scaleYOf(DisplayObject& object) {
    return {&object, "scaleY", [&object] { return object.scaleY(); }, [&object](double v) { object.setScaleY(v); }};
}

/// Both axes at once, read from the horizontal one.
inline Property scaleOf(DisplayObject& object) {
    return {&object, "scale", [&object] { return object.scaleX(); }, [&object](double v) { object.setScale(v); }};
}

}  // namespace engine
