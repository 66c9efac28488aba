#pragma once
/// Squidsworth: a guest brawler in the front row, found caged in the town on the campaign's tenth wave. His mallet
/// sweeps through every enemy in reach at once, knocks each one back hard and bursts apart those it kills, but
/// every swing costs him a third of his own health and more; he mends a tenth of it every two seconds while hurt.

#include "game/units/BaseUnit.h"

namespace game {

class Squidsworth : public BaseUnit {
public:
    static constexpr double KNOCKBACK_BASE = 20;
    static constexpr double KNOCKBACK_PER_LEVEL = 5;
    /// Of his most hits: what a swing costs him, and what a mend gives back.
    static constexpr double SWING_COST = 0.35;
    static constexpr double MEND = 0.1;
    /// Game ms between two mends.
    static constexpr double MEND_PAUSE = 2000;

    explicit Squidsworth(int level = 1);
    void init() override;
    /// The base frame, then, while he lives and is hurt, a mend when one is due.
    void update() override;
    /// A swing, unless one runs already; the cooldown starts again either way. Both arguments are ignored.
    void attack(bool forceShot = false, double angle = engine::NaN) override;

    /// The blow of a swing: every enemy within reach is hit, then he pays for it.
    void doSwingDamage();

    /// Game ms of the earliest next mend.
    double nextHealTime = 0;
};

}  // namespace game
