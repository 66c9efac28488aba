#pragma once
/// Rex's egg: lobbed at the hero like a bomb, it lands, wobbles, and three and a half seconds after the throw a
/// big goblin climbs out of it while the shell fades. Nothing hits an egg. Once Rex is dead no egg hatches.

#include <memory>

#include "game/projectiles/ThrownBullet.h"

namespace game {

class EggBullet : public ThrownBullet {
public:
    static constexpr double HATCH_TIME = 3500;  // game ms after the throw
    static constexpr double STEP = 0.05;        // of the opacity per frame, the shell out and the goblin in
    static constexpr double GROWTH = 0.02;      // of the shell's scale per frame
    static constexpr double GOBLIN_RISE = 0.8;  // of the goblin's height above the egg's middle

    EggBullet();
    /// Schedules the hatching.
    void init() override;
    bool isDead() const override { return false; }
    void stun(double, double, double) override {}
    void update() override;
    /// The goblin comes out, while Rex lives.
    void hatch();
    /// Also no hatching.
    void destroy() override;
    void releaseReferences() override;

    bool hatching = false;
    std::shared_ptr<BaseUnit> unit;
};

}  // namespace game
