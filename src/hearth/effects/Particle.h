#pragma once
/// One particle of a processor-side emitter: a textured image that drifts, spins and fades as its life runs
/// down by a fixed amount each step.

#include <memory>

#include "engine/display/Image.h"

namespace hearth {

class Particle {
public:
    static constexpr double DECAY_RATE = 0.03;  // life lost per step
    static constexpr double FADE_LIFE = 0.5;    // below this life the particle fades

    explicit Particle(std::shared_ptr<engine::Image> image) : sprite(std::move(image)) {}

    std::shared_ptr<engine::Image> sprite;
    /// Pixels per step.
    double vx = 0;
    double vy = 0;
    /// Radians per step.
    double vr = 0;
    double lifeSpan = 1;
    double decayRate = DECAY_RATE;
    bool decayAlpha = true;
    /// The next older particle, which this one owns, and the next newer one.
    std::unique_ptr<Particle> prev;
    Particle* next = nullptr;

    /// One step of life; fading, alpha is twice the remaining life.
    void decay() {
        lifeSpan -= decayRate;
        if (lifeSpan < FADE_LIFE && decayAlpha) {
            sprite->setAlpha(2 * lifeSpan);
        }
    }
};

}  // namespace hearth
