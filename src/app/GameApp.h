#pragma once
/// The display as the game runs it: the stage's app, which the entry can stop and start again (when the game
/// loses the focus nothing moves and nothing is drawn), which counts the stage's resizes for the boot, and which
/// hands the focus and every uncaught error to the entry. It also owns the loader that decodes the game's files in
/// the background and delivers them every frame, paused or not.

#include <functional>
#include <string_view>

#include "engine/host/StageApp.h"
#include "engine/io/Loader.h"

namespace app {

class GameApp final : public engine::StageApp {
public:
    using StageApp::StageApp;

    /// Stopping suspends the frames and the drawing; wall timers and tweens go on.
    void setRunning(bool running) { _running = running; }
    bool running() const { return _running; }
    engine::Loader& loader() { return _loader; }

    std::function<void(bool focused)> onFocus;
    std::function<void()> onResize;
    std::function<void(std::string_view where, const std::exception& error)> onError;

    void frame(engine::Ms elapsed) override;
    void render() override;
    void focus(bool focused) override;
    void resize(const engine::Letterbox& letterbox) override;
    void error(std::string_view where, const std::exception& error) override;

private:
    bool _running = true;
    engine::Loader _loader;
};

}  // namespace app
