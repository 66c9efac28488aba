#pragma once
/// A unit's behaviour as a set of states, one instance per class, switched by class: a unit asks for
/// `changeState<ChaseState>()` and the machine finds the instance it was primed with. A state that must finish (a
/// stun, a special attack, a death) locks the machine meanwhile.

#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "game/core/IState.h"

namespace game {

/// A state's class as a value, for what a unit enters later (its chase state after a hit or a stun, its death
/// state): `stateClass<FollowState>()`. Empty is none.
using StateClass = std::optional<std::type_index>;

template <class S>
StateClass stateClass() {
    return std::type_index(typeid(S));
}

class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    /// Stores each state under its exact class, replacing an earlier one of that class.
    template <class... States>
    void primeStates(const std::shared_ptr<States>&... states) {
        (prime(states), ...);
    }
    /// Forgets each state's class, when that very instance is the one stored.
    template <class... States>
    void removeStates(const std::shared_ptr<States>&... states) {
        (remove(states), ...);
    }

    /// Ignored while locked, and when the class's state already runs.
    template <class S>
    void changeState() {
        if (_locked) {
            return;
        }
        auto next = lookup<S>();
        if (next != _current) {
            change(std::move(next));
        }
    }
    /// The same by a class value; the class must have been primed, and none changes nothing.
    void changeState(const StateClass& type);
    /// Primes the instance and changes to it, also while locked and also when it already runs.
    void changeStateInstance(const std::shared_ptr<IState>& state);
    /// Back to the state left last; two calls in a row return.
    void goToPreviousState();
    template <class S>
    void setNextState() {
        _next = lookup<S>();
    }
    /// To the state set aside; it stays set aside.
    void goToNextState();
    /// The same by a class value, which must have been primed.
    void setNextState(const StateClass& type) { _next = type ? lookup(*type) : nullptr; }
    /// Runs the current state's frame; the lock does not stop it.
    void update(double time);
    /// Empties the table; the current, previous and next states stay.
    void clearStates() { _table.clear(); }
    /// The unit's end: every state drops its references, and the machine lets go of them all.
    void releaseReferences();

    bool locked() const { return _locked; }
    void setLocked(bool value) { _locked = value; }
    const std::shared_ptr<IState>& currentState() const { return _current; }
    const std::shared_ptr<IState>& previousState() const { return _previous; }
    const std::shared_ptr<IState>& nextState() const { return _next; }
    /// Whether the running state is of that exact class.
    bool isCurrent(const StateClass& type) const {
        if (!type || !_current) {
            return false;
        }
        const IState& current = *_current;
        return std::type_index(typeid(current)) == *type;
    }
    /// The stored state of the class; a class never primed is an error, since unit states need their unit.
    std::shared_ptr<IState> lookup(std::type_index type) const;

    /// The class's stored state, else a new one made without arguments (which only argument-free states allow).
    template <class S>
    std::shared_ptr<IState> lookup() {
        static_assert(std::is_base_of_v<IState, S>, "a state implements IState");
        auto found = _table.find(std::type_index(typeid(S)));
        if (found != _table.end()) {
            return found->second;
        }
        if constexpr (std::is_default_constructible_v<S>) {
            std::shared_ptr<IState> made = engine::make<S>();
            _table[std::type_index(typeid(S))] = made;
            return made;
        } else {
            throw std::logic_error(std::string("a state that needs arguments was asked for before it was primed: ") +
                                   typeid(S).name());
        }
    }

private:
    void prime(const std::shared_ptr<IState>& state);
    void remove(const std::shared_ptr<IState>& state);
    void change(std::shared_ptr<IState> next);

    std::unordered_map<std::type_index, std::shared_ptr<IState>> _table;
    bool _locked = false;
    std::shared_ptr<IState> _current;
    std::shared_ptr<IState> _previous;
    std::shared_ptr<IState> _next;
};

}  // namespace game
