#pragma once
/// The fire golem, noon's boss: a walking furnace that keeps the hero in sight and punches a fan of up to five
/// plasma shots at him whenever its fist is ready. When it loses sight of him for a moment and a half, or after
/// every fifth fan, it plants itself and lobs shells that rise out of sight and come down where he stood; while
/// it lobs, every blow on it does a single point of damage. Nothing knocks it back. Its death is the bosses'
/// burst of pieces and a chest.

#include "engine/core/Numbers.h"
#include "game/units/BaseUnit.h"

namespace game {

class FireGolem : public BaseUnit {
public:
    /// Fans between two mortar phases that the count starts.
    static constexpr int VOLLEYS_BEFORE_MORTARS = 5;

    explicit FireGolem(int level = 1);

    void init() override;
    /// The chest of its death pays; nothing spills.
    void dropReward() override {}
    bool isDead() const override;
    /// While it lobs shells a blow does 1 before the usual rules.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;
    /// The fan from its fist at the point taken as it aimed; the arguments are not used.
    void attack(bool forceShot = false, double angle = engine::NaN) override;
    bool canChasePlayer() const override { return true; }
    /// Inside the town, on camera, and with the hero at least a step and a half aside.
    bool canSeePlayer() const override;
    /// The unit's frame, then back to walking from a plain idle, at most once a second.
    void update() override;
    bool allowKnockback(int, int, Entity*, Bullet*) override { return false; }

    /// A side shot of the fan, dropped when it would fly back behind the golem.
    void fireBullet(int shotX, int shotY, double angle);

    /// Wall ms of the last return from idle.
    double lastStateChange = 0;
    /// The hero's middle as the golem took aim.
    int attackX = 0;
    int attackY = 0;
    /// Fans since the last mortar phase that this count began.
    int shotCount = 0;
};

}  // namespace game
