/*
 * Runs the emitter's clock and the lives of its particles. Each advance trims to capacity,
 * shortens an overlong step, then lets step move the survivors and emit the births that fall due;
 * spawn draws a particle's settings and moves it to the age it has by the end of the step. Motions
 * and particles are parallel lists: the same index is the same particle, so whatever removes,
 * reorders or adds in one must do so in the other. Time left to emit and time until the next birth
 * carry over between steps, which keeps births evenly spaced whatever the frame rate.
 */
#include "engine/display/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr double DEGREES = 3.14159265358979323846 / 180;  // radians in a degree
constexpr double SHORTEST_LIFESPAN = 0.001;               // s; the derived rate divides by the lifespan
constexpr double HIGHEST_RATE = 100000;                   // births per second; bounds the work of a step
constexpr double NEAREST_CENTRE = 0.01;  // px; closer than this the radial direction is taken as this far
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// Uniform in [-1, 1).
double spread() {
    return random().between(-1, 1);
}

// A base of 10 with variance 3 gives 7 up to 13. A number is drawn even at variance 0, so the
// sequence doesn't depend on which variances are set.
double varied(double base, double variance) {
    return base + variance * spread();
}

ParticleColour variedColour(const ParticleColour& base, const ParticleColour& variance) {
    // A braced list is evaluated left to right, which fixes the order of the draws; a seed could
    // not replay the effect otherwise.
    return {clamp(varied(base.red, variance.red), 0, 1), clamp(varied(base.green, variance.green), 0, 1),
            clamp(varied(base.blue, variance.blue), 0, 1), clamp(varied(base.alpha, variance.alpha), 0, 1)};
}

std::uint8_t channel(double value) {
    // 0.5 gives 127.5 and rounds to 128. The clamp keeps the result within a byte.
    return static_cast<std::uint8_t>(toInt(std::round(clamp(value, 0, 1) * 255)));
}

}  // namespace

std::uint32_t Particle::colour() const {
    return static_cast<std::uint32_t>(channel(red)) << 16 | static_cast<std::uint32_t>(channel(green)) << 8 |
           channel(blue);
}

/// What a particle carries from its birth besides what it shows.
struct ParticleSimulation::Motion {
    double age = 0;
    double life = 0;
    // The emitter's place at birth, without the scatter. Radial and tangential acceleration are
    // measured from it, so moving the emitter doesn't bend the path of gravity particles already
    // out.
    double startX = 0;
    double startY = 0;
    double velocityX = 0;
    double velocityY = 0;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    double radius = 0;
    double radiusPerSecond = 0;
    double angle = 0;
    double anglePerSecond = 0;
    // This and the rates below are fixed at birth as (finish - start) / life.
    double sizePerSecond = 0;
    double rotationPerSecond = 0;
    ParticleColour colourPerSecond;
};

ParticleSimulation::ParticleSimulation(ParticleConfig config, double textureWidth)
    : _config(std::move(config)), _textureWidth(textureWidth), _emitterX(_config.sourceX), _emitterY(_config.sourceY) {}

// Defined here because destroying the list of motions needs the complete Motion type.
ParticleSimulation::~ParticleSimulation() = default;

void ParticleSimulation::start(double seconds) {
    if (!isSet(seconds)) {
        seconds = _config.duration;
    }
    // A fresh start gives birth at once; a start while emitting keeps the clock, so repeated calls
    // add no extra births.
    if (!_emitting) {
        _untilBirth = 0;
    }
    _emissionLeft = seconds < 0 ? INFINITE : seconds;
    _emitting = _emissionLeft > 0;
    // Set even for 0 seconds: an empty effect then completes on its next advance.
    _completionDue = true;
}

void ParticleSimulation::stop() {
    // Completion stays due, and is announced by a later advance rather than from here.
    _emitting = false;
}

void ParticleSimulation::clear() {
    _motions.clear();
    _particles.clear();
}

void ParticleSimulation::setEmitterPosition(double x, double y) {
    _emitterX = x;
    _emitterY = y;
}

void ParticleSimulation::setCapacity(int capacity) {
    _config.maxParticles = std::max(0, capacity);
    trimToCapacity();
}

double ParticleSimulation::emissionRate() const {
    // 100 particles living 2 s give 50 births per second. A rate that was set replaces this, and a
    // negative one is clamped to 0.
    const double rate = isSet(_rate) ? _rate : _config.maxParticles / std::max(SHORTEST_LIFESPAN, _config.lifespan);
    return clamp(rate, 0, HIGHEST_RATE);
}

void ParticleSimulation::setEmissionRate(double perSecond) {
    _rate = perSecond;
}

