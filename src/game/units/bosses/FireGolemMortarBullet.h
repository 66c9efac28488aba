#pragma once
/// A fire-golem mortar shell: it rises out of sight, a shadow then marks where it will fall and follows the hero
/// for a moment, stops, and the shell drops on that spot and bursts in a crater that hits everyone standing on
/// it. In the air it hits nothing.

#include <memory>

#include "engine/core/Signal.h"
#include "game/projectiles/Bullet.h"

namespace game {

class Shadow;

class FireGolemMortarBullet : public Bullet {
public:
    static constexpr double AIM_TIME = 800;        // game ms that the shadow follows the hero
    static constexpr double RISE_SPEED = 0.2;      // unit sizes per target frame, up and down
    static constexpr double BLAST_SIZE = 3;        // unit sizes across
    static constexpr double SHADOW_SCALE = 4;      // of the world scale
    static constexpr double SHADOW_ALPHA = 1.5;    // the fade-in's end
    static constexpr double SHADOW_FADE = 500;     // game ms
    static constexpr double SHADOW_SHRINK = 0.02;  // of its scale per target frame, while it falls
    static constexpr double DROP_SCALE = 1.5;      // on the view's scale as it falls
    static constexpr double DROP_HEIGHT = 1.75;    // of the view port's height above the hero

    /// The golem sets itself as the owner right after.
    explicit FireGolemMortarBullet(double damage = 0);
    /// The launch's shake and sound; hidden until the first frame.
    void init() override;
    void update() override;
    /// With its shadow.
    void destroy() override;
    void releaseReferences() override;

    /// Game ms at which it stops rising, and at which it starts falling.
    double startTime = 0;
    double dropStartTime = 0;
    bool isStarted = false;
    bool isDropping = false;
    std::shared_ptr<Shadow> shadow;
    /// As it lands; its listeners go with it.
    engine::Signal<> exploded;

private:
    void placeShadow();
    void aim();
    void explode();
    int speed() const;
};

}  // namespace game
