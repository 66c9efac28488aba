#pragma once
/// Squidsworth's swing: the mallet goes back and round in one pass of his attack, the blow landing half a second
/// in. Nothing but his fall breaks it off; then he goes back to what he was doing.

#include "game/units/states/UnitState.h"

namespace spriter {
class SpriterClip;
}  // namespace spriter

namespace game {

class SquidsworthSwingState final : public UnitState {
public:
    /// Clip ms into the attack at which the mallet lands.
    static constexpr int BLOW_TIME = 500;

    using UnitState::UnitState;
    void enter() override;

private:
    void onSwing();
    void onAttackComplete(spriter::SpriterClip&);
    bool swinging() const;
};

}  // namespace game
