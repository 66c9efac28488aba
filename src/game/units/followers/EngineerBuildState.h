#pragma once
/// An engineer kneeling over a turret, ratchet clicking, while the hero stands still. If the hero moves off, it
/// drops its tools and follows, keeping what it has built for the next time; once the turret is done it follows
/// again and rests a while before the next build.

#include <memory>

#include "game/units/states/UnitState.h"

namespace engine {
class SoundInstance;
}  // namespace engine

namespace game {

class Engineer;

class EngineerBuildState : public UnitState {
public:
    /// The ratchet's repeats after its first turn.
    static constexpr int RATCHET_LOOPS = 10;

    using UnitState::UnitState;
    void enter() override;
    void exit() override;
    void update(double time) override;
    void releaseReferences() override;

    /// The unit as an engineer, while building.
    Engineer* engineer = nullptr;
    /// This build's pace, drawn at its start.
    double buildSkill = 1;
    std::shared_ptr<engine::SoundInstance> ratchetSound;

private:
    void stopRatchet();
};

}  // namespace game
