#pragma once
/// The display tree as the host's app: it owns the stage, keeps it the host's stage size at the window's density,
/// runs each frame (the animation clock, then every `enterFrame` on the stage), draws the stage into its
/// letterboxed place in the window, and hands the pointer, the wheel and the keys to the display objects.
/// A program builds its scene on `stage()` and runs it with `runOnDesktop`.

#include <functional>
#include <memory>

#include "engine/core/AnimationClock.h"
#include "engine/core/Signal.h"
#include "engine/host/Host.h"
#include "engine/host/HostApp.h"

namespace engine {

class Painter;
class Quad;
class Stage;
class TouchRouter;

class StageApp : public HostApp {
public:
    /// Binds itself to `host` as its app until it goes.
    explicit StageApp(Host& host);
    ~StageApp() override;
    StageApp(const StageApp&) = delete;
    StageApp& operator=(const StageApp&) = delete;

    Host& host() const { return _host; }
    Stage& stage() const { return *_stage; }
    TouchRouter& touches() const { return *_touches; }
    /// Cleared at a change of screen, so that nothing of one screen animates on the next.
    AnimationClock& animation() { return _animation; }
    /// The keys no keyboard listener stopped, for the display's own handlers. The game listens on the host's
    /// keyboard.
    Signal<KeyEvent&> keyTarget;
    /// Draw calls of the last frame drawn.
    int drawCalls() const;
    /// Frames drawn dry are batched and counted but never reach the GPU: for timing the batching alone.
    void setDryDrawing(bool dry);

    void frame(Ms elapsed) override;
    void render() override;
    void key(KeyEvent& event) override;
    void pointer(const PointerEvent& event) override;
    void pointerLeft() override;
    void wheel(const WheelEvent& event) override;
    void resize(const Letterbox& letterbox) override;

private:
    void fit(const Letterbox& letterbox);

    Host& _host;
    std::shared_ptr<Stage> _stage;
    std::unique_ptr<TouchRouter> _touches;
    std::unique_ptr<Painter> _painter;
    std::shared_ptr<Quad> _background;
    AnimationClock _animation;
    bool _dry = false;
};

/// Opens the desktop's window with `options`, hands the app to `boot` to build the first screen, and runs until the
/// player quits. A fault that leaves nothing to play ends the program through `fatal`. Returns the exit status.
int runOnDesktop(const Host::Options& options, const std::function<void(StageApp&)>& boot);

}  // namespace engine
