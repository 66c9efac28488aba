/*
 * Turns pointer calls into one of four states and dispatches triggered when a press that began
 * here ends inside. Pointer calls change nothing while the button is disabled.
 */
#include "engine/display/ButtonBase.h"

namespace engine {

void ButtonBase::setState(State state) {
    if (state != _state) {
        _state = state;
        // Called only on a real change and after _state is written, so an override reads the new
        // state.
        stateChanged(state);
    }
}

void ButtonBase::setEnabled(bool value) {
    _enabled = value;
    // Drops a press in progress, so its later release cannot trigger.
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
    // Cleared before the dispatch, so listeners find the press already over.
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
