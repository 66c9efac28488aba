#pragma once
/// Wall-clock timers: they run on while a match is paused and end at their owner's `destroy()`.
///
/// A timer fires on the first update at or after its due time, at most once per update, pinned by its owner.
/// Cancelling is immediate, also from inside another timer of the same update.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"

namespace engine {

/// Names one timer for `cancel`; 0 names none.
using TimerId = std::uint64_t;

class Timers {
public:
    TimerId after(const Object* owner, Ms delay, std::function<void()> call);
    /// Fires every `interval` until cancelled; a late update does not fire it twice.
    TimerId every(const Object* owner, Ms interval, std::function<void()> call);
    void cancel(TimerId id);
    void cancelOwner(const Object* owner);
    void clear();

    /// Fires what is due at `now`; the loop calls it every turn.
    void update(Ms now);
    /// When the earliest timer is due, for a loop that sleeps.
    std::optional<Ms> nextDue() const;
    std::size_t size() const { return _timers.size(); }

private:
    struct Timer {
        TimerId id;
        WeakOwner owner;
        Ms due;
        Ms interval;  // 0 for a one-shot
        std::function<void()> call;
        bool cancelled = false;
    };
    TimerId add(const Object* owner, Ms delay, Ms interval, std::function<void()> call);

    std::vector<Timer> _timers;
    std::vector<std::pair<Ms, TimerId>> _due;
    TimerId _nextId = 1;
    bool _updating = false;
};

/// The wall timers that hang on the program's clock.
Timers& timers();

/// `after(this, 350ms, [this] {...})`: the wall timer of `owner`, due 350 ms from now.
TimerId after(const Object* owner, Ms delay, std::function<void()> call);
TimerId every(const Object* owner, Ms interval, std::function<void()> call);
inline void cancel(TimerId id) {
    timers().cancel(id);
}

}  // namespace engine
