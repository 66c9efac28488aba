#pragma once
/// The display group that shows one entity, and remembers it, so that the units layer can sort its children by
/// their entities' bodies. A sprite may outlive its entity (a corpse stays on the ground), so it watches the entity
/// without keeping it.

#include <memory>

#include "engine/display/Sprite.h"

namespace game {

class Entity;
class Body;

class ViewSprite : public engine::Sprite {
public:
    explicit ViewSprite(std::weak_ptr<Entity> entity) : _entity(std::move(entity)) {}

    /// The entity while its memory lasts, else none.
    std::shared_ptr<Entity> entity() const { return _entity.lock(); }

private:
    std::weak_ptr<Entity> _entity;
};

}  // namespace game
