/*
 * Runs the two halves of a frame for a display tree: advanceFrame notifies listeners, then render
 * draws the result. Init builds the two roots that content hangs from, so it must run before
 * either root is asked for.
 */
#include "engine/display/Stage.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/render/Painter.h"

namespace engine {

Stage::Stage(double width, double height) : _width(width), _height(height) {
    _isStage = true;
}

void Stage::init() {
    DisplayObjectContainer::init();
    _main = make<Sprite>();
    _overlay = make<Sprite>();
    _main->setName("root");
    _overlay->setName("overlay");
    // Child order puts the overlay above the main root.
    addChild(_main);
    addChild(_overlay);
}

void Stage::setSize(double width, double height) {
    _width = width;
    _height = height;
}

void Stage::gather(DisplayObject& object) {
    if (object.enterFrame.size() > 0) {
        // The shared pointer keeps a listener alive even if an earlier one removes it from the
        // tree.
        _listening.push_back(object.shared());
    }
    if (auto* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            gather(*child);
        }
    }
}

void Stage::advanceFrame(double seconds) {
    _listening.clear();
    gather(*this);
    // Dispatch walks the gathered list, so listeners may change the tree; objects they add wait
    // for the next frame.
    for (const auto& object : _listening) {
        if (object->stage() == this) {
            object->enterFrame.dispatch(seconds);
        }
    }
    _listening.clear();
}

void Stage::render(Painter& painter) {
    const auto pixels = [this](double points) { return static_cast<int>(toInt(std::round(points * _contentScale))); };
    painter.beginFrame(pixels(_width), pixels(_height), _contentScale, _color);
    DisplayObjectContainer::render(painter, childState({}));
    painter.endFrame();
}

DisplayObject* Stage::hitTest(Point local) {
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) {
        return hit;
    }
    // Reached only when no child is hit.
    return visible() && touchable() && Rect{0, 0, _width, _height}.contains(local) ? this : nullptr;
}

}  // namespace engine
