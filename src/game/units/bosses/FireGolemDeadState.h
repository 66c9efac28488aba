#pragma once
/// The fire golem's fall: the big bosses' death, watched by the camera in the noon's last wave.

#include "game/units/bosses/BossDeathState.h"

namespace game {

class FireGolemDeadState final : public BossDeathState {
public:
    /// Index of the golem's own campaign wave.
    static constexpr int GOLEM_WAVE = 9;

    explicit FireGolemDeadState(BaseUnit* unit) : BossDeathState(unit, GOLEM_WAVE) {}
};

}  // namespace game
