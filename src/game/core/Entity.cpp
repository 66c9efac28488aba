#include "game/core/Entity.h"

#include <algorithm>
#include <unordered_set>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Health.h"
#include "game/core/Physics.h"
#include "game/core/StateMachine.h"
#include "game/core/Weapon.h"

namespace game {

namespace {

std::unordered_set<Entity*>& allocated() {
    static std::unordered_set<Entity*> entities;
    return entities;
}

// Held until the turn ends, when letting go of it drops the entity's references and then the entity.
std::shared_ptr<const void> releaserOf(std::shared_ptr<Entity> entity) {
    const void* key = entity.get();
    return std::shared_ptr<const void>(key, [held = std::move(entity)](const void*) mutable {
        held->releaseReferences();
        held.reset();
    });
}

}  // namespace

Entity::Entity() {
    allocated().insert(this);
}

Entity::~Entity() {
    allocated().erase(this);
}

void Entity::init() {
    create();
}

void Entity::create(ViewClass) {}

void Entity::update() {
    if (physics) {
        physics->update();
    }
    if (state) {
        // Pinned: a state may destroy its own unit.
        std::shared_ptr<StateMachine> machine = state;
        machine->update(Game::frameDelta);
    }
}

void Entity::render() {
    if (view) {
        std::shared_ptr<View> pinned = view;
        pinned->render();
    }
}

void Entity::destroy() {
    if (!isDestroyed()) {
        engine::retire(releaserOf(std::static_pointer_cast<Entity>(self())));
    }
    engine::Object::destroy();
    if (view) {
        view->destroy();
    }
    destroyed.dispatch(*this);
    if (group) {
        std::erase_if(*group, [this](const std::shared_ptr<Entity>& entity) { return entity.get() == this; });
    }
    if (health) {
        health->destroy();
    }
}

void Entity::reset() {
    if (view) {
        view->reset();
    }
    if (body) {
        body->reset();
    }
    if (physics) {
        physics->reset();
    }
    entityCreated.removeAll();
    destroyed.removeAll();
}

bool Entity::hit(double value, Entity*, Bullet*) {
    std::shared_ptr<Health> pinned = health;
    if (!pinned || !pinned->canHit()) {
        return false;
    }
    pinned->hit(value);
    return true;
}

void Entity::releaseReferences() {
    // What is dropped goes between turns: the lists may hold the last owners of other entities.
    engine::retire(std::move(targets));
    engine::retire(std::move(group));
    targets.reset();
    group.reset();
    if (state) {
        state->releaseReferences();
    }
    if (weapon) {
        weapon->releaseReferences();
    }
}

bool Entity::isDead() const {
    return health && health->hits() <= 0;
}

std::size_t Entity::liveCount() {
    return allocated().size();
}

void Entity::releaseAll() {
    std::vector<std::shared_ptr<Entity>> held;
    held.reserve(allocated().size());
    for (Entity* entity : allocated()) {
        if (auto owner = entity->weak_from_this().lock()) {
            held.push_back(std::static_pointer_cast<Entity>(owner));
        }
    }
    for (const auto& entity : held) {
        entity->releaseReferences();
    }
    // Teardown may run inside a handler of one of them: their memory goes between turns.
    engine::retire(std::make_shared<std::vector<std::shared_ptr<Entity>>>(std::move(held)));
}

}  // namespace game
