#pragma once
/// An imp's volley in the escape run: after its wind-up it throws three shots straight up or down across the
/// road, by where it stands on the screen, and takes up its guard again.

#include "game/units/enemies/ImpAttackState.h"

namespace game {

class ImpEndlessAttackState : public ImpAttackState {
public:
    static constexpr double SECOND_SHOT = 625;  // game ms after the first
    static constexpr double THIRD_SHOT = 1250;
    static constexpr double VOLLEY_TIME = 2250;

    using ImpAttackState::ImpAttackState;

    void enter() override;
    /// Whether an imp whose middle is at `middleY` on a stage `stageHeight` tall shoots up: strictly between a
    /// quarter and a half of the height, or below three quarters; elsewhere down.
    static bool shootsUp(double middleY, double stageHeight);

protected:
    void startVolley() override;
    void releaseShot() override;
};

}  // namespace game
