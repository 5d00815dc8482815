// A seedable random generator of our own, identical on every machine: PCG32 for the
// bits, float ranges from 24-bit integers so no platform rounding creeps in. Random
// is the engine's one global generator (main thread only); code that needs its own
// stream keeps a RandomGenerator.
#pragma once

#include <cstdint>

namespace Engine {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt();

    // [0, 1], both ends included.
    float Value();
    // [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]; min when max < min.
    int RangeInclusive(int minInclusive, int maxInclusive);
    // [minInclusive, maxInclusive]; the ends may come in either order.
    float Range(float minInclusive, float maxInclusive);

    std::uint64_t state() const { return _state; }

private:
    // Uniform in [0, bound) without modulo bias; bound > 0.
    std::uint64_t Below(std::uint64_t bound);

    std::uint64_t _state = 0;
};

class Random {
public:
    // Makes every later draw of the global generator repeatable.
    static void InitState(int seed);
    static float Value() { return Global().Value(); }
    static int Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
    static int RangeInclusive(int minInclusive, int maxInclusive) { return Global().RangeInclusive(minInclusive, maxInclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }

    // Seeded at first use from the system's entropy, or with a fixed seed in
    // fixed-step mode so those runs repeat; InitState reseeds it.
    static RandomGenerator& Global();
};

}  // namespace Engine
