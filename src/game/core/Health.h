#pragma once
/// An entity's hit points, with an optional cooldown during which it shrugs hits off (only the hero has one), and
/// the signals that its hurts, heals and death send. Every signal carries the entity, or nothing once the health
/// has been destroyed.

#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"

namespace game {

class Entity;

class Health {
public:
    /// The entity owns its health; `destroy` forgets it. Units listen to `died` and `hurt` in their init.
    Health(Entity* entity, int hits);
    Health(const Health&) = delete;
    Health& operator=(const Health&) = delete;

    double hits() const { return _hits; }
    /// The current hits, and the maximum as their whole part: 1.05 gives 1.05 of at most 1.
    void assignHits(double value);
    /// The current hits only.
    void setHits(int value) { _hits = value; }
    int maxHits() const { return _maxHits; }
    bool isDamaged() const { return _hits < _maxHits; }
    double percentFull() const { return _hits / _maxHits; }

    /// Up to the maximum; `healed` goes out even when nothing changed.
    void heal(double amount);
    void healPercent(double fraction) { heal(_maxHits * fraction); }
    bool canHit() const;
    /// Refused (false, nothing sent) while the cooldown runs. Otherwise `hurt` goes out, and at 0 or below `died`,
    /// also when the health was at 0 already.
    bool hit(double damage);
    void die();
    /// Forgets the entity and drops every listener: late hits reach nobody.
    void destroy();

    Entity* entity;
    double lastDamage = engine::NaN;
    /// Game ms between two accepted hits; 0 is none.
    int cooldownDuration = 0;
    /// Game time of the last accepted hit, whole ms.
    std::int64_t lastAttackTime = 0;

    engine::Signal<Entity*> died;
    engine::Signal<Entity*> hurt;
    engine::Signal<Entity*> healed;

private:
    double _hits = 0;
    int _maxHits = 0;
};

}  // namespace game
