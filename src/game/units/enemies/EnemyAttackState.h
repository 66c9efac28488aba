#pragma once
/// An enemy's plain attack: it stands, faces its target, plays one attack animation (aimed up or down where its
/// art allows), throws its one shot at a set moment of it, and goes back to its chase when the animation ends.
/// Each kind's attack is chosen here too: imps have their volleys, and later kinds their own.

#include "game/core/StateMachine.h"
#include "game/units/states/UnitState.h"

namespace game {

class EnemyAttackState : public UnitState {
public:
    /// Clip ms into a goblin's throw at which the rock leaves.
    static constexpr int GOBLIN_THROW_TIME = 637;

    /// `nextState` is the unit's chase state.
    EnemyAttackState(BaseUnit* unit, StateClass nextState);

    void enter() override;
    void update(double time) override;
    void exit() override;

    /// The state in which the unit attacks in this mode: its kind's own, or this one.
    static StateClass attackStateOf(const BaseUnit& unit);

    StateClass nextState;

protected:
    void onAnimationComplete();
    void onAttack();
};

}  // namespace game