double ParticleSimulation::longestLife() const {
    // The absolute value is needed because a negative variance spreads just as far as a positive
    // one.
    return std::max(0.0, _config.lifespan + std::abs(_config.lifespanVariance));
}

void ParticleSimulation::advance(double seconds) {
    // Turns away NaN as well as zero and negative steps.
    if (!(seconds > 0)) {
        return;
    }
    // config() lets callers change maxParticles directly, without the trim in setCapacity.
    trimToCapacity();
    // Whatever is born before the last lifespan of a long step is dead by its end: account for the skipped time
    // in the emitter's clock alone, and simulate only what can still be seen.
    const double window = longestLife();
    if (seconds > window) {
        const double skipped = seconds - window;
        for (std::size_t i = 0; i < _motions.size(); ++i) {
            // Ages move on without motion. Under unchanged settings no life exceeds the window, so
            // these particles die in the step below.
            _motions[i].age = std::min(_motions[i].age + skipped, _motions[i].life);
        }
        if (_emitting) {
            const double rate = emissionRate();
            const double emitted = std::min(skipped, _emissionLeft);
            if (rate > 0 && emitted > _untilBirth) {
                // Finds where the skipped time falls between two births. At 10 births a second,
                // with 0.03 s to the next and 0.25 s skipped, the last birth was 0.02 s before the
                // end, so 0.08 s remain.
                _untilBirth = std::fmod(emitted - _untilBirth, 1 / rate);
                _untilBirth = _untilBirth > 0 ? 1 / rate - _untilBirth : 0;
            } else {
                _untilBirth -= emitted;
            }
            _emissionLeft -= skipped;
            _emitting = _emissionLeft > 0;
        }
        seconds = window;
    }
    step(seconds);
    if (_completionDue && !_emitting && _particles.empty()) {
        // Cleared before the dispatch, so that a listener calling start() arms the next
        // completion.
        _completionDue = false;
        completed.dispatch();
    }
}

void ParticleSimulation::step(double seconds) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _motions.size(); ++i) {
        // A particle that would reach its life within this step goes now, unmoved.
        if (_motions[i].age + seconds >= _motions[i].life) {
            continue;
        }
        move(_motions[i], _particles[i], seconds);
        // kept never passes i, so packing in place overwrites no unread entry and keeps the oldest
        // first.
        _motions[kept] = _motions[i];
        _particles[kept] = _particles[i];
        ++kept;
    }
    _motions.resize(kept);
    _particles.resize(kept);
    // Births come after the packing: they can use the places just freed, and aren't moved twice.
    if (_emitting) {
        emit(std::min(seconds, _emissionLeft), seconds);
        _emissionLeft -= seconds;
        _emitting = _emissionLeft > 0;
    }
}

/// Births due in the first `available` seconds of a step of `seconds`, each moved on by the time it has had.
void ParticleSimulation::emit(double available, double seconds) {
    const double rate = emissionRate();
    if (rate <= 0) {
        return;
    }
    const double gap = 1 / rate;
    // A rate raised while running takes effect from the next birth, not after the old, longer gap.
    double at = clamp(_untilBirth, 0, gap);
    // A birth exactly at the end is left to the next step, with a wait of 0.
    for (; at < available; at += gap) {
        // At capacity the birth is lost but the clock runs on, so freed places don't cause a
        // burst.
        if (static_cast<int>(_particles.size()) < _config.maxParticles) {
            // Age counts to the end of the whole step, even if emission ends earlier within it.
            spawn(seconds - at);
        }
    }
    _untilBirth = at - available;
}

