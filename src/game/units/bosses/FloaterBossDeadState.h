#pragma once
/// The floater's fall: it first comes out of its orb, showing the ball on its clip again, and only then dies the
/// big bosses' death, watched by the camera in the evening's last wave. It does not stop short: whatever it was
/// doing may still have a moment left on the clip. Killed while rolling, it stays curled up out of sight and its
/// orb spins on until its pieces have gone.

#include "game/units/bosses/BossDeathState.h"

namespace game {

class FloaterBossDeadState final : public BossDeathState {
public:
    /// Index of the floater's own campaign wave.
    static constexpr int FLOATER_WAVE = 14;
    static constexpr double DEATH_DRAG = 0.8;

    explicit FloaterBossDeadState(BaseUnit* unit) : BossDeathState(unit, FLOATER_WAVE) {}
    void enter() override;

private:
    void onOrbOff();
};

}  // namespace game
