#pragma once
/// A beholder's glare: it faces its target and plays its attack; a quarter second in, with its eye shut, it
/// takes aim at the hero (whoever it meant to strike), and the shot leaves at where he stood then. When the
/// animation ends it takes up its chase again.

#include "engine/core/Numbers.h"
#include "game/units/states/UnitState.h"

namespace game {

class BeholderAttackState : public UnitState {
public:
    /// Clip ms into "attack" at which the aim is taken.
    static constexpr int AIM_TIME = 250;

    using UnitState::UnitState;
    void enter() override;
    void update(double time) override;
    void exit() override;

    /// The aim taken with the eye shut.
    double shotAngle = engine::NaN;

protected:
    void onEyesClosed();
    void onAttack();
    void onAnimationComplete();
};

}  // namespace game
