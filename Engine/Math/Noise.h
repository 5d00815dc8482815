// Gradient noise for procedural terrain. Pure functions over a fixed permutation,
// so the same input gives the same value on every machine.
#pragma once

#include <cmath>
#include <cstdint>

namespace Engine::Noise {

// 2D Perlin noise with values of about 0..1 (0.5 at every integer lattice point).
float Perlin(float x, float y);

// One coordinate split against the lattice. Generators that meet the same coordinate
// many times split it once; Perlin(Split(x), Split(y)) == Perlin(x, y) bit for bit.
struct Axis {
    int cell = 0;       // floor, wrapped to 0..255
    float offset = 0;   // the coordinate minus its floor
    float fade = 0;     // the smoothed offset
};
float Perlin(const Axis& x, const Axis& y);
// Four values at once: out[i] = Perlin(*x[i], *y[i]), each bit for bit the one above.
void Perlin4(const Axis* const x[4], const Axis* const y[4], float out[4]);

namespace Detail {
inline float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
// std::floor, bit for bit, without a library call on machines without a rounding
// instruction: truncation and a step down, for values that still have a fraction.
inline float Floor(float v) {
    if (!(std::fabs(v) < 8388608.0f)) return std::floor(v);  // whole already, or not a number
    float t = static_cast<float>(static_cast<int>(v));
    if (t > v) t -= 1.0f;
    return t == 0.0f ? std::copysign(0.0f, v) : t;  // floor keeps the sign of a zero
}
}  // namespace Detail

// Inline: split in the caller's loop, the three fields stay in registers.
inline Axis Split(float v) {
    const float f = Detail::Floor(v);
    // Wrap in 64-bit so huge inputs stay defined; the pattern repeats every 256 units.
    Axis a;
    a.cell = static_cast<int>(static_cast<std::int64_t>(f) & 255);
    a.offset = v - f;
    a.fade = Detail::Fade(a.offset);
    return a;
}

}  // namespace Engine::Noise
