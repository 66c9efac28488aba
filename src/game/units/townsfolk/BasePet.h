#pragma once
/// A pet of the hero's: a small animal that trots after him and takes no part in fights. No list of targets holds
/// it and it runs no states; it only moves. A pet heads straight for its aim, at full pace from afar, easing off
/// as it nears, and stands idle once there or once the hero has fallen. Left of the town it comes in level.

#include <memory>

#include "engine/render/Geometry.h"
#include "game/units/BaseUnit.h"

namespace game {

class BasePet : public BaseUnit {
public:
    /// Unit sizes: within this of its aim the pet slows; within half of it, it rests.
    static constexpr double SLOW_DISTANCE = 0.35;
    /// Its nearer pace, as a share of the move's.
    static constexpr double BASE_SPEED_SHARE = 0.75;

    /// The pet of `hero`.
    explicit BasePet(std::shared_ptr<Player> hero);

    /// Default unit data that run at the plain pace; no stats record of its own.
    void init() override;
    /// The base pet walks beside the hero, on the side he faces, at the plain pace.
    void update() override;
    /// The step toward (tx, ty) for this frame: (tx, ty) is the aim of its centre's x and its top's y; `speed` is
    /// a factor of the hero's walking pace.
    void moveTo(int toX, int toY, double speed);

    int tx = 0;
    int ty = 0;
    double d = 0;
    double moveAngle = 0;
    double slowDistance = 0;
    double maxSpeed = 1;
    double baseSpeed = BASE_SPEED_SHARE;

protected:
    /// The pet's data and distances, before a kind builds its body and view.
    void setUpPet();
};

}  // namespace game
