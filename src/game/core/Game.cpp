#include "game/core/Game.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/debug/Debugger.h"
#include "hearth/Delay.h"

namespace game {

Game* Game::game = nullptr;

namespace {
// The frame clock counts the wall in whole milliseconds.
double wallMs() {
    return static_cast<double>(engine::toInt(engine::clock().now().count()));
}
}  // namespace

void Game::setUnitSize(double value) {
    _unitSize = static_cast<int>(engine::toInt(value));
}

Game::Game(engine::Stage* stage, std::string mode) : _stage(stage), _mode(std::move(mode)) {}

Game::~Game() {
    if (game == this) {
        game = nullptr;
    }
}

void Game::init() {
    hearth::SizableGpuView::init();
    stage = _stage;
    if (!_mode.empty()) {
        mode = _mode;
    }
    width = stage != nullptr ? static_cast<int>(engine::toInt(stage->stageWidth())) : 0;
    height = stage != nullptr ? static_cast<int>(engine::toInt(stage->stageHeight())) : 0;
    game = this;
    world = engine::make<Entity>();
    world->body = Body::create(world.get());
    world->body->setSize(PLACEHOLDER_WORLD_WIDTH, PLACEHOLDER_WORLD_HEIGHT);
    slowFactor = 1;
    hearth::Delay::init();
}

void Game::start() {
    isPaused = false;
    time = 0;
    _lastTick = wallMs();
    enterFrame.add(this, &Game::tick);
    if (Debugger::enabled) {
        Debugger::init(this);
    }
}

void Game::tick() {
    if (isPaused) {
        return;
    }
    // Pinned: a handler of this frame may tear the match down and drop its last owner.
    auto pinned = self();
    timeDelta = wallMs() - _lastTick;
    frameDelta = timeDelta * slowFactor * fastFactor;
    _lastTick = wallMs();
    frameDelta = std::min(frameDelta, MAX_FRAME_DELTA);
    frameFactor = frameDelta / frameTarget;
    time += frameDelta;
    if (Debugger::enabled) {
        Debugger::update();
    }
    updateFrame();
    renderFrame();
    // The slow factor counts twice here, so game-time calls stand still during a solo.
    hearth::Delay::update(frameDelta * slowFactor);
}

void Game::updateFrame() {
    visitEntities(&Entity::update);
}

void Game::renderFrame() {
    visitEntities(&Entity::render);
}

void Game::visitEntities(void (Entity::*step)()) {
    // A snapshot: the pass may destroy any number of entities, the visited one included, and add others.
    const EntityList pass = _entities;
    for (auto entity = pass.rbegin(); entity != pass.rend(); ++entity) {
        Entity& visited = **entity;
        if (visited.isDestroyed() || !visited._listed) {
            continue;
        }
        (visited.*step)();
    }
}

std::shared_ptr<Entity> Game::addEntity(const std::shared_ptr<Entity>& entity,
                                        engine::DisplayObjectContainer* container) {
    if (!entity) {
        return entity;
    }
    // An entity is in the list once, however often it is added: its end takes it out for good.
    if (!entity->_listed) {
        _entities.push_back(entity);
        entity->_listed = true;
    }
    entity->destroyed.add(this, &Game::onEntityDestroyed);
    entity->entityCreated.add(this, &Game::onEntityCreated);
    if (entity->view && entity->view->sprite) {
        auto& sprite = entity->view->sprite;
        (container != nullptr ? *container : static_cast<engine::DisplayObjectContainer&>(*this)).addChild(sprite);
        if (entity->body) {
            sprite->setPosition(entity->body->x, entity->body->y);
        }
    }
    return entity;
}

void Game::onEntityCreated(const std::shared_ptr<Entity>& entity, engine::DisplayObjectContainer* container) {
    addEntity(entity, container);
}

void Game::onEntityDestroyed(Entity& entity) {
    removeFromList(entity);
    if (entity.view && entity.view->sprite) {
        entity.view->sprite->removeFromParent();
    }
    entity.destroyed.remove(this, &Game::onEntityDestroyed);
    entity.entityCreated.remove(this, &Game::onEntityCreated);
}

void Game::removeFromList(Entity& entity) {
    auto found = std::find_if(_entities.begin(), _entities.end(),
                              [&entity](const std::shared_ptr<Entity>& listed) { return listed.get() == &entity; });
    if (found != _entities.end()) {
        // The list may be the last owner, and the entity is inside its own destroy.
        engine::retire(*found);
        entity._listed = false;
        _entities.erase(found);
    }
}

bool Game::checkVisibility(const Body& body, bool whole) const {
    // Before the match has its camera, everything counts as seen.
    return Camera::instance == nullptr || Camera::checkVisibility(body, whole);
}

void Game::stop() {
    auto leaving = std::make_shared<EntityList>(std::move(_entities));
    _entities.clear();
    for (auto entity = leaving->rbegin(); entity != leaving->rend(); ++entity) {
        Entity& going = **entity;
        going._listed = false;
        if (going.view && going.view->sprite) {
            going.view->sprite->removeFromParent();
        }
        going.destroyed.removeAll();
        going.entityCreated.removeAll();
        going.reset();
        going.destroy();
        engine::retire(std::move(going.targets));
        engine::retire(std::move(going.group));
        going.targets.reset();
        going.group.reset();
    }
    // Stop may run inside a handler of one of them: their memory goes between turns.
    engine::retire(std::move(leaving));
    enterFrame.remove(this, &Game::tick);
    ended.removeAll();
    won.removeAll();
    exitGameClicked.removeAll();
    restartGameClicked.removeAll();
    settingsClicked.removeAll();
    if (world) {
        world->destroy();
        engine::retire(std::move(world));
        world.reset();
    }
    // The world's display tree goes with it, not with the next match.
    engine::retire(std::move(worldSprite));
    worldSprite.reset();
    Entity::releaseAll();
    engine::log("[Game] REMOVE ALL");
    hearth::Delay::removeAll();
}

void Game::destroy() {
    if (game == this) {
        game = nullptr;
    }
    hearth::SizableGpuView::destroy();
}

void Game::endGame() {
    ended.dispatch();
    ended.removeAll();
}

void Game::winGame() {
    won.dispatch();
}

}  // namespace game
