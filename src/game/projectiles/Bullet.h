#pragma once
/// Every projectile of the match: arrows, bolts, fireballs, thrown hammers and rocks, the enemies' shots and the
/// bosses' missiles. A weapon makes one for each shot and launches it. Each frame it flies, counts how far it has
/// come, loses damage with distance when asked, shrinks away once past its range, bursts at its explosion point
/// when it has one, and hits the first of its targets that it touches. The hit is dealt by the weapon of the unit
/// that fired it, which it keeps, so a shot still lands after its shooter has fallen.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Geometry.h"
#include "game/core/Entity.h"

namespace game {

class Bullet : public Entity {
public:
    /// Stores the shooter, the view class and the damage; the components are built in `init`.
    Bullet(std::shared_ptr<Entity> owner, ViewClass viewClass, double physicalDamage = 1);

    /// Builds the components with the view class given.
    void init() override;
    /// Physics, a view of the class, and a square body the size of the view's smaller side.
    void create(ViewClass viewClass = nullptr) override;
    /// Back to the start of a flight; then the entity's reset.
    void reset() override;
    void update() override;
    /// Hits the first target it touches, last in the list first; at most one a frame.
    virtual void checkCollisions();
    /// After a hit that it flies through; bouncing and returning projectiles turn here.
    virtual void onUnitHit(const std::shared_ptr<Entity>& target);
    /// Takes the projectile out of play for good: destroyed, reset, its shooter and hits forgotten, its trail
    /// handed back.
    virtual void destroyAndPool();
    void releaseReferences() override;

    /// A projectile that bounces from target to target (the storm knight's sword) always knocks back.
    virtual bool isBouncing() const { return false; }
    /// Whether it has hit this target already (a piercing shot hits each once).
    bool hasHit(const Entity& target) const;
    /// A bouncing projectile forgets its hits after each rebound.
    void clearHits() { _hit.clear(); }
    /// The length flown so far, in pixels.
    double travelled() const { return _travelled; }

    std::shared_ptr<Entity> owner;
    ViewClass viewClass;
    double physicalDamage;
    std::string hitSound;
    double hitVolume = 0.5;
    bool isExplosive = false;
    /// In unit sizes, before it starts to shrink away.
    int range = 4;
    /// Shrinking away, harmless.
    bool decay = false;
    bool damageDecay = false;
    /// What the weapon multiplies a hit's damage by.
    double damageDecayValue = 1;
    std::optional<engine::Point> explosionPoint;
    bool passThroughEnemies = false;
    bool dieOffscreen = false;
    /// Game ms since it was made.
    double age = 0;

private:
    double _travelled = 0;
    /// Watched, not kept: a target that goes is simply forgotten.
    std::vector<std::weak_ptr<Entity>> _hit;
};

/// The class of projectile a weapon fires: `weapon->bulletClass = &bulletOf<Arrow>`.
template <class B>
std::shared_ptr<Bullet> bulletOf(const std::shared_ptr<Entity>& owner, ViewClass view, double damage) {
    return engine::make<B>(owner, view, damage);
}

}  // namespace game
