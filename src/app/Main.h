#pragma once
/// The game's entry object, made once at launch on the host. It reads the device, has the shared action binder made
/// and starts the boot, which runs the start-up. For the whole run it pauses the game when the window loses the
/// focus (nothing moves, the frame rate drops to one a second) and resumes it when the focus comes back, and it
/// holds the handles that the rest of the game reads: the classic stage and, once the display runs, its root.

#include <memory>

#include "app/BuildSettings.h"
#include "app/PauseOverlay.h"
#include "app/Pieces.h"
#include "engine/core/Object.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/host/Host.h"

namespace app {

class GameApp;

class Main final : public engine::Object {
public:
    struct Options {
        engine::Host* host = nullptr;
        GameApp* app = nullptr;
        BuildSettings settings;
        Pieces pieces;
        /// Running under a debugger on the desktop: the game keeps running without the focus.
        bool debuggingRuntime = false;
        /// Ends a run that has nothing left to play; the message names what is missing.
        std::function<void(const std::string& message)> fail;
    };

    static constexpr const char* APP_ID = "com.marlowen.riffwarden";

    explicit Main(Options options) : _options(std::move(options)) {}
    void init() override;
    void destroy() override;

    /// The classic stage: the window's surface with its size and keys.
    static engine::Stage* stage() { return _stage; }
    /// Set once the display runs: the screens go in its root.
    static engine::DisplayObjectContainer* gpuRoot() { return _gpuRoot; }
    static engine::Stage* gpuStage() { return _gpuStage; }
    static Main* instance() { return _instance; }

    /// The window lost the focus: the display stops, the rate drops, and the screen hears of it (a running match
    /// opens its pause dialog).
    void onDeactivate();
    /// The store's overlay opened: the same stop, but the screen is left as it is.
    void onOverlayOpened();
    /// The focus came back, or the overlay closed.
    void onActivate();
    /// The GPU context was made: the first time at the start, again after the platform took it away.
    void contextCreated();

    PauseOverlay& pauseOverlay() const { return *_pauseOverlay; }
    /// Whether the game is paused for a lost focus.
    bool paused() const { return _paused; }
    const BuildSettings& settings() const { return _options.settings; }

private:
    void deactivate(bool tellTheScreen);
    void start();
    void onBooted();
    void showPauseOverlay();
    void hidePauseOverlay();
    void onError(std::string_view where, const std::exception& error);
    void publishDevice();
    /// A loose picture of the application folder as a texture; none without it.
    std::shared_ptr<engine::Texture> picture(const char* file) const;

    Options _options;
    std::shared_ptr<PauseOverlay> _pauseOverlay;
    bool _watchingContext = false;
    bool _paused = false;
    int _contexts = 0;

    static inline engine::Stage* _stage = nullptr;
    static inline engine::DisplayObjectContainer* _gpuRoot = nullptr;
    static inline engine::Stage* _gpuStage = nullptr;
    static inline Main* _instance = nullptr;
};

}  // namespace app
