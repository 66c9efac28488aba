/*
 * Compares the distance between the centres with the summed radii: 5 apart with radii 2 and 3
 * gives false.
 */
#include "hearth/Collisions.h"

#include <cmath>

namespace hearth {

bool Collisions::circle(double x1, double y1, double r1, double x2, double y2, double r2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy) < r1 + r2;
}

}  // namespace hearth
