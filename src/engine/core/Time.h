#pragma once
/// Durations and points in time, in milliseconds. `350ms` converts implicitly.

#include <chrono>

namespace engine {

using Ms = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

inline double seconds(Ms duration) {
    return duration.count() / 1000.0;
}

}  // namespace engine
