#pragma once
/// A unit standing at rest, breathing its idle animation from a random point so that a crowd does not sway as one.

#include "game/units/states/UnitState.h"

namespace game {

class IdleState : public UnitState {
public:
    using UnitState::UnitState;
    void enter() override;
};

}  // namespace game
