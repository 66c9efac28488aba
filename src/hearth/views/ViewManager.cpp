/*
 * Swaps the screen shown on the stage and routes back and next to it. Key listeners and the action
 * binder both end in `goBack` and `goNext`, which share one gate that refuses commands during
 * loading or too soon after the last accepted one. `leaveCurrent` detaches the old screen; `enter`
 * sizes the new one, starts its transition and adds it. All of this works on one process-wide
 * state whose stage and root are set by `init`, so `init` must come first.
 */
#include "hearth/views/ViewManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "hearth/device/WindowSize.h"
#include "hearth/input/GamepadControls.h"

namespace hearth {
namespace {

using namespace std::chrono_literals;

constexpr engine::Ms COMMAND_GUARD = 350ms;  // a second back or next within this is taken as the same press
constexpr int ESCAPE = 27;
constexpr int BACKSPACE = 8;
constexpr int ANDROID_BACK = 0x1000016;
constexpr int KEY_PRIORITY = 1;       // ahead of every other key listener
constexpr double SMALL_HEIGHT = 0.6;  // of the screen's height
constexpr double MEDIUM_HEIGHT = 0.75;
constexpr double LARGE_HEIGHT = 0.95;
constexpr double WINDOW_ASPECT = 1.7;  // width over height

struct State {
    bool initialized = false;
    // These three pointers are borrowed, not owned: what they point to must outlive its use here,
    // up to the next `init`.
    engine::Stage* stage = nullptr;
    engine::DisplayObjectContainer* root = nullptr;
    engine::AnimationClock* animations = nullptr;
    // Owns the key and binder listeners; a new init replaces it, which ends them.
    std::shared_ptr<engine::Object> listener;
    std::shared_ptr<SizableGpuView> current;
    engine::Ms lastCommand{0};
    // Left empty, it counts as not loading. Like `window`, it is kept when `init` runs again.
    std::function<bool()> loading;
    ViewManager::Window window;
};

State& state() {
    static State instance;
    return instance;
}

void onDesktopKey(engine::KeyEvent& event) {
    if (event.isDown() && event.code == ESCAPE) {
        // Escape belongs to the screen alone: no binding hears it, and the platform does not leave full screen.
        event.cancel();
        event.stop();
        ViewManager::goBack(&event);
    }
}

void onAndroidKey(engine::KeyEvent& event) {
    if (event.isDown() && (event.code == ANDROID_BACK || event.code == BACKSPACE)) {
        // The key is not cancelled here: `goBack` does that only when the screen handled it, so
        // otherwise the platform's own action can follow.
        ViewManager::goBack(&event);
    }
}

}  // namespace

void ViewManager::init(const Options& options) {
    if (options.stage == nullptr) {
        throw engine::Error("[ViewManager] init needs the stage");
    }
    State& s = state();
    s.stage = options.stage;
    s.root = options.root != nullptr ? options.root : &options.stage->mainRoot();
    s.animations = options.animations;
    s.lastCommand = engine::Ms{0};
    // Only lets go of the reference; the earlier screen is not taken off its parent here.
    s.current.reset();
    s.listener = engine::make<engine::Object>();
    s.initialized = true;

    const engine::Object* owner = s.listener.get();
    if (options.keyboard != nullptr) {
        // Android wins when both flags are set; with neither, no key listener is added.
        if (options.android) {
            options.keyboard->add(owner, onAndroidKey);
        } else if (options.desktop) {
            options.keyboard->add(owner, onDesktopKey, KEY_PRIORITY, true);
        }
    }
    if (options.binder != nullptr) {
        ActionBinder& binder = *options.binder;
        binder.addKeyboardActionBinding(BACK, ESCAPE);
        // The pad button for back depends on the platform, while both next buttons below are bound
        // everywhere.
        binder.addGamepadActionBinding(BACK, options.desktop ? GamepadControls::ACTION_RIGHT : GamepadControls::BACK);
        binder.addGamepadActionBinding(NEXT, GamepadControls::START);
        binder.addGamepadActionBinding(NEXT, GamepadControls::OPTIONS);
        binder.onActionActivated.add(owner, [](const std::string& action, const ActionEvent& event, unsigned) {
            onBinderAction(action, event);
        });
    }
}

void ViewManager::setLoadingCheck(std::function<bool()> loading) {
    state().loading = std::move(loading);
}

void ViewManager::setWindow(Window window) {
    state().window = std::move(window);
}

const std::shared_ptr<SizableGpuView>& ViewManager::currentView() {
    return state().current;
}

bool ViewManager::initialized() {
    return state().initialized;
}

void ViewManager::leaveCurrent() {
    State& s = state();
    // Moving empties `current` first, so code that runs while the old screen is removed or
    // destroyed finds no current view.
    std::shared_ptr<SizableGpuView> old = std::move(s.current);
    if (old) {
        old->removeFromParent();
        // Without the flag the screen is only detached, and whoever still holds it can show it
        // again.
        if (old->destroyMe) {
            old->destroy();
        }
        // It may be leaving from inside one of its own handlers.
        engine::retire(old);
    }
    // Has to happen before `enter`, whose `transitionIn` may start animations that this would
    // drop. It runs even when there was no old screen.
    if (s.animations != nullptr) {
        s.animations->clear();
    }
}

// `view` must not be null, and a previous screen is not removed here: `leaveCurrent` does that.
void ViewManager::enter(std::shared_ptr<SizableGpuView> view) {
    State& s = state();
    // Sized first, so `transitionIn` starts from a finished layout. During both calls the view is
    // not yet on the root and `currentView` does not return it.
    view->setSize(static_cast<int>(engine::toInt(s.stage->stageWidth())),
                  static_cast<int>(engine::toInt(s.stage->stageHeight())));
    view->transitionIn();
    // Index 0 puts the screen beneath everything else on the root.
    s.root->addChildAt(view, 0);
    s.current = std::move(view);
}

bool ViewManager::accept() {
    State& s = state();
    // A command refused here leaves `lastCommand` alone, so the first one after loading is not
    // held back by it.
    if (s.loading && s.loading()) {
        return false;
    }
    const engine::Ms now = engine::clock().now();
    // After a command accepted at 1000 ms, one at 1349 is refused and one at 1350 passes. Back and
    // next share the time, so a next right after a back is refused too.
    if (now - s.lastCommand < COMMAND_GUARD) {
        return false;
    }
    // Only accepted commands restart the guard, whether or not a screen then handles them.
    s.lastCommand = now;
    return true;
}

void ViewManager::goBack(engine::KeyEvent* event) {
    if (!accept()) {
        return;
    }
    // Pinned: the screen may replace itself from inside its own back handler.
    std::shared_ptr<SizableGpuView> view = state().current;
    const bool handled = view && view->goBack();
    if (handled && event != nullptr) {
        event->cancel();
    }
}

void ViewManager::goNext() {
    if (!accept()) {
        return;
    }
    // Copied for the same reason as in `goBack`: the screen must survive replacing itself.
    std::shared_ptr<SizableGpuView> view = state().current;
    if (view) {
        view->goNext();
    }
}

void ViewManager::onBinderAction(const std::string& action, const ActionEvent& event) {
    const auto& view = state().current;
    // Stops only what comes through the binder. The desktop and Android key handlers call `goBack`
    // directly and so still reach a match screen.
    if (view && view->isMatchScreen()) {
        return;
    }
    if (action == NEXT) {
        goNext();
    } else if (action == BACK) {
        goBack(event.key);
    }
}

void ViewManager::sizeDesktopWindow(const std::string& size) {
    const Window& window = state().window;
    // Stays 0 for a name that is none of the three sizes, which then means full screen.
    double share = 0;
    if (size == WindowSize::SMALL) {
        share = SMALL_HEIGHT;
    } else if (size == WindowSize::MEDIUM) {
        share = MEDIUM_HEIGHT;
    } else if (size == WindowSize::LARGE) {
        share = LARGE_HEIGHT;
    }
    if (share == 0) {
        if (window.setFullscreen) {
            window.setFullscreen(true);
        }
    } else {
        // Full screen is left before the new size is set. Each hook is tested before use, so a
        // window with none installed is left alone.
        if (window.setFullscreen) {
            window.setFullscreen(false);
        }
        if (window.setSize && window.screenHeight) {
            // On a screen 1000 high, MEDIUM gives a height of 750 and, from that whole number, a
            // width of 1275.
            const auto height = engine::toInt(window.screenHeight() * share);
            window.setSize(static_cast<int>(engine::toInt(static_cast<double>(height) * WINDOW_ASPECT)),
                           static_cast<int>(height));
        }
    }
    // Runs after both branches, so the stage is fitted in full screen as well.
    if (window.fitStage) {
        try {
            window.fitStage();
        } catch (const std::exception&) {
            // The display may not be up yet when the boot sizes the window.
        }
    }
}

}  // namespace hearth
