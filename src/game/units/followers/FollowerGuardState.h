#pragma once
/// A follower on guard on a guild's roof: it never moves and never joins the party, and shoots the first enemy in
/// its reach whenever its weapon is ready, whatever the hero does and through a ceasefire.

#include "game/units/states/UnitState.h"

namespace game {

class FollowerGuardState : public UnitState {
public:
    explicit FollowerGuardState(BaseUnit* unit);

    void enter() override;
    void update(double time) override;

    void fireProjectile();
    void onAttack();
    void onFireProjectileComplete();

    /// The state's own: the unit's flag is left alone.
    bool isFiring = false;
};

}  // namespace game
