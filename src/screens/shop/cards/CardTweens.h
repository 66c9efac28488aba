/*
 * Wraps single display properties as a target, a name, a getter and a setter for the tween engine.
 * Getter and setter hold the object by reference, so it must outlive the property and the tweens
 * made from it.
 */
#pragma once
/// The display properties that the shop's cards and panels animate, as tweenable numbers.

#include "engine/core/Tween.h"
#include "engine/display/DisplayObject.h"

namespace screens::cardTweens {

inline engine::Property xOf(engine::DisplayObject& object) {
    return {&object, "x", [&object] { return object.x(); }, [&object](double v) { object.setX(v); }};
}

inline engine::Property yOf(engine::DisplayObject& object) {
    return {&object, "y", [&object] { return object.y(); }, [&object](double v) { object.setY(v); }};
}

inline engine::Property alphaOf(engine::DisplayObject& object) {
    return {&object, "alpha", [&object] { return object.alpha(); }, [&object](double v) { object.setAlpha(v); }};
}

inline engine::Property scaleXOf(engine::DisplayObject& object) {
    return {&object, "scaleX", [&object] { return object.scaleX(); }, [&object](double v) { object.setScaleX(v); }};
}

inline engine::Property scaleYOf(engine::DisplayObject& object) {
    return {&object, "scaleY", [&object] { return object.scaleY(); }, [&object](double v) { object.setScaleY(v); }};
}

inline engine::Property scaleOf(engine::DisplayObject& object) {
    // Reads the horizontal scale alone but writes through setScale: an object at 1 by 0.5 is taken
    // to start from 1.
    return {&object, "scale", [&object] { return object.scaleX(); }, [&object](double v) { object.setScale(v); }};
}

}  // namespace screens::cardTweens
