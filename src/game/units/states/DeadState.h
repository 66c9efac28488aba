#pragma once
/// A unit's end. Its bar fades and its shadow goes; then either its body is blown apart (an explosive last blow, or
/// a kamikaze) and the unit goes when the pieces have settled, or it plays its death animation and leaves its body
/// on the ground as a corpse, a fallen follower dropping notes for the hero. The hero falls in one of five ways, or,
/// in the escape run, in the way its end came. The machine stays locked for good.

#include <functional>
#include <memory>
#include <string>

#include "game/units/states/UnitState.h"

namespace game {

class BodyExploder;

class DeadState : public UnitState {
public:
    static constexpr int FOLLOWER_NOTES = 5;
    static constexpr int HEALER_NOTES = 2;

    /// How the hero falls in the escape run, which its director knows ("dead4" into a pit, "dead5" caught by the
    /// horde); "dead2" while no director says.
    static inline std::function<std::string()> endlessDeathAnimation;

    using UnitState::UnitState;
    void enter() override;
    void update(double time) override;
    void releaseReferences() override;
    bool isDeadState() const final { return true; }

    /// The death animation's name: "dead", or for the hero one of "dead" to "dead5".
    std::string deathAnimation() const;

private:
    void onAnimationComplete();
    void onExploded();

    std::shared_ptr<BodyExploder> exploder;
};

}  // namespace game
