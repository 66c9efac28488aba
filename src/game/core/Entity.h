#pragma once
/// Everything in a match is an entity: the hero, the party, the enemies and bosses, buildings, projectiles,
/// pickups, effects, floating words, scenery, the world and the camera. An entity holds the components it needs (a
/// body, physics, health, a weapon, a view, a state machine) and two signals that tie it to the match: one for an
/// entity it makes, one for its own end.
///
/// Its end is `destroy`, not its memory: a destroyed entity stays readable for whoever still holds it (a
/// projectile its dead owner, a corpse its unit). Between turns of the loop it then drops what it holds of other
/// entities (`releaseReferences`), so nothing is kept alive in a circle.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/DisplayObjectContainer.h"
#include "game/core/View.h"

namespace game {

class Body;
class Bullet;
class Entity;
class Health;
class Physics;
class StateMachine;
class Weapon;

/// A list of the world (the town's enemies, the party), shared live between its owner and the entities that read
/// it.
using EntityList = std::vector<std::shared_ptr<Entity>>;

class Entity : public engine::Object {
public:
    Entity();
    ~Entity() override;

    /// Builds the entity: the base builds its components with `create` and no view class.
    void init() override;
    /// Builds the components; the base builds none.
    virtual void create(ViewClass viewClass = nullptr);
    /// One frame: the physics, then the state machine with the frame's game ms.
    virtual void update();
    virtual void render();
    /// Marks it destroyed, ends its view, tells `destroyed` (the match drops it), leaves its group and ends its
    /// health. It may run again, and tells `destroyed` each time.
    void destroy() override;
    /// View, body and physics at rest; every listener of the two signals dropped.
    virtual void reset();
    /// Damage through the health, unless its cooldown refuses it; units take their blows through `hitUnit`.
    virtual bool hit(double value, Entity* attacker = nullptr, Bullet* bullet = nullptr);
    /// Drops what the entity holds of other entities: its lists, its states' and weapon's references. Body, view
    /// and weapon stay, so what is read after the end still answers. Runs between turns after the first `destroy`,
    /// and again at the match's teardown; overrides call the base.
    virtual void releaseReferences();

    virtual bool isDead() const;
    virtual bool ignoreMe() const { return _ignoreMe; }
    void setIgnoreMe(bool value) { _ignoreMe = value; }

    std::shared_ptr<Body> body;
    std::shared_ptr<Physics> physics;
    std::shared_ptr<Health> health;
    std::shared_ptr<Weapon> weapon;
    std::shared_ptr<View> view;
    std::shared_ptr<StateMachine> state;

    /// A new entity this one made, and the container to put it in (none: the match's choice).
    engine::Signal<const std::shared_ptr<Entity>&, engine::DisplayObjectContainer*> entityCreated;
    engine::Signal<Entity&> destroyed;

    /// What the entity may attack; owned by the world.
    std::shared_ptr<EntityList> targets;
    /// The world list that holds the entity; it leaves it when destroyed.
    std::shared_ptr<EntityList> group;

    bool skipCollision = false;
    bool showInMinimap = true;
    /// On screen this frame, as units and projectiles learn from the camera.
    bool isVisible = true;

    /// Entities whose memory has not gone yet (the match checks there are none after its teardown).
    static std::size_t liveCount();
    /// Teardown: `releaseReferences` on every entity still allocated.
    static void releaseAll();

protected:
    bool _ignoreMe = false;

private:
    friend class Game;
    /// In the match's entity list.
    bool _listed = false;
};

}  // namespace game
