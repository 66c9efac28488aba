#pragma once
/// The dwarf's ground smash: it heaves the hammer overhead and slams it down, and nothing but its fall breaks that
/// off. The crater comes as the hammer lands; when the swing is over it goes back to what it did before.

#include "game/units/states/UnitState.h"

namespace game {

class DwarfCrushState final : public UnitState {
public:
    /// Clip ms into the smash at which the hammer lands.
    static constexpr int IMPACT_TIME = 710;

    using UnitState::UnitState;
    void enter() override;

private:
    void onImpact();
    void onAttackComplete();
};

}  // namespace game
