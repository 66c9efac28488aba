#pragma once
/// How an entity moves: its velocity, the drag that slows it and the area it may not leave. Each frame it moves the
/// entity's body by the velocity scaled by the frame clock and the world scale, so a velocity of 1 covers about
/// 1/330 of a unit size in 17 ms of game time.

#include <memory>

#include "engine/core/Numbers.h"
#include "engine/render/Geometry.h"

namespace game {

class Entity;

class Physics {
public:
    /// The entity owns its physics, so the pointer is plain.
    explicit Physics(Entity* entity) : entity(entity) {}
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// One step: remembers the old place, moves, slows by the drag, keeps the body inside the bounds.
    void update();
    /// `count` steps at once: a projectile's head start, a lobbed shot's simulated flight.
    void step(int count);
    /// Adds a push of `power` along `angle`; an angle of exactly -1 is the body's heading.
    void thrust(double power, double angle = -1);
    /// Drops the velocity, then pushes along the angle.
    void setAngle(double angle, double power);
    double angle() const { return _angle; }
    /// Turns the velocity to the new angle at the last push's power.
    void setAngle(double angle);
    /// At rest and without drag; bounds, power, angle and the vertical damping stay.
    void reset();

    Entity* entity;
    double vx = 0;
    double vy = 0;
    /// The share of the velocity kept per 17 ms frame; 1 is none.
    double drag = 1;
    double power = engine::NaN;
    /// A factor on vertical movement only.
    double dampenVyAmt = 1;
    /// The area that keeps the body inside, in world pixels; shared with whoever owns it (the town's inner
    /// bounds), and read live.
    std::shared_ptr<const engine::Rect> bounds;
    double prevX = 0;
    double prevY = 0;
    /// |dx| + |dy| of the last step, in pixels.
    double lastMoveDistance = engine::NaN;

private:
    double _angle = engine::NaN;
};

}  // namespace game
