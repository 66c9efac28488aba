#pragma once
/// The ogre's club smash: he stands, faces his target and swings; as the club lands he looks for the hero,
/// whoever he swung at, and smashes near or far. When the swing is over he takes up the chase.

#include "engine/render/Geometry.h"
#include "game/units/states/UnitState.h"

namespace game {

class OgreSmashState final : public UnitState {
public:
    /// Clip ms into the swing at which the club lands.
    static constexpr int SMASH_TIME = 613;
    /// Unit sizes: nearer than this the hero gets the close crater.
    static constexpr double CLOSE_RANGE = 2;

    using UnitState::UnitState;
    void enter() override;
    void update(double time) override;

    /// Where the shocks run: the hero's middle when the club landed.
    engine::Point missilePt;
    bool isPlayerToClose = false;

protected:
    void onAttack();
    void onAnimationComplete();
};

}  // namespace game
