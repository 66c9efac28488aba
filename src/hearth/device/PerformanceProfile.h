#pragma once
/// How much the device can draw: scenery and effects thin themselves out on the weaker levels.

namespace hearth {

struct PerformanceProfile {
    static constexpr int LOW = 0;
    static constexpr int MEDIUM = 1;
    static constexpr int HIGH = 2;
};

}  // namespace hearth
