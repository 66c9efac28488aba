#pragma once
/// The match's scheduler of calls in game time. It moves only when the match ticks, so a scheduled call waits while
/// the match is paused, waits longer in slow motion, and is dropped when a match is built or torn down.
///
/// A call holds its owner strongly: a curse may raise its zombomb after both have gone. A call made with the
/// owner's method can be found again by that pair (`remove`, and `addOnce` moving it instead of doubling it); one
/// made with a lambda cannot, except by clearing.

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Numbers.h"

namespace hearth {

class Delay {
public:
    Delay() = delete;

    /// Clock to 0 and no pending calls; the program's start and every match's build and teardown call it.
    static void init();
    static void removeAll() { init(); }

    /// Runs `owner->method(args...)` once the clock has passed `delayMs` from now. With `addOnce` a pending keyed
    /// call of the same owner and method is moved to the new time and arguments instead.
    template <class C, class R, class... Params, class... Args>
    static void call(C* owner, R (C::*method)(Params...), double delayMs = 1, bool addOnce = false, Args... args) {
        schedule(
            engine::CallbackId::of(owner, method), owner->self(),
            [owner, method, args...] { (owner->*method)(args...); }, delayMs, addOnce);
    }
    /// A call that cannot be found again.
    static void call(const engine::Object* owner, std::function<void()> function, double delayMs = 1);

    /// Every pending call of that owner and method, keyed or not.
    template <class C, class R, class... Params>
    static void remove(C* owner, R (C::*method)(Params...)) {
        removeId(engine::CallbackId::of(owner, method));
    }

    /// Adds the whole milliseconds of `deltaMs` to the clock, then runs every call due strictly before it.
    static void update(double deltaMs);

    static std::int64_t time();
    static std::size_t pending();

private:
    static void schedule(engine::CallbackId id, std::shared_ptr<engine::Object> owner, std::function<void()> call,
                         double delayMs, bool addOnce);
    static void removeId(const engine::CallbackId& id);
};

}  // namespace hearth
