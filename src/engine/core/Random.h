#pragma once
/// The one random generator of the program. It is seeded, so a seed and a script replay exactly.

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    /// In [0, 1).
    double next();
    /// In [0, count), 0 when count <= 0.
    int nextInt(int count);
    /// In [low, high).
    double between(double low, double high) { return low + (high - low) * next(); }
    std::uint64_t nextBits();

private:
    std::uint64_t _state[4]{};
};

/// The installed generator.
Random& random();

}  // namespace engine
