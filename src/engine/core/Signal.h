#pragma once
/// An observer signal: listeners run in the order they were added, each pinned by its owner while it runs.
///
/// A listener holds its owner weakly and ends when removed or when the owner's memory goes (not at `destroy`).
/// Dispatch is re-entrant: adding or removing a listener takes effect from the next dispatch, and a once-listener
/// is removed before it runs. The same owner and method are added only once.
///
/// A signal that nobody has listened to is one empty pointer: display objects carry several, and most never hear
/// from anyone.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// A method of `owner`, taking the signal's arguments or none.
    template <class C, class R, class... Params>
    void add(C* owner, R (C::*method)(Params...)) {
        addSlot(owner, CallbackId::of(owner, method), bindMethod(owner, method), false);
    }
    template <class C, class R, class... Params>
    void addOnce(C* owner, R (C::*method)(Params...)) {
        addSlot(owner, CallbackId::of(owner, method), bindMethod(owner, method), true);
    }
    /// A function that belongs to `owner`; it cannot be found again except through its owner.
    template <class F>
    void add(const Object* owner, F&& function) {
        addSlot(owner, {}, adapt(std::forward<F>(function)), false);
    }
    template <class F>
    void addOnce(const Object* owner, F&& function) {
        addSlot(owner, {}, adapt(std::forward<F>(function)), true);
    }

    template <class C, class R, class... Params>
    void remove(C* owner, R (C::*method)(Params...)) {
        removeWhere([id = CallbackId::of(owner, method)](const Slot& slot) { return slot.id == id; });
    }
    /// Every listener of that owner.
    void removeOwner(const Object* owner) {
        removeWhere([owner](const Slot& slot) { return slot.owner.raw() == owner; });
    }
    void removeAll() {
        removeWhere([](const Slot&) { return true; });
    }

    template <class C, class R, class... Params>
    bool has(C* owner, R (C::*method)(Params...)) const {
        auto id = CallbackId::of(owner, method);
        if (!_state) {
            return false;
        }
        for (const auto& slot : _state->slots) {
            if (slot->removedAt == NEVER && slot->id == id && !slot->owner.gone()) {
                return true;
            }
        }
        return false;
    }
    /// The listeners still live.
    std::size_t size() const {
        std::size_t count = 0;
        if (!_state) {
            return 0;
        }
        for (const auto& slot : _state->slots) {
            count += slot->removedAt == NEVER && !slot->owner.gone() ? 1 : 0;
        }
        return count;
    }

    void dispatch(Args... args) {
        if (!_state) {
            return;
        }
        // The state is pinned too: a listener may destroy the signal's owner, or clear the signal.
        const std::shared_ptr<State> state = _state;
        const std::uint64_t generation = ++state->generation;
        const std::size_t count = state->slots.size();
        ++state->depth;
        struct Leave {
            State& state;
            ~Leave() {
                if (--state.depth == 0) {
                    state.compact();
                }
            }
        } leave{*state};
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Slot> slot = state->slots[i];
            if (slot->addedAt >= generation || slot->removedAt < generation) {
                continue;
            }
            auto pinned = slot->owner.pin();
            if (!pinned) {
                slot->removedAt = state->generation;
                continue;
            }
            if (slot->once) {
                slot->removedAt = state->generation;
            }
            slot->call(args...);
        }
    }

private:
    static constexpr std::uint64_t NEVER = std::numeric_limits<std::uint64_t>::max();

    struct Slot {
        WeakOwner owner;
        CallbackId id;
        std::function<void(Args...)> call;
        bool once = false;
        std::uint64_t addedAt = 0;
        std::uint64_t removedAt = NEVER;
    };

    template <class C, class R, class... Params>
    static std::function<void(Args...)> bindMethod(C* owner, R (C::*method)(Params...)) {
        static_assert(sizeof...(Params) == 0 || std::is_invocable_v<R (C::*)(Params...), C*, Args...>,
                      "a listener takes the signal's arguments or none");
        if constexpr (sizeof...(Params) == 0) {
            return [owner, method](Args...) { (owner->*method)(); };
        } else {
            return [owner, method](Args... args) { (owner->*method)(args...); };
        }
    }

    template <class F>
    static std::function<void(Args...)> adapt(F&& function) {
        if constexpr (std::is_invocable_v<F, Args...>) {
            return [f = std::forward<F>(function)](Args... args) mutable { f(args...); };
        } else {
            static_assert(std::is_invocable_v<F>, "a listener takes the signal's arguments or none");
            return [f = std::forward<F>(function)](Args...) mutable { f(); };
        }
    }

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t generation = 0;
        int depth = 0;

        void compact() {
            std::erase_if(slots, [](const auto& slot) { return slot->removedAt != NEVER || slot->owner.gone(); });
        }
    };

    void addSlot(const Object* owner, CallbackId id, std::function<void(Args...)> call, bool once) {
        if (!_state) {
            _state = std::make_shared<State>();
        }
        if (!id.empty()) {
            for (const auto& slot : _state->slots) {
                if (slot->removedAt == NEVER && slot->id == id && !slot->owner.gone()) {
                    return;
                }
            }
        }
        auto slot = std::make_shared<Slot>();
        slot->owner = WeakOwner(owner);
        slot->id = id;
        slot->call = std::move(call);
        slot->once = once;
        slot->addedAt = _state->generation;
        _state->slots.push_back(std::move(slot));
    }

    template <class Match>
    void removeWhere(Match match) {
        if (!_state) {
            return;
        }
        for (auto& slot : _state->slots) {
            if (slot->removedAt == NEVER && match(*slot)) {
                slot->removedAt = _state->generation;
            }
        }
        if (_state->depth == 0) {
            _state->compact();
        }
    }

    std::shared_ptr<State> _state;
};

}  // namespace engine
