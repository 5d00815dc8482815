// Gradient noise for procedural terrain. Pure functions over a fixed permutation,
// so the same input gives the same value on every machine.
#pragma once

namespace Engine::Noise {

// 2D Perlin noise with values of about 0..1 (0.5 at every integer lattice point).
float Perlin(float x, float y);

}  // namespace Engine::Noise
