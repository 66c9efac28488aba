/*
 * Builds a crater, strikes the targets standing on it and lets four rings of smoke burn out. All
 * of this is set up in create(); afterwards update() only drives the emitters. Each ring reports
 * its end to onRingComplete(), and the last report starts the crater's fade and the timer that
 * destroys the effect. The weapon is shared with the maker and let go in both destroy() and
 * releaseReferences().
 */
#include "game/effects/GroundSmashEffect.h"

#include <chrono>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Timers.h"
#include "engine/core/Tween.h"
#include "engine/display/DisplayProperties.h"
#include "game/core/Body.h"
#include "game/core/Game.h"
#include "game/core/View.h"
#include "game/core/Weapon.h"
#include "hearth/textures/Textures.h"

namespace game {

namespace {
using namespace std::chrono_literals;

constexpr double MAX_TILT = 0.03 * std::numbers::pi;  // radians, either way
constexpr auto BOUNCE_TIME = 250ms;
constexpr double SQUASH = 0.9;      // of the crater's height, before the bounce
constexpr double SINK = 0.05;       // of the size, below its place before the bounce
constexpr double FOOT_LINE = 0.9;   // of a target's height: where its feet strip starts
constexpr double FOOT_STRIP = 0.2;  // of a target's height
constexpr double HIT_PADDING = 0.8;
constexpr auto FADE_TIME = 500ms;

/// One ring of smoke: its particles' size as a share of the crater's, how many, and its art.
struct Ring {
    // The size is a factor on the crater's width in pixels, and the art is a suffix put after the
    // texture prefix, as in "inGame/dustBig1".
    double size;
    int particles;
    const char* art;
};
constexpr Ring RINGS[] = {{0.2, 5, "Big1"}, {0.1, 8, "Big2"}, {0.02, 10, "Small1"}, {0.04, 5, "Small2"}};

constexpr double RING_LIFE = 1.2;
constexpr double RING_VX_VARIANCE = 2;  // px per update
constexpr double RING_VY = -4;
constexpr double RING_VY_VARIANCE = 1;
constexpr double RING_SPIN = -2;  // degrees per update
constexpr double RING_SPIN_VARIANCE = 4;
constexpr double RING_START_TURN_VARIANCE = 360;
constexpr double RING_SPREAD_X = 0.25;  // of the size
constexpr double RING_SPREAD_Y = 0.15;
constexpr double RING_GRAVITY = 0.15;
constexpr double RING_DROP = 0.25;  // unit sizes below the crater's centre
}  // namespace

GroundSmashEffect::GroundSmashEffect(engine::Point center, int size, std::shared_ptr<Weapon> weapon,
                                     std::shared_ptr<EntityList> targets, std::string texture)
    : _center(center), _size(size), _weapon(std::move(weapon)), _texture(std::move(texture)) {
    this->targets = std::move(targets);
}

void GroundSmashEffect::create(ViewClass) {
    view = engine::make<View>(this);
    view->sprite = view->makeSprite();
    body = Body::create(this);
    // Must come first: hitTargets() tests against the body sized here, and addRings() centres the
    // smoke by the ground's width and height.
    placeCrater();
    hitTargets();
    addRings();
}

void GroundSmashEffect::placeCrater() {
    auto& random = engine::random();
    _groundSmash = hearth::Textures::getImage("inGame/" + _texture + "Crater");
    engine::Image& crater = *_groundSmash;
    const double width = crater.quadWidth();
    const double height = crater.quadHeight();
    // With the pivot in the middle, mirroring and tilting leave the crater in place.
    crater.setPivot(width / 2, height / 2);
    // For a size of 200 and art of 400 by 200, the scale is 0.5, the ground measures 200 by 100
    // and the crater's middle sits at (100, 50) in the sprite. Art without width keeps scale 1,
    // which avoids a division by zero.
    const double scale = width > 0 ? _size / width : 1;
    crater.setScale(scale);
    const double x = width * scale / 2;
    const double y = height * scale / 2;
    crater.setPosition(x, y);
    if (random.next() < 0.5) {
        crater.setScaleX(-crater.scaleX());
    }
    crater.setRotation(random.between(-MAX_TILT, MAX_TILT));
    _groundWidth = width * scale;
    _groundHeight = height * scale;
    view->sprite->addChild(_groundSmash);

    // Only the vertical scale is animated, so a mirrored, negative horizontal scale survives. At
    // size 200 the crater starts 10 px low and at nine tenths of its height.
    engine::tweens().fromTo(
        this, BOUNCE_TIME,
        {{alphaOf(crater), 0, 1}, {yOf(crater), y + SINK * _size, y}, {scaleYOf(crater), scale * SQUASH, scale}},
        {.ease = engine::Ease::BounceOut});

    body->setSize(_groundWidth, _groundHeight);
    body->x = _center.x - _groundWidth / 2;
    // Half of the squashed height is taken off: a ground 100 high puts the body's top 45 px above
    // the centre, not 50.
    body->y = _center.y - _groundHeight * SQUASH / 2;
}

void GroundSmashEffect::hitTargets() {
    if (!_weapon || !targets) {
        return;
    }
    // Set before the first hit so that the mark is there during each hitEntity() call; this class
    // doesn't take it back.
    _weapon->isExplosive = true;
    // A copy: a hit may take its target out of the list.
    const EntityList snapshot = *targets;
    for (auto target = snapshot.rbegin(); target != snapshot.rend(); ++target) {
        const std::shared_ptr<Entity>& entity = *target;
        if (!entity || !entity->body || entity->body->hitAreas.empty()) {
            continue;
        }
        // The test uses a clone, so the target's own hit area stays as it was. An area at y 100
        // with height 50 becomes a strip from 145 to 155, reaching a little below its lower edge
        // at 150. Only the first hit area counts.
        std::shared_ptr<Body> feet = entity->body->hitAreas.front()->clone();
        const double height = feet->height;
        feet->y += height * FOOT_LINE;
        feet->setSize(feet->width, height * FOOT_STRIP);
        if (Body::testBoxCollisionByBody(*feet, *body, HIT_PADDING)) {
            _weapon->hitEntity(entity, _weapon->currentBullet.get());
        }
    }
}

void GroundSmashEffect::addRings() {
    const double originX = _groundWidth / 2;
    const double originY = _groundHeight / 2 + RING_DROP * Game::unitSize();
    for (const Ring& ring : RINGS) {
        auto emitter = engine::make<hearth::ParticleEmitter>(
            view->sprite, ring.particles, hearth::Textures::getTexture("inGame/" + _texture + ring.art));
        // The cast drops fractions: for a size of 120 the four rings get particles of 24, 12, 2
        // and 4 px.
        emitter->particleSize = static_cast<int>(ring.size * _size);
        emitter->lifeSpan = RING_LIFE;
        // Without recycling a ring runs out of particles, which is what lets it complete and the
        // effect end.
        emitter->recycleParticles = false;
        emitter->setVelocity(0, RING_VX_VARIANCE, RING_VY, RING_VY_VARIANCE);
        emitter->setRotation(RING_SPIN, RING_SPIN_VARIANCE, 0, RING_START_TURN_VARIANCE);
        emitter->startXVariance = RING_SPREAD_X * _size;
        emitter->startYVariance = RING_SPREAD_Y * _size;
        emitter->gravity = RING_GRAVITY;
        emitter->originPoint = engine::Point{originX, originY};
        emitter->completed.add(this, &GroundSmashEffect::onRingComplete);
        emitter->start();
        _emitters.push_back(std::move(emitter));
    }
}

void GroundSmashEffect::onRingComplete(hearth::ParticleEmitter& ring) {
    ring.pause();
    if (isDestroyed()) {
        return;
    }
    // The first three rings to finish only raise the count; the fourth goes on to the fade.
    if (++_emittersComplete < static_cast<int>(_emitters.size())) {
        return;
    }
    // Read only now, so a removeDelay set after creation still applies. With 2000 ms the fade
    // waits 1500, lasts 500 and ends just as the effect is destroyed.
    const auto delay = engine::Ms{removeDelay};
    engine::tweens().to(this, FADE_TIME, {{alphaOf(*_groundSmash), 0}}, {.delay = delay - FADE_TIME});
    engine::after(this, delay, [this] { destroy(); });
}

void GroundSmashEffect::update() {
    Entity::update();
    for (const auto& emitter : _emitters) {
        emitter->update();
    }
}

void GroundSmashEffect::destroy() {
    for (const auto& emitter : _emitters) {
        emitter->destroy();
    }
    Entity::destroy();
    _weapon.reset();
}

void GroundSmashEffect::releaseReferences() {
    Entity::releaseReferences();
    _weapon.reset();
}

}  // namespace game
