/*
 * Steps a 128-bit state held in four words; Int and Value each shape one NextUInt draw, and an
 * empty Int range uses none.
 */
#include "Engine/Math/NoiseRandom.h"

namespace Engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void NoiseRandom::SetSeed(std::int64_t seed) {
    std::uint64_t state = static_cast<std::uint64_t>(seed);
    // Each 64-bit output fills two words, low half first.
    for (int i = 0; i < 4; i += 2) {
        std::uint64_t v = SplitMix(state);
        _s[i] = static_cast<std::uint32_t>(v);
        _s[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

std::uint32_t NoiseRandom::NextUInt() {
    const std::uint32_t result = Rotl(_s[1] * 5u, 7) * 9u;
    const std::uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int NoiseRandom::Int(int fromInclusive, int toExclusive) {
    if (toExclusive <= fromInclusive) return fromInclusive;
    // Widened before subtracting, as the span of two ints can exceed an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(toExclusive) - fromInclusive);
    // Scales the draw by the span and keeps the high half: for Int(5, 15), a draw of 2^31 gives
    // 2^31 * 10 >> 32 = 5, so 10.
    return static_cast<int>(fromInclusive + static_cast<std::int64_t>((NextUInt() * span) >> 32));
}

float NoiseRandom::Value() {
    // 24 bits map exactly onto floats in [0, 1].
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

}  // namespace Engine
