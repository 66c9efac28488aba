#pragma once
/// Overlap tests of hit areas: boxes by corner and size, circles by centre and radius.

namespace hearth {

class Collisions {
public:
    /// Boxes whose edges just touch overlap.
    static bool box(double x1, double y1, double w1, double h1, double x2, double y2, double w2, double h2) {
        return !(x1 + w1 < x2 || x1 > x2 + w2 || y1 + h1 < y2 || y1 > y2 + h2);
    }
    /// Circles that just touch do not.
    static bool circle(double x1, double y1, double r1, double x2, double y2, double r2);
};

}  // namespace hearth
