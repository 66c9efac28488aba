#pragma once
/// A unit reeling from a blow: it plays its hit animation and, when the blow pushes, slides away from the attacker
/// (or along the projectile's flight) without leaving the town. Then an enemy takes up the chase again (a small one
/// may turn on the hero), a follower falls back into the party, and anyone else stands idle.

#include "game/units/states/UnitState.h"

namespace game {

class HitState : public UnitState {
public:
    static constexpr double DRAG = 0.95;
    /// The push without an attacking unit, as a speed.
    static constexpr double BASE_STRENGTH = 3;

    using UnitState::UnitState;
    void enter() override;
    void update(double time) override;
    void exit() override;

    bool isKnockedBack = false;

private:
    void onHitComplete();
};

}  // namespace game
