#pragma once
/// The base of every button: a group of display objects that looks up, hovered, pressed or disabled, and
/// reports `triggered` when a press is let go over it. It hears its own touches: a press that strays more than
/// MAX_DRAG_DISTANCE outside it is given up, as is one a scroller takes. Subclasses change their look in
/// `stateChanged`.

#include "engine/core/Signal.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine {

class ButtonBase : public DisplayObjectContainer {
public:
    enum class State { Up, Over, Down, Disabled };

    /// In stage points beyond the button's bounds: a press that strays farther is given up.
    static constexpr double MAX_DRAG_DISTANCE = 50;

    Signal<> triggered;

    /// Listens to its own touches; a subclass that overrides it calls it first.
    void init() override;

    State state() const { return _state; }
    bool enabled() const { return _enabled; }
    /// A press is held on the button (it looks down while it is).
    bool pressed() const { return _pressed; }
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
    void onTouch(TouchEvent& event);
    /// Whether a stage point is within MAX_DRAG_DISTANCE of the button.
    bool withinReach(double globalX, double globalY) const;

    State _state = State::Up;
    bool _enabled = true;
    bool _pressed = false;
    int _pressTouch = -1;
};

}  // namespace engine
