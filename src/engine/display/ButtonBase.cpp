#include "engine/display/ButtonBase.h"

#include "engine/display/touch/TouchEvent.h"

namespace engine {

void ButtonBase::init() {
    DisplayObjectContainer::init();
    touched.add(this, &ButtonBase::onTouch);
}

bool ButtonBase::withinReach(double globalX, double globalY) const {
    const Rect bounds = getBounds(nullptr);
    return globalX >= bounds.x - MAX_DRAG_DISTANCE && globalX <= bounds.right() + MAX_DRAG_DISTANCE &&
           globalY >= bounds.y - MAX_DRAG_DISTANCE && globalY <= bounds.bottom() + MAX_DRAG_DISTANCE;
}

void ButtonBase::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    if (touch == nullptr) {
        // The mouse has moved on to something else.
        pointerOver(false);
        return;
    }
    if (_pressed && touch->id != _pressTouch) {
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Hover:
            pointerOver(true);
            break;
        case TouchPhase::Began:
            pointerDown();
            _pressTouch = touch->id;
            break;
        case TouchPhase::Moved:
            if (withinReach(touch->globalX, touch->globalY)) {
                pointerMoved(true);
            } else {
                pointerCancelled();
            }
            break;
        case TouchPhase::Ended:
            if (touch->cancelled) {
                pointerCancelled();
            } else {
                pointerUp(withinReach(touch->globalX, touch->globalY));
            }
            break;
    }
}

void ButtonBase::setState(State state) {
    if (state != _state) {
        _state = state;
        stateChanged(state);
    }
}

void ButtonBase::setEnabled(bool value) {
    _enabled = value;
    _pressed = false;
    setState(value ? State::Up : State::Disabled);
}

void ButtonBase::pointerOver(bool inside) {
    if (_enabled && !_pressed) {
        setState(inside ? State::Over : State::Up);
    }
}

void ButtonBase::pointerDown() {
    if (_enabled) {
        _pressed = true;
        setState(State::Down);
    }
}

void ButtonBase::pointerMoved(bool inside) {
    if (_enabled && _pressed) {
        setState(inside ? State::Down : State::Up);
    }
}

void ButtonBase::pointerUp(bool inside) {
    if (!_enabled || !_pressed) {
        return;
    }
    _pressed = false;
    setState(inside ? State::Over : State::Up);
    if (inside) {
        // A listener may tear the button down; it stays pinned by the signal while the listeners run.
        triggered.dispatch();
    }
}

void ButtonBase::pointerCancelled() {
    if (_enabled) {
        _pressed = false;
        setState(State::Up);
    }
}

}  // namespace engine
