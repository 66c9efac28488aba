#pragma once
/// The voodoo's conjuring: it stands and beats out the spell, which neither a blow nor another strike true can
/// break off, and on the way out, by whatever road, it plants the totem at the spot it chose.

#include "game/units/states/UnitState.h"

namespace spriter {
class SpriterClip;
}  // namespace spriter

namespace game {

class VoodooTotemState final : public UnitState {
public:
    using UnitState::UnitState;
    void enter() override;
    /// Plants the totem, also when death cuts the conjuring short.
    void exit() override;

private:
    void onConjured(spriter::SpriterClip&);
};

}  // namespace game
