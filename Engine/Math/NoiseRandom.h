// A small seeded random stream for procedural generation: the same seed gives the
// same sequence on every machine (xoshiro128** seeded through splitmix64).
#pragma once

#include <cstdint>

namespace Engine {

class NoiseRandom {
public:
    explicit NoiseRandom(std::int64_t seed = 0) { SetSeed(seed); }

    void SetSeed(std::int64_t seed);
    std::uint32_t NextUInt();
    // Uniform in [fromInclusive, toExclusive); fromInclusive when the range is empty.
    int Int(int fromInclusive, int toExclusive);
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint32_t _s[4]{};
};

}  // namespace Engine
