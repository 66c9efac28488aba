#pragma once
/// An enemy seeing stars: it stands dazed, its attack cut off, for the stun's length in game time (which crawls in
/// slow motion), then takes up the chase again. A second stun while dazed restarts the count.

#include <memory>

#include "game/units/states/UnitState.h"

namespace game {

class ImageClip;

class StunState : public UnitState {
public:
    static constexpr double STARS_FPS = 6;
    static constexpr double STARS_SCALE = 0.75;

    using UnitState::UnitState;
    void enter() override;
    void update(double time) override;
    void exit() override;
    /// The count starts again from now, with the unit's current stun length.
    void resetStun();
    void releaseReferences() override;

private:
    void endStun();

    /// Made on the first stun and shown again at each.
    std::shared_ptr<ImageClip> stars;
};

}  // namespace game
