/*
 * Puts a running flag and optional handlers in front of StageApp. Focus and resize reach the base
 * first, then the handler.
 */
#include "app/GameApp.h"

namespace app {

void GameApp::frame(engine::Ms elapsed) {
    _loader.update();
    if (_running) {
        StageApp::frame(elapsed);
    }
}

void GameApp::render() {
    if (_running) {
        StageApp::render();
    }
}

void GameApp::focus(bool focused) {
    StageApp::focus(focused);
    if (onFocus) {
        onFocus(focused);
    }
}

void GameApp::resize(const engine::Letterbox& letterbox) {
    StageApp::resize(letterbox);
    if (onResize) {
        onResize();
    }
}

void GameApp::error(std::string_view where, const std::exception& error) {
    // A handler replaces the base's treatment; once Main::destroy clears it, errors go to StageApp
    // again.
    if (onError) {
        onError(where, error);
    } else {
        StageApp::error(where, error);
    }
}

}  // namespace app
