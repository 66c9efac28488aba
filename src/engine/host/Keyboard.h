#pragma once
/// The keyboard as the game hears it: key-down and key-up events in the numbering that saves store, offered to
/// listeners before the display's own handlers. A listener may stop an event (no later listener hears it) and
/// cancel its default action (the event remembers). Keys held when the window loses focus are released.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/host/KeyCodes.h"

namespace engine {

struct KeyEvent {
    enum class Type { Down, Up };

    Type type = Type::Down;
    int code = 0;
    KeyLocation location = KeyLocation::Standard;
    /// A key-down sent again while the key is held.
    bool repeat = false;
    bool shift = false;
    bool control = false;
    bool alt = false;

    KeyId id() const { return {code, location}; }
    bool isDown() const { return type == Type::Down; }
    /// No later listener, and not the display, hears this event.
    void stop() { _stopped = true; }
    bool stopped() const { return _stopped; }
    /// Asks the platform not to do what it would do with this key.
    void cancel() { _cancelled = true; }
    bool cancelled() const { return _cancelled; }

private:
    bool _stopped = false;
    bool _cancelled = false;
};

using KeyListenerId = std::uint64_t;

class Keyboard {
public:
    using Listener = std::function<void(KeyEvent&)>;

    /// Capture listeners hear an event before the others; within each group a higher priority comes first, and
    /// ties go in the order added. A listener added or removed during a dispatch takes effect from the next.
    KeyListenerId add(const Object* owner, Listener listener, int priority = 0, bool capture = false);
    void remove(KeyListenerId id);
    void removeOwner(const Object* owner);
    void clear();
    std::size_t size() const;

    /// The display's own handler, which hears what no listener stopped.
    void setTarget(Listener target) { _target = std::move(target); }

    /// Tracks what is held, then offers the event to the listeners and the target.
    void deliver(KeyEvent& event);
    /// Delivers a key-up for every key held, as when the window loses focus.
    void releaseAll();
    bool isDown(KeyId key) const;
    const std::vector<KeyId>& held() const { return _held; }

private:
    struct Entry {
        KeyListenerId id;
        WeakOwner owner;
        Listener listener;
        int priority;
        bool capture;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> _entries;  // sorted by dispatch order
    Listener _target;
    std::vector<KeyId> _held;
    KeyListenerId _nextId = 1;
};

}  // namespace engine
