#pragma once
/// Standing still long enough, the hero jams: the guitar plays on at double pace, sparkles fly and the notes come
/// in twice as fast. Any change of state ends the jam.

#include "game/units/states/UnitState.h"

namespace game {

class Player;

class PlayerJamState final : public UnitState {
public:
    explicit PlayerJamState(Player* hero);
    void enter() override;
    void exit() override;
    void update(double time) override;

private:
    Player* _hero;
};

}  // namespace game
