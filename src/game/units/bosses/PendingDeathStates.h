#pragma once
/// How the golem and the floater fall until their own burst of pieces and chest are in: the plain death.

#include "game/units/states/DeadState.h"

namespace game {

class FireGolemDeadState : public DeadState {
public:
    using DeadState::DeadState;
};

class FloaterBossDeadState : public DeadState {
public:
    using DeadState::DeadState;
};

}  // namespace game
