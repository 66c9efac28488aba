#pragma once
/// The screen manager: exactly one current screen, replaced on request, and the front end's two navigation
/// commands, back and next, routed to it from the keyboard, the Android Back key and the pads. After start-up the
/// scene loader calls `show` behind the loading curtain. It also sizes the desktop window.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AnimationClock.h"
#include "engine/core/Error.h"
#include "engine/display/Stage.h"
#include "engine/host/Keyboard.h"
#include "hearth/input/ActionBinder.h"
#include "hearth/views/SizableGpuView.h"

namespace hearth {

class ViewManager {
public:
    ViewManager() = delete;

    static constexpr const char* BACK = "back";
    static constexpr const char* NEXT = "next";

    struct Options {
        /// The screens are sized to this stage.
        engine::Stage* stage = nullptr;
        /// Where screens go; the stage's main root when null.
        engine::DisplayObjectContainer* root = nullptr;
        engine::Keyboard* keyboard = nullptr;
        /// The shared binder, when the game has one: back and next get their bindings on it.
        ActionBinder* binder = nullptr;
        /// The display's animation clock, cleared at every screen change.
        engine::AnimationClock* animations = nullptr;
        bool desktop = false;
        bool android = false;
    };

    /// What `sizeDesktopWindow` drives: the host's window and stage.
    struct Window {
        std::function<void(bool)> setFullscreen;
        std::function<void(int width, int height)> setSize;
        /// The screen's height in pixels.
        std::function<int()> screenHeight;
        /// Fits the display to the stage after the window changed; an error from it is ignored.
        std::function<void()> fitStage;
    };

    /// Once, before the first `show`. A second call starts over: the old listeners end.
    static void init(const Options& options);
    /// Whether a scene is loading now; back and next wait while it is.
    static void setLoadingCheck(std::function<bool()> loading);
    static void setWindow(Window window);

    /// Replaces the current screen by a new one made from the arguments, sized to the stage, put at the bottom of
    /// the root, below the curtain and any overlay. Throws engine::Error before `init`.
    template <class View, class... Args>
    static std::shared_ptr<View> show(Args&&... args) {
        if (!initialized()) {
            throw engine::Error("[ViewManager] I have not been initialized!");
        }
        // The old screen goes first, so that two screens never exist side by side.
        leaveCurrent();
        auto view = engine::make<View>(std::forward<Args>(args)...);
        enter(view);
        return view;
    }

    /// The screen shown; null before the first `show`.
    static const std::shared_ptr<SizableGpuView>& currentView();

    /// `event` is the key that asked for it, if any; it is cancelled when the screen handles the back.
    static void goBack(engine::KeyEvent* event = nullptr);
    static void goNext();

    /// "fullscreen", "small", "medium" or "large"; any other value counts as "fullscreen".
    static void sizeDesktopWindow(const std::string& size);

private:
    static bool initialized();
    static void leaveCurrent();
    static void enter(std::shared_ptr<SizableGpuView> view);
    /// The loading and 350 ms guards; stamps the time when they let the command through.
    static bool accept();
    static void onBinderAction(const std::string& action, const ActionEvent& event);
};

}  // namespace hearth
