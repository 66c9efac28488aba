#pragma once
/// A unit's attack: its cooldown, the projectiles it fires and the damage it deals. A projectile reports its hit to
/// the weapon of the unit that fired it, also after that unit has fallen, so a weapon keeps working for its
/// projectiles in flight after its unit's end.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/Entity.h"
#include "game/core/View.h"

namespace game {

class BaseUnit;
class Body;
class Bullet;

/// The projectile class that a weapon fires (`bulletOf<Arrow>`, next to `Bullet`): it builds one from the shooter,
/// the view class and the damage.
using BulletClass = std::shared_ptr<Bullet> (*)(const std::shared_ptr<Entity>& owner, ViewClass view, double damage);

class Weapon : public engine::Object {
public:
    /// The owner holds its weapon; the weapon's pointer back is plain. Projectiles keep the owner, and so the
    /// weapon, for as long as they fly.
    Weapon(Entity* entity, int cooldownTime = 50, double speed = 1);

    /// The stored cooldown over the larger of the two boosts, in whole ms.
    virtual int cooldownTime() const;
    virtual void setCooldownTime(int value) { _cooldownTime = value; }
    virtual bool canAttack() const;
    virtual void resetCooldown();
    /// Adds an area in which targets count as in range, once.
    virtual void addHitArea(const std::shared_ptr<Body>& area);

    /// Fires one projectile from (x, y) in world pixels along `angle` - pi (the angle points from the target back
    /// at the shooter, as `Body::getAngleToPoint` gives it). Unless forced it needs the cooldown passed and a
    /// target list. The projectile starts `autoSteps` target frames ahead and joins the match's projectile layer.
    virtual bool fireBullet(double x = 0, double y = 0, double angle = 0, bool forceShot = false);
    /// A new projectile of `bulletClass` with `bulletView` and the damage.
    virtual std::shared_ptr<Bullet> createBullet(double damage);
    /// An area blow: only the cooldown starts again, when it was ready.
    virtual void splash(const std::shared_ptr<EntityList>& targets, const std::shared_ptr<Body>& body);
    /// The nearest living target within `maxDistance` px (negative: 10000; 0 finds nothing), measured from the
    /// owner's centre x and top to the target's; also kept in `closestTarget` with the aim angle to it.
    virtual std::shared_ptr<Entity> targetClosest(const std::shared_ptr<EntityList>& candidates,
                                                  double maxDistance = 0);
    /// The living, visible (unless `targetOffscreen`) targets that a hit area reaches, once per area that reaches
    /// them; none when nothing does. An area's offset counts from the owner's centre. The list is the weapon's
    /// own, valid until the next call; `justOne` is for weapons that want the first only.
    virtual const EntityList* getTargetsInRange(bool justOne = false, bool targetOffscreen = false);
    /// A projectile touched `target`; none when it reached its explosion point (area weapons burst there).
    virtual void bulletHit(const std::shared_ptr<Entity>& target, Bullet* bullet);
    /// The projectile's damage (its own times its decay) or, for a blow without one, the weapon's; the hit sound
    /// of a visible projectile; `unitHit`; then the damage lands on the target.
    virtual void hitEntity(const std::shared_ptr<Entity>& target, Bullet* bullet = nullptr);

    /// The unit's end: no listeners, no targets, no current projectile, no hit areas. The owner stays known for
    /// the projectiles still in flight.
    void destroy() override;
    /// Drops what the weapon holds of other entities, the last targets found in reach included.
    virtual void releaseReferences();

    /// The owner as a unit; none when it is not one.
    BaseUnit* unit() const;

    Entity* entity;
    double cooldownBoost1 = 1;
    double cooldownBoost2 = 1;
    /// Game ms of the last shot or cooldown restart.
    std::int64_t lastAttackTime = 0;
    double speed;
    double physicalDamage = 1;
    BulletClass bulletClass;
    ViewClass bulletView = nullptr;
    /// On the projectile's view scale; NaN leaves it alone.
    double bulletScale = 1;
    /// In unit sizes.
    double bulletRange = 4;
    bool damageDecay = false;
    bool isExplosive = false;
    int autoSteps = 5;
    double critChance = 0.05;
    double critChancePerLevel = 0.05;
    double critMultiplier = 1.3;
    std::string shotSound;
    double shotVolume = 1;
    std::string hitSound;
    double hitVolume = 1;
    std::vector<std::shared_ptr<Body>> hitAreas;
    /// The live list of possible targets, shared with the world.
    std::shared_ptr<EntityList> targets;
    /// The projectile fired last; its shooter adjusts it right after the shot.
    std::shared_ptr<Bullet> currentBullet;
    std::shared_ptr<Entity> closestTarget;
    double angleToClosest = engine::NaN;

    /// The target of a critical hit, before the damage lands.
    engine::Signal<Entity*> criticalHit;
    /// Every target that `hitEntity` handles, with its projectile or none, before the damage lands.
    engine::Signal<Entity*, Bullet*> unitHit;
    engine::Signal<Bullet*> bulletFired;

protected:
    /// Empties a list of found targets; its entries go between turns, so a caller still walking it stays safe.
    static void releaseList(EntityList& list);

private:
    int _cooldownTime;
    /// The last targets found in reach: strong, so a kept weapon must let go of them at its owner's end.
    EntityList _inRange;
};

}  // namespace game
