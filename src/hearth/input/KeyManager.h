#pragma once
/// Which keys are held, by key code, with at most one callback per key for its key-down and one for its key-up.
/// It hears the keyboard directly, beside the action binder; the developer debug keys use it.

#include <functional>
#include <memory>

#include "engine/host/Keyboard.h"

namespace hearth {

class KeyManager {
public:
    KeyManager() = delete;
    using Callback = std::function<void(int keyCode)>;

    /// Starts hearing `keyboard`; calling it again hears each event still only once.
    static void init(engine::Keyboard& keyboard);
    /// Sets the key-down callback of that key (`onMouseDown` true) or its key-up one, in place of any earlier. It
    /// belongs to `owner` and ends with it.
    static void addCallback(const engine::Object* owner, Callback callback, int keyCode, bool onMouseDown = true);
    /// True from a key's key-down until its key-up.
    static bool isKeyDown(int keyCode);
};

}  // namespace hearth
