/*
 * Builds, runs and takes down one match. `start` fixes the mode, speed and scale first, then
 * stacks the layers and adds the hero, the effects, the HUD and the director, each relying on what
 * was made before it. A frame steers the hero from the controls, sorts the units by depth, moves
 * the camera and the effects, fills the HUD, and only then updates the entities and the director.
 * The death of the hero or of the fountain leads to the same delayed game over. `stop` ends the
 * parts one by one and leaves the base class for last.
 */
#include "game/core/RiffwardenGame.h"

#include <algorithm>
#include <chrono>
#include <typeindex>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Timers.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/display/touch/Touch.h"
#include "engine/display/touch/TouchEvent.h"
#include "game/controls/ControlsHost.h"
#include "game/controls/GameInputs.h"
#include "game/core/Body.h"
#include "game/core/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Health.h"
#include "game/core/Sounds.h"
#include "game/effects/EffectsManager.h"
#include "game/effects/Particles.h"
#include "game/hud/GameHud.h"
#include "game/model/GameMode.h"
#include "game/model/GameModel.h"
#include "game/model/UnitProps.h"
#include "game/model/WaveStats.h"
#include "game/town/Fountain.h"
#include "game/town/Ground.h"
#include "game/town/TownBuildings.h"
#include "game/town/TownManager.h"
#include "game/units/BaseUnit.h"
#include "game/units/hero/Player.h"
#include "game/units/states/DeadState.h"
#include "hearth/Delay.h"
#include "hearth/device/DeviceUtils.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr double MS_PER_SECOND = 1000;
constexpr double DEPTH_X_WEIGHT = 0.1;
constexpr double HUD_SCALE = 1.2;  // of the screen scale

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
    // The view class passed in is ignored: the world needs a `WorldView`, whose sprite
    // `buildLayers` takes as the parent of the world's layers.
    void create(ViewClass) override { view = viewOf<WorldView>(this); }
};

/// Greater keys are drawn in front: lower on the screen, then further right, then taller.
double depthKey(const engine::DisplayObject& child) {
    // A child that is no view sprite, or whose entity or body is gone, gets 0 and so lies behind
    // every unit with a positive key.
    const auto* sprite = dynamic_cast<const ViewSprite*>(&child);
    const auto entity = sprite != nullptr ? sprite->entity() : nullptr;
    if (!entity || !entity->body) {
        return 0;
    }
    const Body& body = *entity->body;
    // A body at x 50, y 200 with height 80 gives 200 + 5 + 80 = 285. Ten pixels to the right weigh
    // as much as one pixel down.
    return body.y + DEPTH_X_WEIGHT * body.x + body.height;
}
}  // namespace

/// What the in-match controls ask of the match they steer.
class RiffwardenGame::Controls final : public engine::Object, public ControlsHost {
public:
    explicit Controls(RiffwardenGame* game) : _game(game) {}

    std::string mode() const override { return Game::mode; }
    // The qualified call reaches the display object's own `stage()`, because the static
    // `Game::stage` hides that name. Being the current game is not enough; the match must also be
    // on a stage.
    bool matchShown() const override { return Game::game == _game && _game->engine::DisplayObject::stage() != nullptr; }
    bool isPaused() const override { return _game->isPaused; }
    int stageWidth() const override { return Game::width; }
    int stageHeight() const override { return Game::height; }
    double unitSize() const override { return Game::unitSize(); }
    engine::Point pointer() const override { return {Game::mouseX, Game::mouseY}; }
    engine::Point heroCentre() const override {
        // Without a hero or a world there is nothing to aim from, so the middle of the screen
        // stands in.
        if (!_game->player || !_game->player->body || !Game::world || !Game::world->body) {
            return {Game::width / 2.0, Game::height / 2.0};
        }
        const Body& world = *Game::world->body;
        const Body& hero = *_game->player->body;
        // From world to screen place: scaled by the camera, then moved by the world's offset. A
        // hero's middle at 500 with scale 1.5 and the world at -200 lands at 550.
        return {hero.midX() * Camera::scale() + world.x, hero.midY() * Camera::scale() + world.y};
    }
    void openPauseDialog() override { _game->settingsClicked.dispatch(); }
    void resumeFromPause() override { _game->resumeRequested.dispatch(); }
    void zoomCamera(double step) override { Camera::setBaseScale(Camera::baseScale() + step); }
    void removeCoopPlayer(int seat) override { GameManager::removeCoopPlayer(seat); }

private:
    // The match owns these controls and ends them at its teardown.
    RiffwardenGame* _game;
};

