#pragma once
/// The hero runs where the stick points, as fast as the stick is pushed: a light push jogs, a full one runs. The
/// party's formation turns with the hero's heading. The hero's own update leaves this state once the stick rests.

#include "game/units/states/UnitState.h"

namespace game {

class Player;

class PlayerRunState final : public UnitState {
public:
    explicit PlayerRunState(Player* hero);
    void enter() override;
    void exit() override;
    void update(double time) override;

private:
    Player* _hero;
};

}  // namespace game
