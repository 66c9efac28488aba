#pragma once
/// A running particle effect: an emitter that gives birth to particles at a steady rate and the particles
/// themselves, each moving, growing, turning and fading from its start to its finish over its life. It knows no
/// display or GPU; a renderer draws `particles()` as quads of one texture, centred on each particle.
///
/// Every setting of the definition can change while it runs (`config()`, `setCapacity`, `setEmissionRate`); new
/// settings shape the particles born after the change. Randomness comes only from the engine's generator, so a
/// seed replays the same effect.

#include <cstdint>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"
#include "engine/display/particles/ParticleConfig.h"

namespace engine {

struct Particle {
    /// The centre, in the system's coordinates.
    double x = 0;
    double y = 0;
    /// Pixels across, and the same as a scale of the texture.
    double size = 0;
    double scale = 1;
    /// Radians, clockwise on a y-down screen.
    double rotation = 0;
    /// Channels in [0, 1], not premultiplied.
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    /// 0xRRGGBB.
    std::uint32_t colour() const;
};

class ParticleSimulation {
public:
    /// `textureWidth` turns sizes into scales; unset leaves every scale at 1.
    explicit ParticleSimulation(ParticleConfig config, double textureWidth = NaN);
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;
    ~ParticleSimulation();

    /// Emits for that many seconds; unset takes the definition's duration, and infinity (or a negative
    /// duration) emits until `stop`.
    void start(double seconds = NaN);
    /// No more births; the live particles finish their lives.
    void stop();
    /// Removes every live particle at once; emission goes on if it was running.
    void clear();

    /// Moves the effect on by `seconds`. Any length takes bounded time: of a long step only the last lifespan
    /// is simulated, since nothing born before it is still alive at its end.
    void advance(double seconds);

    bool emitting() const { return _emitting; }
    std::size_t size() const { return _particles.size(); }
    /// Oldest first, so that drawing in order puts the newest on top.
    const std::vector<Particle>& particles() const { return _particles; }

    double emitterX() const { return _emitterX; }
    double emitterY() const { return _emitterY; }
    void setEmitterPosition(double x, double y);

    ParticleConfig& config() { return _config; }
    const ParticleConfig& config() const { return _config; }

    /// The most particles alive at once. Lowering it below the live count drops the oldest.
    int capacity() const { return _config.maxParticles; }
    void setCapacity(int capacity);
    /// Births per second: capacity over lifespan, unless set. Setting NaN goes back to that.
    double emissionRate() const;
    void setEmissionRate(double perSecond);

    /// After a start, once emission has ended and the last particle has died.
    Signal<> completed;

private:
    struct Motion;

    void step(double seconds);
    void emit(double available, double seconds);
    void spawn(double age);
    void move(Motion& motion, Particle& particle, double seconds) const;
    void trimToCapacity();
    double longestLife() const;

    ParticleConfig _config;
    double _textureWidth;
    double _emitterX;
    double _emitterY;
    double _rate = NaN;
    bool _emitting = false;
    bool _completionDue = false;
    /// Seconds of emission left; infinite when endless.
    double _emissionLeft = 0;
    /// Seconds until the next birth.
    double _untilBirth = 0;
    std::vector<Motion> _motions;
    std::vector<Particle> _particles;
};

}  // namespace engine
