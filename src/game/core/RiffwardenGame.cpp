#include "game/core/RiffwardenGame.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/display/touch/Touch.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Sounds.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/Particles.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/WaveStats.h"
#include "game/units/BaseUnit.h"
#include "hearth/Delay.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double MS_PER_SECOND = 1000;
constexpr double DEPTH_X_WEIGHT = 0.1;

/// The world's entity: its sprite holds every world layer, its body's place is the camera's offset.
class WorldView final : public View {
public:
    using View::View;
    void init() override {
        View::init();
        sprite = makeSprite();
    }
};

class World final : public Entity {
public:
    void create(ViewClass) override { view = viewOf<WorldView>(this); }
};

/// Greater keys are drawn in front: lower on the screen, then further right, then taller.
double depthKey(const engine::DisplayObject& child) {
    const auto* sprite = dynamic_cast<const ViewSprite*>(&child);
    const auto entity = sprite != nullptr ? sprite->entity() : nullptr;
    if (!entity || !entity->body) {
        return 0;
    }
    const Body& body = *entity->body;
    return body.y + DEPTH_X_WEIGHT * body.x + body.height;
}
}  // namespace

RiffwardenGame* RiffwardenGame::current() {
    return dynamic_cast<RiffwardenGame*>(Game::game);
}

RiffwardenGame::RiffwardenGame(engine::Stage* stage, std::string mode) : Game(stage, std::move(mode)) {}

RiffwardenGame::~RiffwardenGame() = default;

std::shared_ptr<engine::Sprite> RiffwardenGame::makeLayer(engine::DisplayObjectContainer& parent, const char* name,
                                                          double alpha) {
    auto layer = engine::make<engine::Sprite>();
    layer->setName(name);
    layer->setAlpha(alpha);
    parent.addChild(layer);
    return layer;
}

void RiffwardenGame::start() {
    Game::start();
    if (Game::stage != nullptr) {
        Game::stage->touched.add(this, &RiffwardenGame::onTouch);
    }
    UnitProps::parseXml();
    GameModel::reset();
    Game::moveSpeed = GameModel::globalSpeed;
    fixWorldScale();
    Game::fastFactor = GameModel::desktopSpeedBoost * (GameModel::isGameInsane() ? INSANE_SPEED_FACTOR : 1);
    buildLayers();
    buildHero();
    addChild(effectsLayer);
    effects = engine::make<EffectsManager>(effectsLayer.get(), bgLayer.get());
    buildHud();
    engine::log("[RiffwardenGame] Started. mode = {}, unitSize = {}, scale = {}, moveSpeed = {}", Game::mode,
                Game::unitSize(), Game::scale, Game::moveSpeed);
    manager = engine::make<GameManager>(this);
    manager->start();
}

void RiffwardenGame::fixWorldScale() {
    // One unit is 330 art pixels in high definition; the tuning gives it as a part of the screen's height.
    const double base = static_cast<double>(engine::toInt(BASE_UNIT_ART * hearth::Textures::textureScale()));
    const double fraction = GameModel::unitSize * (Game::mode == GameMode::ENDLESS ? ENDLESS_UNIT_FACTOR : 1);
    Game::scale = static_cast<double>(engine::toInt(Game::height * fraction)) / base;
    Game::setUnitSize(base * Game::scale);
}

void RiffwardenGame::buildLayers() {
    bgLayer = makeLayer(*this);
    Game::world = engine::make<World>();
    Game::worldSprite = Game::world->view->sprite;
    addEntity(Game::world, this);
    hudLayer = makeLayer(*this);
    effectsLayer = engine::make<engine::Sprite>();

    engine::Sprite& world = *Game::worldSprite;
    townLayerBottom = makeLayer(world, "TownLayerBottom", LAYER_ALPHA);
    forestLayer = makeLayer(world);
    friendsLayer = makeLayer(world);
    buildGround();
    explodeLayer = makeLayer(world, "deathLayer");
    groundTopLayer = makeLayer(world);
    itemsLayer = makeLayer(world, "ItemsLayer");
    unitsSpawnLayer = makeLayer(world);
    bottomParticleLayer = makeLayer(world);
    unitsLayer = makeLayer(world, "UnitsLayer", LAYER_ALPHA);
    townLayerTop = makeLayer(world, "TownLayerTop");
    floatsLayer = makeLayer(world, "", LAYER_ALPHA);
    // The particles go on last, over whatever the hero brings with it.
    particleLayer = engine::make<engine::Sprite>();
    particleLayer->setAlpha(LAYER_ALPHA);
}

