#pragma once
/// The storm knight's thrown sword: it homes on the nearest visible enemy, faster every frame, rebounds from each
/// foe it strikes, coasts a moment, then picks the nearest again, until its third strike or until no foe is left
/// to chase. Everything it hurts is knocked back.

#include <memory>

#include "game/projectiles/Bullet.h"

namespace game {

class BouncingBullet : public Bullet {
public:
    /// Game ms of coasting after a strike.
    static constexpr double REBOUND_TIME = 250;

    BouncingBullet(std::shared_ptr<Entity> owner, ViewClass viewClass, double physicalDamage = 1);

    void init() override;
    /// Its own flight in place of the base's: no range, no shrinking, no damage decay, no end off screen.
    void update() override;
    void onUnitHit(const std::shared_ptr<Entity>& target) override;
    /// The base's end, and no rebound left pending.
    void destroyAndPool() override;
    void releaseReferences() override;
    bool isBouncing() const override { return true; }

    /// The nearest living, collidable enemy on screen, from the sword's middle; ties go to the later one in the
    /// enemy list. None when no such enemy is left.
    std::shared_ptr<Entity> getTarget();
    /// Steers again, slowly at first, and may strike the foes it struck before.
    void endRebound();
    /// What it steers at; none once nothing is left.
    std::shared_ptr<Entity> currentTarget() const { return _currentTarget.lock(); }

    /// In px per frame: what the steering speed gains each frame.
    double thrustSpeed = 0;
    double currentPower = 0;
    bool isRebounding = false;
    int numHits = 0;
    /// The strike on which the sword vanishes.
    int maxHits = 3;

private:
    /// Watched: a foe that goes is simply replaced.
    std::weak_ptr<Entity> _currentTarget;
};

}  // namespace game