// Null when no match is running, and also when the running game is of another kind.
RiffwardenGame* RiffwardenGame::current() {
    return dynamic_cast<RiffwardenGame*>(Game::game);
}

RiffwardenGame::RiffwardenGame(engine::Stage* stage, std::string mode) : Game(stage, std::move(mode)) {}

RiffwardenGame::~RiffwardenGame() = default;

// The new layer becomes the parent's last child, so the order of the calls is the drawing order:
// later layers cover earlier ones.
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
    GameHud::scale = hearth::DeviceUtils::screenScale() * HUD_SCALE;
    UnitProps::parseXml();
    // The model's rules (the insane speed, the second day, the scores at the end) read the mode of this match.
    GameModel::match.mode = Game::mode;
    GameModel::reset();
    Game::moveSpeed = GameModel::globalSpeed;
    fixWorldScale();
    Game::fastFactor = GameModel::desktopSpeedBoost * (GameModel::isGameInsane() ? INSANE_SPEED_FACTOR : 1);
    buildLayers();
    buildHero();
    // Attached after the background, the world and `hudLayer`, so the effects are drawn over all
    // three, including the HUD that is built next.
    addChild(effectsLayer);
    effects = engine::make<EffectsManager>(effectsLayer.get(), bgLayer.get());
    buildHud();
    engine::log("[RiffwardenGame] Started. mode = {}, unitSize = {}, scale = {}, moveSpeed = {}", Game::mode,
                Game::unitSize(), Game::scale, Game::moveSpeed);
    manager = engine::make<GameManager>(this);
    manager->start();
    // The town is built by the director's `start`, so the fountain can be listened to no earlier
    // than here.
    if (TownManager::buildings && TownManager::buildings->townCenter && TownManager::buildings->townCenter->health) {
        TownManager::buildings->townCenter->health->died.addOnce(this, &RiffwardenGame::onFountainDied);
    }
}

void RiffwardenGame::fixWorldScale() {
    // Everything of the match reads the loaded art's scale from here.
    Game::textureScale = hearth::Textures::textureScale();
    // One unit is 330 art pixels in high definition; the tuning gives it as a part of the screen's height.
    const double base = static_cast<double>(engine::toInt(BASE_UNIT_ART * Game::textureScale));
    const double fraction = GameModel::unitSize * (Game::mode == GameMode::ENDLESS ? ENDLESS_UNIT_FACTOR : 1);
    // The unit's height on screen is cut to whole pixels, then divided by the art's size. With a
    // screen height of 768, a fraction of 0.1 and art of 165 pixels, the scale is 76 / 165, about
    // 0.46, and the unit size comes out as 76 whatever the texture scale.
    Game::scale = static_cast<double>(engine::toInt(Game::height * fraction)) / base;
    Game::setUnitSize(base * Game::scale);
}

void RiffwardenGame::buildLayers() {
    bgLayer = makeLayer(*this);
    Game::world = engine::make<World>();
    Game::worldSprite = Game::world->view->sprite;
    // The container must be named: without one `addEntity` falls back to the world's sprite, which
    // would put the world inside itself.
    addEntity(Game::world, this);
    hudLayer = makeLayer(*this);
    effectsLayer = engine::make<engine::Sprite>();

    engine::Sprite& world = *Game::worldSprite;
    townLayerBottom = makeLayer(world, "TownLayerBottom", LAYER_ALPHA);
    forestLayer = makeLayer(world);
    friendsLayer = makeLayer(world);
    // The ground joins the world's sprite at this point, ahead of the layers for deaths, items and
    // units, so that those are drawn over it.
    buildGround();
    explodeLayer = makeLayer(world, "deathLayer");
    groundTopLayer = makeLayer(world);
    itemsLayer = makeLayer(world, "ItemsLayer");
    // Reads the ground's width and height, so it has to come after `buildGround`.
    sizeWorld();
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
    // A unit's kind overrules the container the caller asked for: followers go to the spawn layer,
    // other units to the sorted `unitsLayer`. Only entities without a kind keep the given
    // container, or land directly in the world when there is none.
    if (const std::string& kind = unitTypeOf(entity.get()); !kind.empty()) {
        container = kind == "follower" ? unitsSpawnLayer.get() : unitsLayer.get();
    }
    if (container == nullptr) {
        container = Game::worldSprite.get();
    }
    return Game::addEntity(entity, container);
}

