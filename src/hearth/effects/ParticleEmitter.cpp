/*
 * Runs a set of particles kept as a list from newest to oldest, in which each particle owns the
 * next older one. `start` fills the list, and each `update` moves the particles, recycles or
 * removes the dead ones, adds new ones where the limits and the emission time allow, and reports
 * completion once the list is empty. `setUp` gives both new and recycled particles their random
 * starting values, so changed settings reach a particle only at its next setup.
 */
#include "hearth/effects/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/display/Image.h"

namespace hearth {

namespace {
constexpr double RADIANS = 0.017453292519943295;  // per degree
constexpr double DEATH_LIFE = 0.01;               // a particle below this life is dead

/// Uniform in [-1, 1).
double spread() {
    return engine::random().next() * 2 - 1;
}

double nowMs() {
    return static_cast<double>(engine::clock().now().count());
}
}  // namespace

ParticleEmitter::ParticleEmitter(std::shared_ptr<engine::DisplayObjectContainer> root, int numParticles,
                                 std::shared_ptr<engine::Texture> texture)
    : maxParticles(numParticles), imageTexture(std::move(texture)), _root(std::move(root)) {}

void ParticleEmitter::start() {
    _paused = false;
    for (int i = 0; i < maxParticles && _live < maxParticles; ++i) {
        addParticle();
        // With an emission interval, only the minimum appears at once and `update` adds the rest
        // over time: 20 particles at most, 5 at least and an interval set give 5 here. Without an
        // interval the loop goes on to the maximum.
        if (!emissionAllowed() && _live >= minParticles) {
            break;
        }
    }
}

void ParticleEmitter::update() {
    if (_completed || _destroyed) {
        return;
    }
    int walked = 0;
    for (Particle* particle = _head.get(); particle != nullptr; ++walked) {
        engine::Image& image = *particle->sprite;
        // Moves by the old velocity first; gravity and friction count from the next step. With
        // `vy` 0, gravity 1 and friction 0.9, the particle moves by 0, then 0.9, then 1.71.
        image.setPosition(image.x() + particle->vx, image.y() + particle->vy);
        image.setRotation(image.rotation() + particle->vr);
        particle->vy += gravity;
        particle->vy *= yFriction;
        particle->vx *= xFriction;
        particle->decay();
        if (particle->lifeSpan >= DEATH_LIFE) {
            particle = particle->prev.get();
        } else if (recycleParticles) {
            setUp(*particle);
            particle = particle->prev.get();
        } else {
            // The particle is gone after this call, so the walk goes on from the older one that
            // `remove` returns.
            particle = remove(*particle);
        }
    }
    // When recycling, the emitter fills up whenever it holds fewer than the maximum; otherwise it
    // does so only until that many have been added in total.
    const bool topUp = (walked < maxParticles && recycleParticles) || _added < maxParticles;
    if (!_paused && topUp) {
        while (_live < maxParticles && emissionAllowed()) {
            addParticle();
        }
    }
    if (!_head) {
        // Set before the dispatch, so a listener that calls `update` finds the emitter already
        // finished.
        _completed = true;
        completed.dispatch(*this);
    }
}

bool ParticleEmitter::emissionAllowed() const {
    return nowMs() >= _nextEmission;
}

void ParticleEmitter::addParticle() {
    auto particle = std::make_unique<Particle>(engine::make<engine::Image>(imageTexture));
    setUp(*particle);
    if (_root) {
        _root->addChild(particle->sprite);
    }
    if (_head) {
        // The link back has to be set before `_head` is moved from, which leaves it null.
        _head->next = particle.get();
    }
    particle->prev = std::move(_head);
    _head = std::move(particle);
    ++_live;
    if (emitInterval > 0) {
        // Holds back the next particle, so with an interval `update` adds at most one per call.
        _nextEmission = nowMs() + emitInterval;
    }
    ++_added;
}

void ParticleEmitter::setUp(Particle& particle) {
    engine::Image& image = *particle.sprite;
    // A size of 32 with a variance of 8 is drawn from 24 up to just under 40.
    const int size = static_cast<int>(engine::toInt(particleSize + particleSizeVariance * spread()));
    particle.decayAlpha = decayAlpha;
    image.setScale(1);
    const double width = image.texture()->width();
    image.setPivot(std::floor(width / 2), std::floor(image.texture()->height() / 2));
    // The size is the drawn width in pixels: size 32 on a 64-pixel texture is scale 0.5. An empty
    // texture gets scale 0 instead of a division by zero.
    image.setScale(width > 0 ? size / width : 0);
    const double x = originPoint ? originPoint->x : -image.width() / 2;
    const double y = originPoint ? originPoint->y : 0;
    image.setPosition(x + startXVariance * spread(), y + startYVariance * spread());
    image.setRotation((startR + startRVariance * spread()) * RADIANS);
    particle.vr = (vr + vrVariance * spread()) * RADIANS;
    particle.vx = vx + vxVariance * spread();
    particle.vy = vy + vyVariance * spread();
    particle.lifeSpan = lifeSpan + lifeSpanVariance * spread();
    // A recycled particle may have faded almost to nothing in its last life.
    image.setAlpha(1);
}

Particle* ParticleEmitter::remove(Particle& particle) {
    particle.sprite->removeFromParent();
    Particle* older = particle.prev.get();
    Particle* newer = particle.next;
    // The owner is the newer neighbour or, for the newest particle, the head. Taking B out of C,
    // B, A makes C own A, points A back to C and returns A; `gone` keeps B alive until its own
    // link has been moved out.
    std::unique_ptr<Particle>& owner = newer != nullptr ? newer->prev : _head;
    std::unique_ptr<Particle> gone = std::move(owner);
    owner = std::move(gone->prev);
    if (older != nullptr) {
        older->next = newer;
    }
    --_live;
    return older;
}

void ParticleEmitter::setVelocity(double newVx, double newVxVariance, double newVy, double newVyVariance) {
    vx = newVx;
    vxVariance = newVxVariance;
    vy = newVy;
    vyVariance = newVyVariance;
}

// Angles are given in degrees, per step for the spin; `setUp` turns them into radians, so 90
// becomes about 1.57.
void ParticleEmitter::setRotation(double rotation, double rotationVariance, double startRotation,
                                  double startRotationVariance) {
    vr = rotation;
    vrVariance = rotationVariance;
    startR = startRotation;
    startRVariance = startRotationVariance;
}

void ParticleEmitter::destroy() {
    for (Particle* particle = _head.get(); particle != nullptr; particle = particle->prev.get()) {
        particle->sprite->removeFromParent();
        particle->sprite->setAlpha(1);
    }
    // From here on `update` returns at once, so the sprites taken off the display are no longer
    // moved.
    _destroyed = true;
    _root = nullptr;
    Object::destroy();
}

}  // namespace hearth
