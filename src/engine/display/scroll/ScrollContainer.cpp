/*
 * Connects a scroll model to a clipped container: touch, wheel and frame handlers feed the model,
 * and `place` copies its position onto the content sprite. The content is measured again on each
 * frame and before a touch or wheel turn is handled, so children can come and go without notice to
 * the container. One touch at a time drives the scrolling, remembered in `_touchId` from its
 * beginning to its end.
 */
#include "engine/display/scroll/ScrollContainer.h"

#include <algorithm>

#include "engine/display/touch/TouchEvent.h"

namespace engine {

ScrollerSettings ScrollContainer::defaultSettings() {
    ScrollerSettings settings;
    settings.holdDistance = HOLD_DISTANCE;
    return settings;
}

ScrollContainer::ScrollContainer(double width, double height, ScrollerSettings settings)
    : _width(width), _height(height), _scroller(settings) {}

void ScrollContainer::init() {
    DisplayObjectContainer::init();
    _content = make<Sprite>();
    _content->setName("content");
    addChild(_content);
    setViewportSize(_width, _height);
    touched.add(this, &ScrollContainer::onTouch);
    wheeled.add(this, &ScrollContainer::onWheel);
    enterFrame.add(this, &ScrollContainer::onFrame);
}

void ScrollContainer::setViewportSize(double width, double height) {
    _width = width;
    _height = height;
    setClipRect(Rect{0, 0, width, height});
    _scroller.setViewport(width, height);
}

void ScrollContainer::update() {
    // The content is measured from its own origin: what lies left of or above it is not scrolled to.
    const Rect bounds = _content->numChildren() > 0 ? _content->getBounds(_content.get()) : Rect{};
    // Only the right and bottom edges count: children spanning -20 to 300 make the content 300
    // wide, and an empty sprite makes it 0.
    _scroller.setContent(std::max(0.0, bounds.right()), std::max(0.0, bounds.bottom()));
    place();
}

void ScrollContainer::place() {
    _content->setPosition(_scroller.x(), _scroller.y());
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    // Children are asked first, so controls keep their touches; the container answers for the
    // gaps, where a drag can then begin too.
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) {
        return hit;
    }
    return visible() && touchable() && Rect{0, 0, _width, _height}.contains(local) ? this : nullptr;
}

void ScrollContainer::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    // While one finger is followed, the others are ignored, or the content would jump between
    // them.
    if (touch == nullptr || touch->phase == TouchPhase::Hover || (_touchId >= 0 && touch->id != _touchId)) {
        return;
    }
    const Point at = touch->location(*this);
    switch (touch->phase) {
        case TouchPhase::Began:
            // Measures first, so the drag starts with current ends; `touchBegan` then stops any
            // motion, including a spring back begun by this measuring.
            update();
            _touchId = touch->id;
            _scroller.touchBegan(at.x, at.y, touch->timestamp);
            break;
        case TouchPhase::Moved:
            _scroller.touchMoved(at.x, at.y, touch->timestamp);
            // Until the hold distance is passed, the touch stays with the child it began on and
            // can still be a tap.
            if (_scroller.dragging() && touch->target.get() != this) {
                event.claim(*touch, *this);
            }
            break;
        case TouchPhase::Ended:
            _touchId = -1;
            _scroller.touchEnded(at.x, at.y, touch->timestamp);
            break;
        case TouchPhase::Hover:
            break;
    }
    place();
}

void ScrollContainer::onWheel(ScrollWheelEvent& event) {
    if (_scroller.touching()) {
        return;
    }
    update();
    const ScrollerSettings& settings = _scroller.settings();
    const double step = event.delta * WHEEL_STEP;
    // The wheel turns x only when the scroller is horizontal alone; with both axes on it moves y.
    // The step counts from the content's present position, even in the middle of an animation.
    const double x = settings.horizontal && !settings.vertical ? _scroller.x() + step : _scroller.x();
    const double y = settings.vertical ? _scroller.y() + step : _scroller.y();
    // Kept to tell whether the wheel has any room left. With `minY` -120 and a step of -40, a
    // start at -100 clamps to -120 and the event is consumed; a start at -120 stays there and the
    // event travels on.
    const double before[2] = {_scroller.x(), _scroller.y()};
    _scroller.scrollTo(x, y, true);
    // At its end the wheel is left for a scroller around this one.
    if (std::clamp(x, _scroller.minX(), 0.0) != before[0] || std::clamp(y, _scroller.minY(), 0.0) != before[1]) {
        event.stopPropagation();
    }
}

void ScrollContainer::onFrame(double seconds) {
    // Comes before the advance, so content that shrank starts its spring back, and runs it, within
    // this same frame.
    update();
    _scroller.advance(Ms(seconds * 1000));
    place();
}

}  // namespace engine
