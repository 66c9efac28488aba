#pragma once
/// The part of a host that both kinds share: the window, the input devices and one turn of the loop. A turn
/// answers the waiting events, fires the wall timers, steps the tweens and the sound, runs a frame when one is due,
/// and lets go of what was retired. An exception at any event, timer or frame is reported to the app and the turn goes
/// on.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/host/FramePacer.h"
#include "engine/host/HostApp.h"
#include "engine/host/Keyboard.h"
#include "engine/host/Pads.h"
#include "engine/host/Pointer.h"
#include "engine/host/SystemInfo.h"
#include "engine/host/Window.h"

union SDL_Event;

namespace engine {

class Host {
public:
    struct Options {
        Window::Options window;
        /// The stage's size in stage units; 0 takes the window's.
        int stageWidth = 0;
        int stageHeight = 0;
        double frameRate = 60;
        /// The rate while the window has no focus; 0 keeps the focused rate.
        double blurredFrameRate = 1;
        std::string organisation = "";
        std::string application = "";
        /// SDL's video driver; empty for the system's choice, "offscreen" for none.
        std::string videoDriver = "";
    };

    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The app the host drives, which must outlive the host's use of it; null for one that does nothing.
    void setApp(HostApp* app) { _app = app != nullptr ? app : &_idle; }
    HostApp& app() const { return *_app; }

    Window& window() { return *_window; }
    Keyboard& keyboard() { return _keyboard; }
    Pads& pads() { return _pads; }
    const SystemInfo& system() const { return _system; }
    /// Also sets the folders that the file layer reads and writes.
    void setSystem(SystemInfo system);
    UrlOpener& urls() { return *_urls; }
    void setUrlOpener(std::shared_ptr<UrlOpener> urls) { _urls = std::move(urls); }

    /// The rate while focused, and the one while not.
    void setFrameRate(double rate);
    void setBlurredFrameRate(double rate);
    double frameRate() const { return _pacer.rate(); }
    bool focused() const { return _focused; }
    std::uint64_t frames() const { return _frames; }

    void setStageSize(int width, int height);
    const Letterbox& letterbox() const { return _letterbox; }

    /// Ends the loop after the current turn.
    void requestQuit() { _quitting = true; }
    bool quitting() const { return _quitting; }

    /// Handles every event waiting in SDL's queue.
    void pumpEvents();
    /// Draws the frame now, as it stands.
    void render();

protected:
    explicit Host(const Options& options);

    /// One turn at the clock's time: events, timers, tweens, a frame if due, then retired memory.
    void turn();
    /// The time the loop may sleep before the next frame or timer.
    Ms idleTime() const;
    /// Whether a frame that ran also draws and shows itself.
    virtual bool draws() const { return true; }
    /// After each frame, with the time it covered.
    virtual void framed(Ms elapsed) { (void)elapsed; }

    FramePacer _pacer;

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void setFocus(bool focused);
    void releaseTouches();
    void updateLetterbox();
    void runFrame();
    /// Runs `body`; reports an exception from it to the app.
    void guarded(std::string_view where, const std::function<void()>& body);

    HostApp _idle;
    HostApp* _app = &_idle;
    std::unique_ptr<Window> _window;
    Keyboard _keyboard;
    Pads _pads;
    SystemInfo _system;
    std::shared_ptr<UrlOpener> _urls;
    Letterbox _letterbox;
    int _stageWidth = 0;
    int _stageHeight = 0;
    double _focusedRate = 60;
    double _blurredRate = 1;
    bool _focused = true;
    bool _quitting = false;
    bool _mouseDown = false;
    double _mouseX = 0;
    double _mouseY = 0;
    struct Finger {
        std::int64_t sdlId;
        int id;
        double x, y;
    };
    std::vector<Finger> _fingers;
    int _nextFingerId = 1;
    std::uint64_t _frames = 0;
};

}  // namespace engine
