#pragma once
/// Small number rules that the camera, the movement, the waves and the HUD share.

namespace game {

class MathUtils {
public:
    MathUtils() = delete;

    static double abs(double value) { return value < 0 ? -value : value; }
    /// `min` also for NaN.
    static double clamp(double value, double min, double max);
    /// A random amount in [0, value) (value cut to a whole number) that lands most often near either end and least
    /// often near the middle: a spawn that hugs the edges of a stretch.
    static double outerRandom(double value);
};

}  // namespace game
