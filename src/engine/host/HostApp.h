#pragma once
/// What the host drives: the game (or a test) as the window, the clock and the input devices see it. Every hook
/// has a harmless default. An exception from any of them is caught by the host, reported through `error`, and
/// the run goes on.

#include <exception>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/host/Keyboard.h"
#include "engine/host/Pointer.h"

namespace engine {

class HostApp {
public:
    virtual ~HostApp() = default;

    /// One tick of the game; `elapsed` is the time since the previous one.
    virtual void frame(Ms elapsed) { (void)elapsed; }
    /// Draws the frame into the current GL context. The playtest skips it except for shots.
    virtual void render() {}

    /// A key that no keyboard listener stopped.
    virtual void key(KeyEvent& event) { (void)event; }
    virtual void pointer(const PointerEvent& event) { (void)event; }
    /// The mouse has left the window.
    virtual void pointerLeft() {}
    virtual void wheel(const WheelEvent& event) { (void)event; }
    /// The window gained or lost the focus; held keys are already released.
    virtual void focus(bool focused) { (void)focused; }
    /// The window or its drawable changed size; the letterbox is up to date.
    virtual void resize(const Letterbox& letterbox) { (void)letterbox; }
    /// The player closed the window; false keeps it open.
    virtual bool quit() { return true; }

    /// An error that escaped an event, a timer or a frame; `where` names which.
    virtual void error(std::string_view where, const std::exception& error);
};

}  // namespace engine
