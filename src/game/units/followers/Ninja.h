#pragma once
/// The ninja: a front-row fighter that throws a volley of three spinning stars, a tenth of a second apart, at the
/// nearest enemies in reach: one each for up to three, the rest to the nearest. While it leaps to throw, its hit
/// box rides on its head.

#include <memory>

#include "game/units/BaseUnit.h"

namespace game {

class Body;

class Ninja : public BaseUnit {
public:
    static constexpr int VOLLEY = 3;
    static constexpr double STAR_PAUSE = 100;  // game ms between two stars

    explicit Ninja(int level = 1);
    void init() override;
    /// The base frame, then the hit box onto the head while it throws.
    void update() override;
    /// The volley, at the targets in reach as they stand now; both arguments are ignored.
    void attack(bool forceShot = false, double angle = engine::NaN) override;
    /// 1 when `obj1` stands farther from the ninja than `obj2`, else -1.
    int sortByDistance(const Entity& obj1, const Entity& obj2) const;

    /// What enemies aim at and hit: the body, or the head during a throw.
    std::shared_ptr<Body> hitBody;

private:
    void throwStar(std::weak_ptr<Entity> target);
};

}  // namespace game
