#pragma once
/// A kamikaze's run: straight along its lane into the town, then on toward the middle of its west edge, always
/// facing west. A hit or a stun brings it back here.

#include "game/units/states/UnitState.h"

namespace game {

class KamikazeMoveState : public UnitState {
public:
    /// Clip ms of spread in where its run starts.
    static constexpr int RUN_START_SPREAD = 300;

    using UnitState::UnitState;
    void enter() override;
    void update(double time) override;

protected:
    /// Its chase target (the town centre, or the hero) and the point it heads for, the middle of the west edge.
    void targetMoveTo(bool targetPlayer = false);
    void moveTo();
};

}  // namespace game
