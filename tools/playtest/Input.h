/*
 * Builds one zeroed SDL event per call, fills it in and passes it to `send`, which pushes it and
 * lets the driver settle before the call returns. The pointer's place and the button's state are
 * remembered between calls, so `move` has to come before `button` for a press to land where it is
 * wanted.
 */
#pragma once
/// Input as the player gives it: keys, the mouse and window events go into SDL's event queue, for the host to take
/// as it takes a real one. Script commands and the autoplay bot share it.

#include <SDL.h>

#include <string>

#include "Driver.h"
#include "PlaytestRegistry.h"
#include "engine/core/Numbers.h"

namespace playtest {

class Input {
public:
    explicit Input(Driver& driver) : _driver(driver) {}

    // Sends only half of a key stroke: `type` is SDL_KEYDOWN or SDL_KEYUP, and the caller must
    // send the matching release itself.
    void key(Uint32 type, const std::string& name) {
        const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) {
            throw Failure("no key is called " + name);
        }
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        send(event);
    }

    /// To a place given in fractions of the stage.
    void move(double fractionX, double fractionY) {
        const engine::Letterbox& box = _driver.host().letterbox();
        _x = engine::toInt32(box.windowX(fractionX * box.stageWidth));
        _y = engine::toInt32(box.windowY(fractionY * box.stageHeight));
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId();
        event.motion.x = _x;
        event.motion.y = _y;
        // With the button held, the motion carries the left mask, which makes it a drag.
        event.motion.state = _pressed ? SDL_BUTTON_LMASK : 0;
        send(event);
    }

    void button(bool pressed) {
        _pressed = pressed;
        SDL_Event event{};
        event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = _x;
        event.button.y = _y;
        send(event);
    }

    void wheel(double notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = windowId();
        event.wheel.y = engine::toInt32(notches);
        // `y` holds whole notches only; `preciseY` keeps a fraction such as 0.5.
        event.wheel.preciseY = static_cast<float>(notches);
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        send(event);
    }

    // Only the notice is queued, for example SDL_WINDOWEVENT_FOCUS_LOST; the real window keeps its
    // focus.
    void window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId();
        event.window.event = what;
        send(event);
    }

    void quit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        send(event);
    }

private:
    Uint32 windowId() { return _driver.host().window().id(); }
    void send(SDL_Event& event) {
        event.common.timestamp = SDL_GetTicks();
        // SDL copies the event into its queue, so the caller's local one may go out of scope
        // afterwards.
        if (SDL_PushEvent(&event) < 0) {
            throw Failure(std::string("SDL refused the event: ") + SDL_GetError());
        }
        _driver.settle();
    }

    Driver& _driver;
    // In window pixels, after the letterbox has mapped the stage to the window.
    int _x = 0;
    int _y = 0;
    bool _pressed = false;
};
}  // namespace playtest
