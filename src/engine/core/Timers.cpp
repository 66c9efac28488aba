/*
 * Keeps timers in one list and fires the due ones from update. Cancelling only marks a timer;
 * marked ones leave the list when an update ends. Callbacks may add, cancel or clear timers, so
 * update first collects the due ids and looks each one up again before firing it.
 */
#include "engine/core/Timers.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

TimerId Timers::after(const Object* owner, Ms delay, std::function<void()> call) {
    return add(owner, delay, Ms{0}, std::move(call));
}

TimerId Timers::every(const Object* owner, Ms interval, std::function<void()> call) {
    // In the list an interval of 0 means a one-shot, so a repeating timer gets at least 1 ms. The
    // first delay is not raised.
    return add(owner, interval, std::max(interval, Ms{1}), std::move(call));
}

TimerId Timers::add(const Object* owner, Ms delay, Ms interval, std::function<void()> call) {
    TimerId id = _nextId++;
    _timers.push_back(Timer{id, WeakOwner(owner), clock().now() + delay, interval, std::move(call)});
    return id;
}

void Timers::cancel(TimerId id) {
    for (auto& timer : _timers) {
        if (timer.id == id) {
            timer.cancelled = true;
        }
    }
}

void Timers::cancelOwner(const Object* owner) {
    for (auto& timer : _timers) {
        if (timer.owner.raw() == owner) {
            timer.cancelled = true;
        }
    }
}

void Timers::clear() {
    for (auto& timer : _timers) {
        timer.cancelled = true;
    }
}

void Timers::update(Ms now) {
    if (_updating) {
        // A nested pass would refill _due while the outer loop is still reading it.
        return;
    }
    _updating = true;
    // Runs on the way out even when a callback throws; otherwise _updating would stay set and
    // block later updates.
    struct Leave {
        Timers& timers;
        ~Leave() {
            timers._updating = false;
            std::erase_if(timers._timers, [](const Timer& timer) { return timer.cancelled; });
        }
    } leave{*this};

    // Timers added while firing wait for the next update; fire in due order, ties in the order made.
    _due.clear();
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        if (!_timers[i].cancelled && _timers[i].due <= now) {
            _due.push_back({_timers[i].due, _timers[i].id});
        }
    }
    std::stable_sort(_due.begin(), _due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    for (const auto& [dueAt, id] : _due) {
        auto it = std::find_if(_timers.begin(), _timers.end(), [id = id](const Timer& t) { return t.id == id; });
        if (it == _timers.end() || it->cancelled) {
            continue;
        }
        auto pinned = it->owner.pin();
        if (!pinned || pinned->isDestroyed()) {
            it->cancelled = true;
            continue;
        }
        // Copied, because the callback may add timers and so move the list under the running
        // function. For the same reason the timer's next state is written before the call.
        std::function<void()> call = it->call;
        if (it->interval > Ms{0}) {
            // Keep the beat, but never fire twice in one update.
            it->due += it->interval;
            // Example: a 100 ms timer due at 100 and updated at 130 is next due at 200. Updated at
            // 350 instead, 200 is already past, so it is next due at 450.
            if (it->due <= now) {
                it->due = now + it->interval;
            }
        } else {
            it->cancelled = true;
        }
        call();
    }
}

std::optional<Ms> Timers::nextDue() const {
    std::optional<Ms> earliest;
    for (const auto& timer : _timers) {
        if (!timer.cancelled && (!earliest || timer.due < *earliest)) {
            earliest = timer.due;
        }
    }
    return earliest;
}

Timers& timers() {
    static Timers instance;
    return instance;
}

TimerId after(const Object* owner, Ms delay, std::function<void()> call) {
    return timers().after(owner, delay, std::move(call));
}

TimerId every(const Object* owner, Ms interval, std::function<void()> call) {
    return timers().every(owner, interval, std::move(call));
}

}  // namespace engine
