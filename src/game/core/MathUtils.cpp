#include "game/core/MathUtils.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace game {

double MathUtils::clamp(double value, double min, double max) {
    if (value < min || value != value) {
        return min;
    }
    return value > max ? max : value;
}

double MathUtils::outerRandom(double value) {
    auto& random = engine::random();
    // The difference of two sums of two uniforms peaks at 0; folding its negative half over the end puts the
    // peaks at both ends of the range.
    const double u1 = random.next();
    const double u2 = random.next();
    const double u3 = random.next();
    const double u4 = random.next();
    double r = u1 - u2 + u3 - u4;
    if (r < 0) {
        r += 4;
    }
    return r * 0.25 * static_cast<double>(engine::toInt(value));
}

}  // namespace game
