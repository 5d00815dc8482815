/*
 * Draws random numbers from one 64-bit state that NextUInt advances. Value is built on one such
 * draw and the float Range scales it, while the int ranges pass their span to Below, which may
 * draw several times. Results therefore depend on the order and kind of all earlier calls on the
 * same generator.
 */
#include "Engine/Math/Random.h"

#include <random>

#include "Engine/Core/Time.h"

namespace Engine {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr std::uint32_t kFloatSteps = (1u << 24) - 1;  // floats hold 24-bit integers exactly
constexpr std::uint64_t kFixedStepSeed = 20240305;
}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    _state = 0;
    NextUInt();
    _state += seed;
    NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint64_t old = _state;
    _state = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; shifting a 32-bit value by 32 is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint64_t RandomGenerator::Below(std::uint64_t bound) {
    if (bound <= 1) return 0;
    if (bound > 0xFFFFFFFFULL) {
        // Only the full 32-bit span gets here (2^32): two draws.
        std::uint64_t v = (static_cast<std::uint64_t>(NextUInt()) << 32) | NextUInt();
        return v % bound;
    }
    auto b = static_cast<std::uint32_t>(bound);
    // Draws below the threshold are thrown away so that every remainder is equally likely. For b =
    // 10 it is 6, which leaves 4294967290 accepted values, a multiple of 10.
    std::uint32_t threshold = static_cast<std::uint32_t>(-b) % b;  // 2^32 mod b
    for (;;) {
        std::uint32_t r = NextUInt();
        if (r >= threshold) return r % b;
    }
}

float RandomGenerator::Value() {
    // 2^24 divides 2^32, so this remainder has no bias.
    std::uint32_t steps = NextUInt() % (kFloatSteps + 1);
    return static_cast<float>(steps) / static_cast<float>(kFloatSteps);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

int RandomGenerator::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // The 1 is added in 64 bits: the full int range gives a span of 2^32, which Below handles with
    // two draws.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(Below(span)));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding may step a hair past an end; keep the promise of the closed range.
    float lo = minInclusive < maxInclusive ? minInclusive : maxInclusive;
    float hi = minInclusive < maxInclusive ? maxInclusive : minInclusive;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Going through 32 bits avoids sign extension: seed -1 becomes 4294967295.
void Random::InitState(int seed) { Global().Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed))); }

RandomGenerator& Random::Global() {
    // Fixed-step runs (headless tests, recorded replays) must repeat exactly.
    static RandomGenerator generator{
        Time::fixedStep() ? kFixedStepSeed
                          : (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    return generator;
}

}  // namespace Engine