void ParticleSimulation::spawn(double age) {
    const ParticleConfig& c = _config;
    Motion motion;
    motion.life = varied(c.lifespan, c.lifespanVariance);
    // Skips particles already dead by the end of the step. As age is above 0 here, life is
    // positive for the divisions below.
    if (motion.life <= age) {
        return;
    }
    Particle particle;
    particle.x = varied(_emitterX, c.sourceVarianceX);
    particle.y = varied(_emitterY, c.sourceVarianceY);
    motion.startX = _emitterX;
    motion.startY = _emitterY;

    const double angle = varied(c.angle, c.angleVariance) * DEGREES;
    const double speed = varied(c.speed, c.speedVariance);
    motion.velocityX = std::cos(angle) * speed;
    motion.velocityY = std::sin(angle) * speed;
    motion.radialAcceleration = varied(c.radialAcceleration, c.radialAccelerationVariance);
    motion.tangentialAcceleration = varied(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    motion.radius = varied(c.maxRadius, c.maxRadiusVariance);
    motion.radiusPerSecond = (varied(c.minRadius, c.minRadiusVariance) - motion.radius) / motion.life;
    motion.angle = angle;
    motion.anglePerSecond = varied(c.rotatePerSecond, c.rotatePerSecondVariance) * DEGREES;
    // Replaces the scattered position, so source variance has no effect on radial emitters. With
    // the minus sign, angle 0 lies to the left of the emitter.
    if (c.emitterType == ParticleConfig::EmitterType::Radial) {
        particle.x = _emitterX - std::cos(angle) * motion.radius;
        particle.y = _emitterY - std::sin(angle) * motion.radius;
    }

    particle.size = std::max(0.0, varied(c.startSize, c.startSizeVariance));
    // The finish is floored at 0 before the rate is taken, so a shrinking particle vanishes at its
    // death and not before.
    motion.sizePerSecond = (std::max(0.0, varied(c.finishSize, c.finishSizeVariance)) - particle.size) / motion.life;
    particle.rotation = varied(c.rotationStart, c.rotationStartVariance) * DEGREES;
    motion.rotationPerSecond =
        (varied(c.rotationEnd, c.rotationEndVariance) * DEGREES - particle.rotation) / motion.life;

    const ParticleColour start = variedColour(c.startColour, c.startColourVariance);
    const ParticleColour finish = variedColour(c.finishColour, c.finishColourVariance);
    particle.red = start.red;
    particle.green = start.green;
    particle.blue = start.blue;
    particle.alpha = start.alpha;
    motion.colourPerSecond = {(finish.red - start.red) / motion.life, (finish.green - start.green) / motion.life,
                              (finish.blue - start.blue) / motion.life, (finish.alpha - start.alpha) / motion.life};

    // Gives births within one step their own positions along the path instead of a clump at the
    // emitter.
    move(motion, particle, age);
    _motions.push_back(motion);
    _particles.push_back(particle);
}

/// One step of the given length: the particles are not stepped finer than the frames that drive them.
void ParticleSimulation::move(Motion& m, Particle& p, double seconds) const {
    m.age += seconds;
    if (_config.emitterType == ParticleConfig::EmitterType::Radial) {
        m.angle += m.anglePerSecond * seconds;
        m.radius += m.radiusPerSecond * seconds;
        // Uses the emitter's current position, so radial particles travel along with it.
        p.x = _emitterX - std::cos(m.angle) * m.radius;
        p.y = _emitterY - std::sin(m.angle) * m.radius;
    } else {
        const double dx = p.x - m.startX;
        const double dy = p.y - m.startY;
        // The floor avoids dividing by zero: exactly at the centre the direction is 0 and gravity
        // acts alone.
        const double distance = std::max(NEAREST_CENTRE, std::hypot(dx, dy));
        const double outX = dx / distance;
        const double outY = dy / distance;
        // The tangent turns the outward direction a quarter clockwise on a y-down screen.
        const double ax = _config.gravityX + outX * m.radialAcceleration - outY * m.tangentialAcceleration;
        const double ay = _config.gravityY + outY * m.radialAcceleration + outX * m.tangentialAcceleration;
        m.velocityX += ax * seconds;
        m.velocityY += ay * seconds;
        // Uses the velocity just updated: from rest, gravity 100 over 0.1 s gives speed 10 and a
        // move of 1 px.
        p.x += m.velocityX * seconds;
        p.y += m.velocityY * seconds;
    }
    p.size = std::max(0.0, p.size + m.sizePerSecond * seconds);
    // Size 16 on a texture 32 wide gives 0.5.
    p.scale = isSet(_textureWidth) && _textureWidth > 0 ? p.size / _textureWidth : 1;
    p.rotation += m.rotationPerSecond * seconds;
    p.red = clamp(p.red + m.colourPerSecond.red * seconds, 0, 1);
    p.green = clamp(p.green + m.colourPerSecond.green * seconds, 0, 1);
    p.blue = clamp(p.blue + m.colourPerSecond.blue * seconds, 0, 1);
    p.alpha = clamp(p.alpha + m.colourPerSecond.alpha * seconds, 0, 1);
}

void ParticleSimulation::trimToCapacity() {
    const auto capacity = static_cast<std::size_t>(std::max(0, _config.maxParticles));
    if (_particles.size() > capacity) {
        const auto excess = static_cast<std::ptrdiff_t>(_particles.size() - capacity);
        // The oldest are at the front: with 130 alive and room for 100, the first 30 leave both
        // lists.
        _motions.erase(_motions.begin(), _motions.begin() + excess);
        _particles.erase(_particles.begin(), _particles.begin() + excess);
    }
}

}  // namespace engine
