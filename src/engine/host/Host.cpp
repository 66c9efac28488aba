/*
 * Turns SDL's events into calls on the app and runs the loop's turn around them. Events go from
 * the queue through handle() to a handler for their kind, which converts positions to stage units
 * through the shared letterbox. Keys pass through the keyboard's listeners before the app. Focus
 * ties the parts together: losing it releases held input and changes the pacer's rate. Calls that
 * may throw run inside guarded(), so one failure does not end the turn.
 */
#include "engine/host/Host.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/SoundMaster.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {
constexpr Ms LONGEST_SLEEP = 1000ms;  // the loop wakes at least this often

// Called from the constructor's initialiser list, as the argument for the window: the hints, above
// all the driver, must be in place before SDL starts its video.
Window::Options prepareVideo(const Host::Options& options) {
    if (!options.videoDriver.empty()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    }
    // The mouse is the mouse and a finger a finger: SDL makes neither out of the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    return options.window;
}
}  // namespace

Host::Host(const Options& options)
    : _pacer(options.frameRate),
      _window(std::make_unique<Window>(prepareVideo(options))),
      _urls(std::make_shared<SystemUrlOpener>()),
      _stageWidth(options.stageWidth),
      _stageHeight(options.stageHeight),
      _focusedRate(options.frameRate),
      _blurredRate(options.blurredFrameRate) {
    setSystem(readSystemInfo(options.organisation, options.application));
    // Reads _app at each key rather than once, so an app set later gets the keys.
    _keyboard.setTarget([this](KeyEvent& event) { _app->key(event); });
    updateLetterbox();
}

Host::~Host() {
    // The target captures this host, so it is cleared before the members are torn down.
    _keyboard.setTarget({});
}

void Host::setSystem(SystemInfo system) {
    _system = std::move(system);
    // Reads from _system, since the argument has just been moved from.
    Paths::set({_system.applicationFolder, _system.storageFolder});
}

void Host::setFrameRate(double rate) {
    _focusedRate = rate;
    // The pacer changes only if this rate is the one in use. With a blurred rate of 1, setting 30
    // while unfocused is remembered and applied when the focus returns.
    if (_focused || _blurredRate <= 0) {
        _pacer.setRate(rate);
    }
}

void Host::setBlurredFrameRate(double rate) {
    _blurredRate = rate;
    if (!_focused && rate > 0) {
        _pacer.setRate(rate);
    }
}

void Host::setStageSize(int width, int height) {
    _stageWidth = width;
    _stageHeight = height;
    updateLetterbox();
}

void Host::updateLetterbox() {
    Letterbox box;
    // Each size is at least 1, so a window that reports 0 still gives a box with an extent.
    box.windowWidth = std::max(1, _window->width());
    box.windowHeight = std::max(1, _window->height());
    box.drawableWidth = std::max(1, _window->drawableWidth());
    box.drawableHeight = std::max(1, _window->drawableHeight());
    // A stage size of 0 follows the window, and so changes with every resize.
    box.stageWidth = _stageWidth > 0 ? _stageWidth : box.windowWidth;
    box.stageHeight = _stageHeight > 0 ? _stageHeight : box.windowHeight;
    _letterbox = box;
}

// The app gets a std::exception in every case: anything else thrown is wrapped in an Error first.
// `where` is a view, so its text must last through the call.
void Host::guarded(std::string_view where, const std::function<void()>& body) {
    auto report = [this, where](const std::exception& error) { _app->error(where, error); };
    try {
        body();
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        report(Error("an exception that is not a std::exception"));
    }
}

void Host::turn() {
    pumpEvents();
    // One reading serves both the timers and the pacer, taken after the events so that the time
    // spent on them counts.
    const Ms now = clock().now();
    // A timer that throws has already been taken off or moved on, so the update goes on with the others.
    bool timersDone = false;
    // Repeats the update with the same `now` until a pass ends without an exception, so one bad
    // timer does not hold back the others that are due.
    while (!timersDone) {
        timersDone = true;
        try {
            timers().update(now);
        } catch (...) {
            timersDone = false;
            // The bare throw raises the exception being handled again, so that guarded() can sort
            // and report it. It works only because the call is made inside the catch block.
            guarded("a timer", [] { throw; });
        }
    }
    guarded("a tween", [] { tweens().update(); });
    guarded("the sound", [] { soundMaster().update(); });
    if (_pacer.take(now)) {
        runFrame();
    }
    releaseRetired();
}

void Host::runFrame() {
    ++_frames;
    const Ms elapsed = _pacer.elapsed();
    // The tick and the drawing are guarded apart, so a tick that throws is still followed by a
    // drawn frame.
    guarded("a frame", [this, elapsed] { _app->frame(elapsed); });
    if (draws()) {
        render();
        _window->gl().swap();
    }
    guarded("the sound", [this, elapsed] { framed(elapsed); });
}

void Host::render() {
    guarded("drawing", [this] { _app->render(); });
}

Ms Host::idleTime() const {
    const Ms now = clock().now();
    // The nearest of three times wins: with a frame due in 12 ms and a timer in 5, the answer is 5
    // ms. A timer already overdue gives 0, never a negative time.
    Ms idle = std::min(_pacer.untilNext(now), LONGEST_SLEEP);
    if (auto due = timers().nextDue()) {
        idle = std::min(idle, std::max(Ms(0), *due - now));
    }
    return idle;
}