std::shared_ptr<Entity> RiffwardenGame::addEntity(const std::shared_ptr<Entity>& entity,
                                                  engine::DisplayObjectContainer* container) {
    if (const std::string& kind = unitTypeOf(entity.get()); !kind.empty()) {
        container = kind == "follower" ? unitsSpawnLayer.get() : unitsLayer.get();
    }
    if (container == nullptr) {
        container = Game::worldSprite.get();
    }
    return Game::addEntity(entity, container);
}

void RiffwardenGame::addParticleSystem(const std::shared_ptr<engine::ParticleSystem>& system, bool useTopLayer) {
    (useTopLayer ? particleLayer : bottomParticleLayer)->addChild(system);
}

void RiffwardenGame::onTouch(engine::TouchEvent& event) {
    const auto touches = event.getTouches(this);
    if (!touches.empty()) {
        const engine::Point at = touches.front()->location(*this);
        Game::mouseX = at.x;
        Game::mouseY = at.y;
    }
}

void RiffwardenGame::sortUnits() {
    unitsLayer->sortChildren(
        [](const engine::DisplayObject& a, const engine::DisplayObject& b) { return depthKey(a) < depthKey(b); });
}

void RiffwardenGame::scheduleEndGame() {
    if (endGamePending) {
        return;
    }
    endGamePending = true;
    if (GameModel::waveStats) {
        GameModel::waveStats->gameEndTime = static_cast<double>(engine::toInt(engine::clock().now().count()));
    }
    isEnding = true;
    Sounds::endPowerup();
    Sounds::musicGroup().stopAll();
    Sounds::playMusic(Sounds::MUSIC_DIED, engine::Ms{0}, 1, false);
    hearth::Delay::call(this, &RiffwardenGame::showGameOver, GAME_OVER_DELAY);
}

void RiffwardenGame::showGameOver() {
    Sounds::playMusic(Sounds::MUSIC_GAME_OVER, engine::Ms{0}, 1, false);
    endGame();
}

void RiffwardenGame::onFountainDied() {
    scheduleEndGame();
}

void RiffwardenGame::shake(double scale, int numShakes, int delayMs) {
    const double size = static_cast<double>(engine::toInt(Game::unitSize() * SHAKE_SIZE * scale));
    for (int i = 0; i < numShakes; ++i) {
        const double sign = i % 2 == 0 ? 1 : -1;
        engine::after(this, engine::Ms{static_cast<double>(delayMs) * i},
                      [this, sign, size] { jolt(sign * size, sign * size * SHAKE_VERTICAL); });
    }
}

void RiffwardenGame::jolt(double dx, double dy) {
    // A jolt that comes after the match has stopped finds no world.
    if (Game::world && Game::world->body) {
        Game::world->body->x += dx;
        Game::world->body->y += dy;
    }
}

void RiffwardenGame::buildGround() {
    // The world's size until the ground gives its own.
    Game::world->body = Body::create(Game::world.get());
    Game::world->body->setSize(Game::width, Game::height);
}

void RiffwardenGame::stopGround() {}

void RiffwardenGame::buildHero() {
    Game::worldSprite->addChild(particleLayer);
    camera = engine::make<Camera>(std::shared_ptr<Entity>(), Game::world);
    camera->ignoreTarget = Game::mode == GameMode::ENDLESS;
}

void RiffwardenGame::buildHud() {}

void RiffwardenGame::stopHud() {}

void RiffwardenGame::steerHero() {}

void RiffwardenGame::updateFrame() {
    steerHero();
    if (particleLayer->parent() != nullptr) {
        sortUnits();
    }
    camera->update();
    effects->update();
    // Slow motion does not slow the particles; the fast factor speeds them.
    Particles::update(Game::frameDelta / MS_PER_SECOND / Game::slowFactor);
    Game::updateFrame();
    if (manager) {
        manager->update();
    }
}

void RiffwardenGame::stop() {
    removeChildren();
    stopGround();
    if (effects) {
        effects->destroy();
        engine::retire(std::move(effects));
        effects.reset();
    }
    if (manager) {
        manager->destroy();
        engine::retire(std::move(manager));
        manager.reset();
    }
    if (camera) {
        camera->destroy();
        engine::retire(std::move(camera));
        camera.reset();
    }
    stopHud();
    if (Game::stage != nullptr) {
        Game::stage->touched.remove(this, &RiffwardenGame::onTouch);
    }
    Game::stage = nullptr;
    engine::retire(std::move(player));
    player.reset();
    Game::stop();
}

}  // namespace game
