#pragma once
/// A turret that an engineer built: it stands where it was put and fires explosive shells at enemies in its wide
/// reach, each shell costing it one of its few hit points. Any blow wrecks it. Enemies take it for a target while
/// it stands.

#include "game/units/BaseUnit.h"

namespace game {

class EngineerTurret : public BaseUnit {
public:
    static constexpr int COOLDOWN = 750;  // game ms between shells
    /// Hit points beyond its damage: the shells it has to fire.
    static constexpr int SPARE_HITS = 2;

    explicit EngineerTurret(int damage = 5);
    void init() override;
    /// Enemies may aim at it from now on.
    void ready() override;
    /// The unit's frame, then it aims and fires.
    void update() override;
    /// A shell leaves: one hit point goes with it.
    void onBulletFired();
    void onSpawnComplete();
    /// "idle2" while it holds half its hit points or more, "idle" below.
    void idle(bool random = false) override;
    /// Whatever hits it deals twice its full health.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;
    void aimAtTarget();

    double damage;

protected:
    void onDied(Entity* entity) override;
};

}  // namespace game