// The top layer lies over the units, the bottom one between the spawn layer and `unitsLayer`.
void RiffwardenGame::addParticleSystem(const std::shared_ptr<engine::ParticleSystem>& system, bool useTopLayer) {
    (useTopLayer ? particleLayer : bottomParticleLayer)->addChild(system);
}

void RiffwardenGame::onTouch(engine::TouchEvent& event) {
    const auto touches = event.getTouches(this);
    // Only the first touch counts. An event with no touch on the match leaves the pointer at its
    // last place.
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
    // Both the hero's death and the fountain's arrive here; the flag lets only the first one
    // through, so the music and the delayed game over start once.
    if (endGamePending) {
        return;
    }
    endGamePending = true;
    if (GameModel::waveStats) {
        // Stamped now rather than in `showGameOver`, so the delay before the game over does not
        // count as time played.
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

// Jolts alternate in direction and are spaced by `delayMs`: 4 shakes at 50 ms come at 0, 50, 100
// and 150 ms with the signs + - + -, so an even number adds up to no shift.
void RiffwardenGame::shake(double scale, int numShakes, int delayMs) {
    const double size = static_cast<double>(engine::toInt(Game::unitSize() * SHAKE_SIZE * scale));
    for (int i = 0; i < numShakes; ++i) {
        const double sign = i % 2 == 0 ? 1 : -1;
        engine::after(this, engine::Ms{static_cast<double>(delayMs) * i},
                      [this, sign, size] { jolt(sign * size, sign * size * SHAKE_VERTICAL); });
    }
}

void RiffwardenGame::jolt(double dx, double dy) {
    // A jolt that comes after the match has stopped finds no world, or the world of the next match.
    if (Game::game == this && Game::world && Game::world->body) {
        Game::world->body->x += dx;
        Game::world->body->y += dy;
    }
}

void RiffwardenGame::buildGround() {
    Ground::init();
    // Calls the base `addEntity` directly, past this class's choice of layer by unit kind.
    Game::addEntity(Ground::entity, Game::worldSprite.get());
}

void RiffwardenGame::sizeWorld() {
    Game::world->body = Body::create(Game::world.get());
    Game::world->body->setSize(Ground::width(), Ground::height());
}

void RiffwardenGame::stopGround() {
    Ground::destroy();
}

void RiffwardenGame::buildHero() {
    player = engine::make<Player>(false);
    addEntity(player);
    Game::worldSprite->addChild(particleLayer);
    camera = engine::make<Camera>(player, Game::world);
    camera->ignoreTarget = Game::mode == GameMode::ENDLESS;
}

void RiffwardenGame::buildHud() {
    _controls = engine::make<Controls>(this);
    // The match owns the controls and the HUD gets only a weak pointer, so the HUD cannot keep
    // them alive after `stopHud`.
    hud = engine::make<GameHud>(this, hudLayer.get(), std::weak_ptr<ControlsHost>(_controls));
    // The HUD's clicks are passed on through the match's own signals, each at most once: a second
    // press of restart sends nothing.
    hud->restartGameClicked.addOnce(this, &RiffwardenGame::onHudRestart);
    hud->exitGameClicked.addOnce(this, &RiffwardenGame::onHudExit);
}

void RiffwardenGame::onHudRestart() {
    restartGameClicked.dispatch();
}

void RiffwardenGame::onHudExit() {
    exitGameClicked.dispatch();
}

void RiffwardenGame::stopHud() {
    // The HUD ends before the controls it was given. The reset after the move leaves the field
    // null whatever `retire` does with its argument, so a second call finds nothing to end.
    if (hud) {
        hud->destroy();
        engine::retire(std::move(hud));
        hud.reset();
    }
    if (_controls) {
        _controls->destroy();
        engine::retire(std::move(_controls));
        _controls.reset();
    }
}

void RiffwardenGame::steerHero() {
    Player& hero = *player;
    const bool overlay = hud && hud->isOverlayOpen();
    // In these states the hero is told to stand still, and the early return leaves its walk factor
    // and the camera offsets as they were.
    if (overlay || hero.headsBeBanging || hero.isSoloing() || hero.isVictorious) {
        hero.setMoveTarget(0, 0);
        return;
    }
    const auto& controls = hud ? hud->controls : nullptr;
    if (controls && controls->enabled()) {
        hero.setMoveTarget(controls->dx, controls->dy);
        hero.walkFactor = walkFactorOf(controls->analogValue);
    } else {
        hero.setMoveTarget(0, 0);
    }
    const bool square = Game::mode == GameMode::NORMAL && hearth::DeviceUtils::isSquarescreen();
    Camera::offsetX = square ? SQUARE_CAMERA_OFFSET_X : CAMERA_OFFSET_X;
    Camera::offsetY = 0;
}

double RiffwardenGame::walkFactorOf(double analogValue) {
    // Small movements of the stick give no walking at all. From the dead zone up, that exact value
    // included, the factor is held between the minimum and the maximum.
    if (analogValue < WALK_DEAD_ZONE) {
        return 0;
    }
    return std::clamp(analogValue, MIN_WALK_FACTOR, MAX_WALK_FACTOR);
}

void RiffwardenGame::updateFrame() {
    // Only the frame that first finds the hero dead stops here. With `endGamePending` set, later
    // frames run in full, so the world keeps moving until the game over.
    if (player->isDead() && !endGamePending) {
        scheduleEndGame();
        // The check avoids entering `DeadState` a second time when the hero is already in it.
        if (player->state && !player->state->isCurrent(std::type_index(typeid(DeadState)))) {
            player->state->changeState<DeadState>();
        }
        return;
    }
    steerHero();
    // The hero's parent tells which case holds. While it is away from `unitsLayer`, the units keep
    // the order of the last sort.
    if (player->view && player->view->sprite && player->view->sprite->parent() == unitsLayer.get()) {
        sortUnits();
    } else {
        // The hero is lifted out of the units for its solo: the particles still go over it.
        Game::worldSprite->addChild(particleLayer);
    }
    camera->update();
    effects->update();
    // Slow motion does not slow the particles; the fast factor speeds them.
    Particles::update(Game::frameDelta / MS_PER_SECOND / Game::slowFactor);
    Ground::update();
    if (hud) {
        // The counts are handed over before the entities update, so a note gained during
        // `Game::updateFrame` shows on the next frame.
        hud->setNoteCount(player->noteCount);
        hud->setGoldCount(GameModel::waveStats ? GameModel::waveStats->goldCollected : 0);
        hud->update();
    }
    Game::updateFrame();
    // Comes after the entities, so the director judges waves and solo buttons by this frame's
    // state.
    if (manager) {
        manager->update();
    }
}

void RiffwardenGame::stop() {
    // The shake's jolts run on the wall clock: none may land on the next match's world.
    engine::timers().cancelOwner(this);
    removeChildren();
    stopGround();
    if (effects) {
        effects->destroy();
        engine::retire(std::move(effects));
        effects.reset();
    }
    // The director ends before the camera and the HUD, to which it holds pointers of its own.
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
    // The listener has to be removed while the stage pointer is still set; the next step clears
    // it.
    if (Game::stage != nullptr) {
        Game::stage->touched.remove(this, &RiffwardenGame::onTouch);
    }
    Game::stage = nullptr;
    resumeRequested.removeAll();
    // The hero is read after its end; its memory goes with the turn.
    engine::retire(std::move(player));
    player.reset();
    Game::stop();
}

}  // namespace game
