#pragma once
/// Clamping, as the controls and the match use it.

namespace hearth {

class GameUtils {
public:
    /// The lower bound is applied first, so a range with min above max gives max.
    static double clamp(double value, double min, double max) {
        if (value < min) {
            value = min;
        }
        if (value > max) {
            value = max;
        }
        return value;
    }
};

}  // namespace hearth
