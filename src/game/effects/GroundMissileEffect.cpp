/*
 * Carries a dust trail across the world by moving the particle emitter's origin instead of the
 * body. create() sets up physics, view, body and emitter and fixes the velocity once; each
 * update() lets the base class run, turns the body's displacement into a step of the emitter's
 * origin and zeroes the body. When the head is near or past the end, explode() hands the weapon
 * and targets to a GroundSmashEffect, announces it through entityCreated and destroys the missile.
 */
#include "game/effects/GroundMissileEffect.h"

#include <cmath>

#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/Physics.h"
#include "game/core/RiffwardenGame.h"
#include "game/core/Sounds.h"
#include "game/core/View.h"
#include "game/core/Weapon.h"
#include "game/effects/GroundSmashEffect.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
constexpr const char* TRAIL_ART = "inGame/dustBig1";
constexpr int TRAIL_PARTICLES = 10;
constexpr int TRAIL_FIRST_PARTICLES = 3;
constexpr int TRAIL_INTERVAL = 100;  // wall ms between new particles, at least
constexpr double TRAIL_LIFE = 0.5;
constexpr double TRAIL_VX = -0.5;  // px per update
constexpr double TRAIL_VX_VARIANCE = 1;
constexpr double TRAIL_VY = -1;
constexpr double TRAIL_VY_VARIANCE = 0.5;
constexpr double TRAIL_SPIN = -1;  // degrees per update
constexpr double TRAIL_SPIN_VARIANCE = 2;
constexpr double TRAIL_START_TURN_VARIANCE = 360;
constexpr double TRAIL_GRAVITY = 0.15;
}  // namespace

GroundMissileEffect::GroundMissileEffect(engine::Point start, engine::Point end, int size,
                                         std::shared_ptr<Weapon> weapon, std::shared_ptr<EntityList> targets)
    : end(end), _start(start), _size(size), _weapon(std::move(weapon)) {
    this->targets = std::move(targets);
}

void GroundMissileEffect::create(ViewClass) {
    physics = std::make_shared<Physics>(this);
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    body = Body::create(this);
    body->setSize(_size);

    // The end moves right and down by half the size, while the emitter starts half the size left
    // of and above the start. With size 40, an end of (300, 100) becomes (320, 120) and a start of
    // (100, 100) gives a first head of (80, 80).
    const double half = _size / 2.0;
    end.x += half;
    end.y += half;

    // The body stays at the world's origin, so the trail, in the sprite, is drawn in world coordinates.
    _emitter =
        engine::make<hearth::ParticleEmitter>(view->sprite, TRAIL_PARTICLES, hearth::Textures::getTexture(TRAIL_ART));
    _emitter->minParticles = TRAIL_FIRST_PARTICLES;
    _emitter->emitInterval = TRAIL_INTERVAL;
    _emitter->particleSize = _size;
    _emitter->lifeSpan = TRAIL_LIFE;
    _emitter->recycleParticles = true;
    _emitter->setVelocity(TRAIL_VX, TRAIL_VX_VARIANCE, TRAIL_VY, TRAIL_VY_VARIANCE);
    _emitter->setRotation(TRAIL_SPIN, TRAIL_SPIN_VARIANCE, 0, TRAIL_START_TURN_VARIANCE);
    _emitter->gravity = TRAIL_GRAVITY;
    _emitter->originPoint = engine::Point{_start.x - half, _start.y - half};
    _emitter->start();

    physics->setAngle(std::atan2(end.y - _start.y, end.x - _start.x), SPEED);
    physics->drag = 1;
}

engine::Point GroundMissileEffect::origin() const {
    // Before create() has made the emitter there is no head yet, so the start stands in for it.
    return _emitter && _emitter->originPoint ? *_emitter->originPoint : _start;
}

void GroundMissileEffect::update() {
    if (isDestroyed()) {
        return;
    }
    Entity::update();
    engine::Point head = origin();
    head.x += body->x;
    head.y += body->y;
    _emitter->originPoint = head;
    // The step now lives in the emitter's origin. Left in the body, it would be added again on the
    // next update.
    body->x = 0;
    body->y = 0;

    if (std::hypot(end.x - head.x, end.y - head.y) < END_RANGE * Game::unitSize() || hasPassedEnd()) {
        explode();
    } else {
        _emitter->update();
    }
}

// The sign of a dot product decides. With the end at x 300, the head at 310 and a velocity of (25,
// 0), it is -10 * 25 = -250, so the end is behind; exactly level with the end gives 0, which
// doesn't count as passed.
bool GroundMissileEffect::hasPassedEnd() const {
    const engine::Point head = origin();
    // Still on its way while the end lies ahead along the velocity.
    return (end.x - head.x) * physics->vx + (end.y - head.y) * physics->vy < 0;
}

void GroundMissileEffect::explode() {
    if (isDestroyed()) {
        return;
    }
    const engine::Point head = origin();
    auto smash = engine::make<GroundSmashEffect>(engine::Point{head.x, head.y - _size / 2.0}, _size * SMASH_SIZE,
                                                 _weapon, targets);
    RiffwardenGame* match = RiffwardenGame::current();
    // The smash lies with the other explosions, wherever the missile's trail was drawn.
    engine::DisplayObjectContainer* layer =
        match != nullptr && match->explodeLayer ? match->explodeLayer.get() : view->sprite->parent();
    entityCreated.dispatch(smash, layer);
    if (match != nullptr) {
        match->shake();
    }
    Sounds::play(Sounds::FX_OGRE_SMASH, SMASH_VOLUME);
    // Comes last, because the lines above still need the weapon, the targets and the sprite's
    // parent.
    destroy();
}

void GroundMissileEffect::destroy() {
    if (_emitter) {
        _emitter->destroy();
    }
    Entity::destroy();
    _weapon.reset();
}

void GroundMissileEffect::releaseReferences() {
    Entity::releaseReferences();
    _weapon.reset();
}

}  // namespace game
