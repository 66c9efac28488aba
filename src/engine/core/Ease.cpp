/*
 * Computes eased progress from a few base formulas and two helpers that derive the other variants:
 * `out` turns a curve half round, and `inOut` joins a half-size curve to its half-turned copy.
 * Bounce runs the other way, with the out form written out and the in form mirrored from it.
 */
#include "engine/core/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr double BACK = 1.70158;  // the usual overshoot, about 10 %

double bounceOut(double t) {
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        // The shift centres this arc on its lowest point: t = 0.5 becomes -0.045, which squared
        // and scaled is 0.0156, plus 0.75 makes 0.766.
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double inOut(double t, double (*in)(double)) {
    return t < 0.5 ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

double quadIn(double t) {
    return t * t;
}
double quartIn(double t) {
    return t * t * t * t;
}
double expoIn(double t) {
    return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double backIn(double t) {
    // Negative below about t = 0.63: 0.5 gives about -0.088, so results can leave [0, 1].
    return t * t * ((BACK + 1) * t - BACK);
}
double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double out(double t, double (*in)(double)) {
    return 1 - in(1 - t);
}
}  // namespace

double ease(Ease curve, double t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return quadIn(t);
        case Ease::QuadOut:
            return out(t, quadIn);
        case Ease::QuadInOut:
            return inOut(t, quadIn);
        case Ease::QuartIn:
            return quartIn(t);
        case Ease::QuartOut:
            return out(t, quartIn);
        case Ease::QuartInOut:
            return inOut(t, quartIn);
        case Ease::ExpoIn:
            return expoIn(t);
        case Ease::ExpoOut:
            return out(t, expoIn);
        case Ease::ExpoInOut:
            return inOut(t, expoIn);
        case Ease::BackIn:
            return backIn(t);
        case Ease::BackOut:
            return out(t, backIn);
        case Ease::BackInOut:
            return inOut(t, backIn);
        case Ease::BounceIn:
            return bounceIn(t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::BounceInOut:
            return inOut(t, bounceIn);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

}  // namespace engine
