#pragma once
/// A small particle effect computed on the processor: smoke rising from a cursed unit, a dust trail behind a
/// ground missile, rings of smoke after a ground smash. Its particles are plain images in a container of the
/// owner's choosing, so they move and scale with it. The owner sets the parameters in code.
///
/// It has no clock: every `update` is one step of fixed size, so speeds are in pixels per step. Only the spacing
/// of emissions is measured in milliseconds of the wall clock.

#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Texture.h"
#include "engine/render/Geometry.h"
#include "hearth/effects/Particle.h"

namespace hearth {

class ParticleEmitter : public engine::Object {
public:
    ParticleEmitter(std::shared_ptr<engine::DisplayObjectContainer> root, int numParticles = 10,
                    std::shared_ptr<engine::Texture> imageTexture = nullptr);

    /// Particles kept alive.
    int maxParticles;
    /// Particles that `start` adds at once while an emission interval holds back the rest.
    int minParticles = 1;
    /// Least wall-clock time between two emissions, in ms; 0 emits without delay.
    int emitInterval = 0;
    /// A dead particle is set up afresh in its place instead of being removed.
    bool recycleParticles = true;
    std::shared_ptr<engine::Texture> imageTexture;
    /// In the container's space; unset, particles start half their width left of 0, at 0.
    std::optional<engine::Point> originPoint;
    double startXVariance = 0;  // px
    double startYVariance = 0;
    int particleSize = 20;  // px across
    int particleSizeVariance = 10;
    double vx = 0;  // px per step
    double vxVariance = 3;
    double vy = -5;  // up
    double vyVariance = 2;
    double startR = 0;  // degrees
    double startRVariance = 0;
    double vr = 0;  // degrees per step
    double vrVariance = 0;
    double lifeSpan = 1;
    double lifeSpanVariance = 0;
    double gravity = 0;  // px per step, added to the vertical speed each step
    double xFriction = 1;
    double yFriction = 1;
    bool decayAlpha = true;

    /// Once, when the last particle is gone.
    engine::Signal<ParticleEmitter&> completed;

    /// Fills up at once, or to `minParticles` when an interval holds back the rest. `update` also emits.
    void start();
    /// One step. Nothing once completed or destroyed.
    void update();
    /// No new particles; the live ones move on, and recycling ones are still set up afresh.
    void pause() { _paused = true; }
    void setVelocity(double vx = 1, double vxVariance = 0, double vy = 1, double vyVariance = 0);
    /// Degrees.
    void setRotation(double rotation, double rotationVariance, double startRotation = 0,
                     double startRotationVariance = 0);
    /// Takes every image off the screen; the owner never steps or starts the emitter again.
    void destroy() override;

    int numParticles() const { return _live; }
    int particlesAdded() const { return _added; }
    bool isCompleted() const { return _completed; }
    /// The newest particle; older ones follow through `prev`.
    const Particle* head() const { return _head.get(); }

private:
    void addParticle();
    void setUp(Particle& particle);
    /// Unlinks a dead particle; returns the one older than it.
    Particle* remove(Particle& particle);
    bool emissionAllowed() const;

    std::shared_ptr<engine::DisplayObjectContainer> _root;
    std::unique_ptr<Particle> _head;
    int _live = 0;
    int _added = 0;
    double _nextEmission = 0;  // ms of the wall clock
    bool _paused = false;
    bool _completed = false;
    bool _destroyed = false;
};

}  // namespace hearth
