/*
 * Keeps weakly held entries and steps them in the order they were added. Removal only sets a flag,
 * because it may come from inside `advanceTime` while the loop in `advance` is walking the list;
 * flagged and expired entries are erased at the end of that pass.
 */
#include "engine/core/AnimationClock.h"

#include <algorithm>

namespace engine {

AnimationClock::AnimationClock() : _tweens([this] { return _time; }) {}

void AnimationClock::add(const std::shared_ptr<Animatable>& animatable) {
    if (animatable && !contains(animatable.get())) {
        _entries.push_back({animatable.get(), animatable});
    }
}

void AnimationClock::remove(const Animatable* animatable) {
    for (auto& entry : _entries) {
        if (entry.raw == animatable) {
            entry.removed = true;
        }
    }
}

bool AnimationClock::contains(const Animatable* animatable) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return !entry.removed && entry.raw == animatable; });
}

void AnimationClock::clear() {
    for (auto& entry : _entries) {
        entry.removed = true;
    }
    _tweens.clear();
}

void AnimationClock::advance(Ms elapsed) {
    _time += elapsed;
    _tweens.update();
    // A nested call still moves the time and the tweens, but leaves the animatables to the pass
    // under way.
    if (_advancing) {
        return;
    }
    _advancing = true;
    const double secondsPassed = seconds(elapsed);
    // Those added while advancing start on the next frame.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].removed) {
            continue;
        }
        // The strong pointer keeps the object alive through its own step, even if that step drops
        // the last other owner.
        auto pinned = _entries[i].weak.lock();
        if (!pinned) {
            _entries[i].removed = true;
            continue;
        }
        pinned->advanceTime(secondsPassed);
    }
    _advancing = false;
    std::erase_if(_entries, [](const Entry& entry) { return entry.removed || entry.weak.expired(); });
}

}  // namespace engine
