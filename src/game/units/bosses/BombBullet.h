#pragma once
/// Rex's bomb. Lobbed at the hero, it lands and, inside the town, joins the enemies, so the party shoots at it and
/// every hit shoves it along the ground. Two seconds after landing it blinks red, slowly and then fast, and
/// bursts in a cross of blasts; landing outside the town, or pushed out over its top, right or bottom, it
/// bursts at once. A blast that touches another bomb sets it off too.

#include <memory>

#include "engine/core/Numbers.h"
#include "game/projectiles/ThrownBullet.h"

namespace game {

class BombBulletView;
class BombExplosion;
class HitFlasher;

class BombBullet : public ThrownBullet {
public:
    static constexpr double FUSE = 2000;    // game ms from landing to the first blink
    static constexpr int SLOW_BLINK = 250;  // game ms red, and again plain
    static constexpr int SLOW_BLINKS = 5;
    static constexpr int FAST_BLINK = 100;
    static constexpr int FAST_BLINKS = 10;
    static constexpr double ARM_STEP = 0.8;  // of a blast's width between two blasts of an arm
    static constexpr double ARM_DELAY = 30;  // game ms before each further blast of the arms
    static constexpr double PUSH = 0.2;      // of the move speed per point of a hit's damage
    static constexpr double PUSH_DRAG = 0.9;

    BombBullet();
    void init() override;
    /// Shots never take it for dead.
    bool isDead() const override { return false; }
    /// Shoves it away from the shot or the hero; it takes no damage.
    bool hitUnit(double physical = 0, Entity* attacker = nullptr, Bullet* bullet = nullptr,
                 bool critical = false) override;
    void stun(double, double, double) override {}
    void update() override;
    /// Bursts; only the first call does anything.
    void explode();
    /// One blast centred on (x, y); none outside the town unless forced.
    std::shared_ptr<BombExplosion> addExplosion(int x, int y, bool force = false);
    void destroy() override;

    BombBulletView* bombView() const;

    std::shared_ptr<HitFlasher> flasher;
    bool flashing = false;

private:
    void startCountdown();
    void blink();
    void onSlowBlinksDone();
    void onFastBlinksDone();
    void addArm(int cx, int cy, int step);
};

}  // namespace game
