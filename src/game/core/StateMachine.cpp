#include "game/core/StateMachine.h"

#include <string>
#include <vector>

namespace game {

void StateMachine::prime(const std::shared_ptr<IState>& state) {
    if (state) {
        const IState& kind = *state;
        _table[std::type_index(typeid(kind))] = state;
    }
}

void StateMachine::remove(const std::shared_ptr<IState>& state) {
    if (!state) {
        return;
    }
    const IState& kind = *state;
    auto found = _table.find(std::type_index(typeid(kind)));
    if (found != _table.end() && found->second == state) {
        _table.erase(found);
    }
}

void StateMachine::changeState(const StateClass& type) {
    if (_locked || !type) {
        return;
    }
    auto next = lookup(*type);
    if (next != _current) {
        change(std::move(next));
    }
}

std::shared_ptr<IState> StateMachine::lookup(std::type_index type) const {
    auto found = _table.find(type);
    if (found == _table.end()) {
        throw std::logic_error(std::string("a state was asked for before it was primed: ") + type.name());
    }
    return found->second;
}

void StateMachine::changeStateInstance(const std::shared_ptr<IState>& state) {
    prime(state);
    change(state);
}

void StateMachine::goToPreviousState() {
    if (!_locked && _previous) {
        change(_previous);
    }
}

void StateMachine::goToNextState() {
    if (!_locked && _next) {
        change(_next);
    }
}

void StateMachine::change(std::shared_ptr<IState> next) {
    // The state left is pinned while it exits: its exit may clear the table or replace the machine's fields.
    std::shared_ptr<IState> left = _current;
    if (left) {
        left->exit();
    }
    _previous = left;
    _current = next;
    if (next) {
        next->enter();
    }
}

void StateMachine::update(double time) {
    // Pinned: a state may destroy its own unit, and the unit's end may let go of the machine's states.
    if (std::shared_ptr<IState> current = _current) {
        current->update(time);
    }
}

void StateMachine::releaseReferences() {
    std::vector<std::shared_ptr<IState>> states;
    states.reserve(_table.size() + 3);
    for (auto& [type, state] : _table) {
        states.push_back(state);
    }
    for (const auto* held : {&_current, &_previous, &_next}) {
        if (*held) {
            states.push_back(*held);
        }
    }
    _table.clear();
    _current.reset();
    _previous.reset();
    _next.reset();
    for (const auto& state : states) {
        state->releaseReferences();
        // A state may be inside its own update right now; its memory goes between turns.
        engine::retire(state);
    }
}

}  // namespace game
