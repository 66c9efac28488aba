#pragma once
/// A shot lobbed by the enemy side: it picks the launch angle and speed that bring it down on its target, flies a
/// second and a half of game time under gravity, its picture growing and shrinking again to suggest the height of
/// its arc, then lands and lies still. What it does once down is its kind's: the final boss's bomb blinks and
/// blows up, the egg hatches.
///
/// It is a unit of the enemy side, but has none of a unit's health, weapon, states or animated view: only its
/// physics, its body and a view of the class it is thrown with.

#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/units/BaseUnit.h"

namespace game {

class ThrownBullet : public BaseUnit {
public:
    static constexpr double MAX_AGE = 1500;     // game ms in the air
    static constexpr double GRAVITY = 0.35;     // added to the fall speed per 17 ms frame
    static constexpr double RISE_SHARE = 0.35;  // of the flight, while the picture grows
    static constexpr double GROWTH = 0.02;      // of its scale per 17 ms frame, on the way up
    static constexpr double SHRINK = 0.01;      // on the way down

    explicit ThrownBullet(ViewClass viewClass);

    /// Physics, body and view; none of a unit's other parts.
    void init() override;
    /// Sets the launch toward the world point (tx, ty) by trying 8 angles above the straight line with 20 speeds
    /// each, simulated on its own physics at the present frame rate.
    void throwTo(int tx, int ty);
    /// The unit's frame, then gravity until it lands.
    void update() override;
    /// The view's, with the height of the arc on its scale while it flies.
    void render() override;

    /// Game ms since it was thrown.
    double age() const { return Game::time - startTime; }

    bool landed = false;
    double maxAge = MAX_AGE;
    double startTime = 0;
    /// On the sprite's scale while it flies (the unit's own `scale` grows a giant).
    double flightScale = 1;

private:
    ViewClass _viewClass;
};

}  // namespace game
