/*
 * Keeps one program-wide list of calls and a whole-millisecond clock that only `update` moves
 * forward. Calls are marked as removed and swept out after the run, because a running call may
 * itself schedule, remove or clear others.
 */
#include "hearth/Delay.h"

#include <algorithm>

namespace hearth {

namespace {

struct DelayedCall {
    std::uint64_t serial = 0;
    engine::CallbackId id;
    // True only for calls made with `addOnce`. Just these can be moved by a later `addOnce`, while
    // `removeId` takes both kinds.
    bool keyed = false;
    std::shared_ptr<engine::Object> owner;
    std::function<void()> call;
    std::int64_t due = 0;
    bool removed = false;
};

struct Schedule {
    std::int64_t time = 0;
    std::vector<DelayedCall> calls;
    std::uint64_t nextSerial = 1;
    // Bumped by every clearing, so an update in progress knows its calls are gone.
    std::uint64_t generation = 0;
};

Schedule& table() {
    static Schedule instance;
    return instance;
}

// Cuts fractions and lifts negative delays to 0, so a call is never due before the present clock.
std::int64_t wholeMs(double ms) {
    return std::max<std::int64_t>(0, engine::toInt(ms));
}

}  // namespace

void Delay::init() {
    Schedule& s = table();
    s.time = 0;
    // Released between turns: a call may be clearing the schedule from inside itself.
    for (auto& entry : s.calls) {
        engine::retire(std::move(entry.owner));
    }
    s.calls.clear();
    ++s.generation;
}

void Delay::call(const engine::Object* owner, std::function<void()> function, double delayMs) {
    schedule({}, owner->self(), std::move(function), delayMs, false);
}

void Delay::schedule(engine::CallbackId id, std::shared_ptr<engine::Object> owner, std::function<void()> call,
                     double delayMs, bool addOnce) {
    Schedule& s = table();
    const std::int64_t due = s.time + wholeMs(delayMs);
    if (addOnce) {
        for (auto& entry : s.calls) {
            if (!entry.removed && entry.keyed && entry.id == id) {
                entry.due = due;
                entry.call = std::move(call);
                return;
            }
        }
    }
    s.calls.push_back({s.nextSerial++, id, addOnce, std::move(owner), std::move(call), due});
}

void Delay::removeId(const engine::CallbackId& id) {
    for (auto& entry : table().calls) {
        if (entry.id == id) {
            entry.removed = true;
        }
    }
}

void Delay::update(double deltaMs) {
    Schedule& s = table();
    // The fraction is dropped, not carried over: 16.7 adds 16.
    s.time += engine::toInt(deltaMs);
    const std::uint64_t generation = s.generation;
    // Calls made while running are due no earlier than now, so they never run in this update.
    const std::size_t count = s.calls.size();
    for (std::size_t i = 0; i < count && i < s.calls.size(); ++i) {
        // Strictly past its time: a call due at 100 waits while the clock reads 100 and runs at
        // 101.
        if (s.calls[i].removed || s.calls[i].due >= s.time) {
            continue;
        }
        // Marked before it runs, so an `addOnce` from inside the call makes a new entry instead of
        // altering this one.
        s.calls[i].removed = true;
        auto owner = s.calls[i].owner;  // pinned while it runs
        // Moved out of the list first, since a call that schedules another may make the vector
        // reallocate.
        auto call = std::move(s.calls[i].call);
        call();
        // The call cleared the schedule, so the entries counted above are gone and the sweep below
        // must not touch newer ones.
        if (s.generation != generation) {
            return;
        }
    }
    // Stable, so the remaining calls keep the order in which they were made.
    auto gone = std::stable_partition(s.calls.begin(), s.calls.end(), [](const DelayedCall& c) { return !c.removed; });
    for (auto it = gone; it != s.calls.end(); ++it) {
        engine::retire(std::move(it->owner));
    }
    s.calls.erase(gone, s.calls.end());
}

std::int64_t Delay::time() {
    return table().time;
}

std::size_t Delay::pending() {
    const auto& calls = table().calls;
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [](const auto& c) { return !c.removed; }));
}

}  // namespace hearth
