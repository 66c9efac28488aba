#pragma once
/// The varo: a brute with a ram's horn and no shots. It paws the ground for a long, loud warning, then charges in a
/// straight line, striking everyone it runs into once. Charging off the town's west edge it bounces back, and it
/// rams the fountain when it comes in level with it. Only wizards and the storm knight's shots push it back.

#include "game/units/BaseUnit.h"

namespace game {

class Varo : public BaseUnit {
public:
    /// Wall ms between two returns from idling to the chase.
    static constexpr double CHASE_RETURN_INTERVAL = 1000;

    explicit Varo(int level = 1);

    void init() override;
    /// The unit, the charge primed, then a first frame of idling.
    void create(ViewClass viewClass = nullptr) override;
    /// Found idling, it takes up its chase again; then it takes a fresh copy of the town's targets.
    void update() override;
    bool allowKnockback(int physical, int magic, Entity* attacker, Bullet* bullet) override;
    /// Whenever it is on screen and inside the town, however far off.
    bool canSeePlayer() const override;
    bool canChasePlayer() const override { return true; }

    /// Wall ms of the last return to the chase; unset before the first.
    double lastStateChange = engine::NaN;
};

}  // namespace game
