#pragma once
/// The base of every button: a group of display objects that looks up, hovered, pressed or disabled, and
/// reports `triggered` when a press is let go over it. Whatever routes touches calls the pointer methods;
/// subclasses change their look in `stateChanged`.

#include "engine/core/Signal.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine {

class ButtonBase : public DisplayObjectContainer {
public:
    enum class State { Up, Over, Down, Disabled };

    Signal<> triggered;

    State state() const { return _state; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool value);

    /// The pointer moved onto (true) or off (false) the button without a press of its own.
    void pointerOver(bool inside);
    void pointerDown();
    /// A press that began here moved; a pressed button looks up while the pointer is away from it.
    void pointerMoved(bool inside);
    /// The press ends; over the button, it triggers.
    void pointerUp(bool inside);
    /// The press is taken away (a scroller claimed it, the window lost focus): nothing triggers.
    void pointerCancelled();

protected:
    virtual void stateChanged(State state) { (void)state; }

private:
    void setState(State state);

    State _state = State::Up;
    bool _enabled = true;
    bool _pressed = false;
};

}  // namespace engine