void Host::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Each event has its own guard, so a handler that throws loses that event and not the rest
        // of the queue.
        guarded("an event", [this, &event] { handle(event); });
        releaseRetired();
    }
}

void Host::handle(const SDL_Event& event) {
    // The pads see every event first, and one they claim goes no further.
    if (_pads.handle(event)) {
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            if (_app->quit()) {
                _quitting = true;
            }
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            handleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event);
            break;
        default:
            break;
    }
}

void Host::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setFocus(true);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            _app->pointerLeft();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            updateLetterbox();
            _app->resize(_letterbox);
            break;
        // Goes back into the queue as a quit, so the app's quit() has its say here too.
        case SDL_WINDOWEVENT_CLOSE: {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            break;
        }
        default:
            break;
    }
}

void Host::setFocus(bool focused) {
    // A repeated report of the same state must not release input or restart the pacer's interval
    // again.
    if (focused == _focused) {
        return;
    }
    _focused = focused;
    if (!focused) {
        // The keys and buttons let go outside the window would otherwise stay down.
        _keyboard.releaseAll();
        releaseTouches();
    }
    // With rates of 60 and 1, losing the focus gives 1 and regaining it 60; with a blurred rate of
    // 0 it stays at 60 throughout. The app is told last, when input and rate are settled.
    const double rate = focused || _blurredRate <= 0 ? _focusedRate : _blurredRate;
    _pacer.setRate(rate);
    _app->focus(focused);
}

void Host::handleKey(const SDL_Event& event) {
    const auto id = keyIdOf(event.key.keysym.sym, event.key.keysym.scancode);
    if (!id) {
        return;
    }
    KeyEvent key;
    key.type = event.type == SDL_KEYDOWN ? KeyEvent::Type::Down : KeyEvent::Type::Up;
    key.code = id->code;
    key.location = id->location;
    key.repeat = event.key.repeat != 0;
    key.shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    key.control = (event.key.keysym.mod & KMOD_CTRL) != 0;
    key.alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    _keyboard.deliver(key);
}

void Host::handleMouse(const SDL_Event& event) {
    HostApp& app = *_app;
    if (event.type == SDL_MOUSEWHEEL) {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        // SDL negates the values when the system's scrolling is flipped; negating them again gives
        // the delta one meaning on every setup.
        const double delta =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        // The wheel is placed where the mouse was last seen by a motion or button event.
        app.wheel({delta, _mouseX, _mouseY});
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return;
        }
        _mouseX = _letterbox.stageX(event.motion.x);
        _mouseY = _letterbox.stageY(event.motion.y);
        app.pointer({MOUSE_TOUCH_ID, _mouseDown ? TouchPhase::Moved : TouchPhase::Hover, _mouseX, _mouseY});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    _mouseX = _letterbox.stageX(event.button.x);
    _mouseY = _letterbox.stageY(event.button.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A button event that changes nothing is dropped. After a focus loss has ended the press, for
    // example, the real release arrives late and must not end it twice.
    if (down == _mouseDown) {
        return;
    }
    _mouseDown = down;
    app.pointer({MOUSE_TOUCH_ID, down ? TouchPhase::Began : TouchPhase::Ended, _mouseX, _mouseY});
}

void Host::handleFinger(const SDL_Event& event) {
    const std::int64_t finger = event.tfinger.fingerId;
    auto known =
        std::find_if(_fingers.begin(), _fingers.end(), [finger](const Finger& f) { return f.sdlId == finger; });
    // SDL gives finger positions as fractions of the window, while the letterbox takes window
    // units: 0.5 across a window 1280 wide becomes 640 before the conversion to the stage.
    const double x = _letterbox.stageX(event.tfinger.x * _letterbox.windowWidth);
    const double y = _letterbox.stageY(event.tfinger.y * _letterbox.windowHeight);
    if (event.type == SDL_FINGERDOWN) {
        // A new finger gets the next small id, counting up from 1 and not reused. A second down
        // for a finger already listed keeps its id.
        if (known == _fingers.end()) {
            _fingers.push_back({finger, _nextFingerId++, x, y});
            known = _fingers.end() - 1;
        }
        _app->pointer({known->id, TouchPhase::Began, x, y});
        return;
    }
    // A finger that is not listed was let go by releaseTouches() or never seen going down, so its
    // moves and its release are ignored until it touches again.
    if (known == _fingers.end()) {
        return;
    }
    // The id is copied out because the erase below invalidates `known`.
    const int id = known->id;
    known->x = x;
    known->y = y;
    if (event.type == SDL_FINGERUP) {
        _fingers.erase(known);
    }
    _app->pointer({id, event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, x, y});
}

void Host::releaseTouches() {
    if (_mouseDown) {
        _mouseDown = false;
        _app->pointer({MOUSE_TOUCH_ID, TouchPhase::Ended, _mouseX, _mouseY, true});
    }
    // The list is emptied before the app hears of it, so a call that leads back here finds nothing
    // to release twice. Each finger ends at its last known position.
    const auto fingers = std::exchange(_fingers, {});
    for (const Finger& finger : fingers) {
        _app->pointer({finger.id, TouchPhase::Ended, finger.x, finger.y, true});
    }
}

}  // namespace engine
