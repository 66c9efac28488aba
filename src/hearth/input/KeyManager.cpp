#include "hearth/input/KeyManager.h"

#include <map>

#include "engine/core/Callback.h"

namespace hearth {

namespace {
struct Entry {
    engine::WeakOwner owner;
    KeyManager::Callback callback;
};

struct State {
    engine::Keyboard* keyboard = nullptr;
    std::shared_ptr<engine::Object> listener;
    std::map<int, bool> held;
    std::map<int, Entry> down;
    std::map<int, Entry> up;
};

State& state() {
    static State instance;
    return instance;
}

void call(const std::map<int, Entry>& callbacks, int keyCode) {
    auto found = callbacks.find(keyCode);
    if (found == callbacks.end()) {
        return;
    }
    // A copy: the callback may replace itself.
    const Entry entry = found->second;
    if (auto pinned = entry.owner.pin()) {
        entry.callback(keyCode);
    }
}

void hear(engine::KeyEvent& event) {
    state().held[event.code] = event.isDown();
    call(event.isDown() ? state().down : state().up, event.code);
}
}  // namespace

void KeyManager::init(engine::Keyboard& keyboard) {
    State& table = state();
    // A new owner ends the listener on any keyboard heard before, which may be gone. The listener is made anew even
    // for the same address: a keyboard made where a gone one lived has never heard of it.
    table.listener = engine::make<engine::Object>();
    table.keyboard = &keyboard;
    keyboard.add(table.listener.get(), hear, 0, true);
}

void KeyManager::addCallback(const engine::Object* owner, Callback callback, int keyCode, bool onMouseDown) {
    (onMouseDown ? state().down : state().up)[keyCode] = {engine::WeakOwner(owner), std::move(callback)};
}

bool KeyManager::isKeyDown(int keyCode) {
    auto found = state().held.find(keyCode);
    return found != state().held.end() && found->second;
}

}  // namespace hearth
