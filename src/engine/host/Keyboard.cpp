/*
 * Passes each key event along an ordered list of listeners and then, unless one stopped it, to a
 * single target. It also records which keys are down, which isDown() reads and releaseAll() uses
 * to send the missing releases. Listeners may add or remove others during a dispatch, because a
 * dispatch walks its own copy of the list.
 */
#include "engine/host/Keyboard.h"

#include <algorithm>

namespace engine {

KeyListenerId Keyboard::add(const Object* owner, Listener listener, int priority, bool capture) {
    auto entry = std::make_shared<Entry>(Entry{_nextId++, WeakOwner(owner), std::move(listener), priority, capture});
    // Capturing listeners come first, then higher priority, then the older id: a capturing one at
    // priority 0 runs before a plain one at 10.
    auto before = [](const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) {
        if (a->capture != b->capture) {
            return a->capture;
        }
        if (a->priority != b->priority) {
            return a->priority > b->priority;
        }
        return a->id < b->id;
    };
    // A copy keeps a running dispatch on the list it began with.
    auto entries = _entries;
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, before), entry);
    _entries = std::move(entries);
    return entry->id;
}

void Keyboard::remove(KeyListenerId id) {
    for (auto& entry : _entries) {
        if (entry->id == id) {
            // Erasing alone would not reach the copy that a running dispatch holds; the entries
            // are shared, so the flag does.
            entry->removed = true;
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
}

void Keyboard::removeOwner(const Object* owner) {
    for (auto& entry : _entries) {
        if (entry->owner.raw() == owner) {
            entry->removed = true;
        }
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
}

void Keyboard::clear() {
    for (auto& entry : _entries) {
        entry->removed = true;
    }
    _entries.clear();
}

std::size_t Keyboard::size() const {
    // Entries whose owner is gone can stay in the list until a later dispatch clears them, so they
    // are not counted.
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return !entry->owner.gone(); }));
}

void Keyboard::deliver(KeyEvent& event) {
    // Recorded before any listener runs, so isDown() already agrees with the event, even one that
    // gets stopped. A repeated down adds no second entry.
    auto held = std::find(_held.begin(), _held.end(), event.id());
    if (event.isDown() && held == _held.end()) {
        _held.push_back(event.id());
    } else if (!event.isDown() && held != _held.end()) {
        _held.erase(held);
    }

    const auto snapshot = _entries;
    for (const auto& entry : snapshot) {
        if (event.stopped()) {
            return;
        }
        if (entry->removed) {
            continue;
        }
        // The pin is held until the listener returns; an entry whose owner cannot be pinned is
        // skipped.
        auto pinned = entry->owner.pin();
        if (!pinned) {
            continue;
        }
        entry->listener(event);
    }
    std::erase_if(_entries, [](const auto& entry) { return entry->owner.gone(); });
    if (!event.stopped() && _target) {
        _target(event);
    }
}

void Keyboard::releaseAll() {
    // A copy, because deliver() erases each key from _held as its release goes out.
    const auto held = _held;
    for (const KeyId& key : held) {
        KeyEvent up;
        up.type = KeyEvent::Type::Up;
        up.code = key.code;
        up.location = key.location;
        deliver(up);
    }
}

bool Keyboard::isDown(KeyId key) const {
    return std::find(_held.begin(), _held.end(), key) != _held.end();
}

}  // namespace engine
