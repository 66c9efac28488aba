/*
 * Spreads one 64-bit seed over four words of state and draws each number from them through
 * nextBits, so equal seeds give equal sequences.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    // k must lie in 1 to 63: with 0 the right shift would be by 64, which is undefined.
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& word : _state) {
        // splitMix advances seed by reference, so the four words differ and cannot all be zero, a
        // state xoshiro256** would never leave.
        word = splitMix(seed);
    }
}

std::uint64_t Random::nextBits() {
    // xoshiro256**
    const std::uint64_t result = rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = rotl(_state[3], 45);
    return result;
}

double Random::next() {
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

int Random::nextInt(int count) {
    return count <= 0 ? 0 : static_cast<int>(next() * count);
}

Random& random() {
    static Random instance;
    return instance;
}

}  // namespace engine
