#pragma once
/// The beholders: floating eyes that glare slow shots at the hero. The small one shuts its eye to take aim at
/// where the hero stands and fires one beam that goes through everyone on its way; the big one flings eight
/// barbs in a ring, each ring turned half a gap from the last. In the escape run they hang at the screen's right
/// edge.

#include "engine/core/Numbers.h"
#include "game/units/BaseUnit.h"

namespace game {

class Beholder : public BaseUnit {
public:
    /// Shots in the big beholder's ring.
    static constexpr int BURST_SHOTS = 8;
    /// Physics steps that start each shot ahead of the eye: the ring of barbs for the big one.
    static constexpr int BURST_AUTO_STEPS = 10;
    static constexpr int SHOT_AUTO_STEPS = 1;
    /// Chance a frame that it turns to face its target again.
    static constexpr double TURN_CHANCE = 0.05;

    /// Level 1 ("beholder") or 2 ("beholder2").
    explicit Beholder(int level = 1);

    void init() override;
    void create(ViewClass viewClass = nullptr) override;
    /// Level 1: one piercing shot along `angle` (at the target without one). Level 2: the ring, whatever the angle.
    void attack(bool forceShot = false, double angle = engine::NaN) override;
    /// Now and then it turns to its target.
    void update() override;

    /// The rings fired so far; odd ones are turned by half a gap.
    int attackCount = 0;
};

}  // namespace game
