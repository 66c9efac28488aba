#pragma once
/// The properties of a display object that the match's effects tween: its opacity, its scale on each axis and its
/// place. Each is known to the tweens by the object and the property's name, so a newer tween of the same property
/// takes over.

#include "engine/core/Tween.h"
#include "engine/display/DisplayObject.h"

namespace game {

inline engine::Property alphaOf(engine::DisplayObject& object) {
    return {&object, "alpha", [&object] { return object.alpha(); }, [&object](double v) { object.setAlpha(v); }};
}

inline engine::Property scaleXOf(engine::DisplayObject& object) {
    return {&object, "scaleX", [&object] { return object.scaleX(); }, [&object](double v) { object.setScaleX(v); }};
}

inline engine::Property scaleYOf(engine::DisplayObject& object) {
    return {&object, "scaleY", [&object] { return object.scaleY(); }, [&object](double v) { object.setScaleY(v); }};
}

inline engine::Property xOf(engine::DisplayObject& object) {
    return {&object, "x", [&object] { return object.x(); }, [&object](double v) { object.setX(v); }};
}

inline engine::Property yOf(engine::DisplayObject& object) {
    return {&object, "y", [&object] { return object.y(); }, [&object](double v) { object.setY(v); }};
}

}  // namespace game
