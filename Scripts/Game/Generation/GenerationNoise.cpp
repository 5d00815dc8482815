#include "Scripts/Game/Generation/GenerationNoise.h"

#include <cmath>

#include "Engine/Math/Noise.h"

namespace Tolvarin::Game::Generation {

using Engine::Noise::Perlin;

float Noise::OctavePerlin(float x, float z, int seed, const NoiseSettingsData& s) {
    const float cx = s.Scale * x + s.Scale + static_cast<float>(seed);
    const float cz = s.Scale * z + s.Scale + static_cast<float>(seed);
    float frequency = 1.0f, amplitude = 1.0f, sum = 0.0f, total = 0.0f;
    for (int i = 0; i < s.Octaves; ++i) {
        sum += amplitude * Perlin(frequency * (cx + static_cast<float>(s.Offset.x)), frequency * (cz + static_cast<float>(s.Offset.y)));
        total += amplitude;
        frequency *= 2.0f;
        amplitude *= s.Persistence;
    }
    return sum / total;
}

bool Noise::Get3DPerlin(float x, float y, float z, int seed, float offset, float scale, float threshold) {
    const float o = static_cast<float>(seed) + offset + 0.01f;
    const float px = (x + o) * scale, py = (y + o) * scale, pz = (z + o) * scale;
    const float mean = (Perlin(px, py) + Perlin(py, pz) + Perlin(px, pz) + Perlin(py, px) + Perlin(pz, py) + Perlin(pz, px)) / 6.0f;
    return mean > threshold;
}

float Noise::Get2DPerlin(glm::vec2 p, float offset, float scale, int seed, glm::ivec3 dimension) {
    const float o = static_cast<float>(seed) + offset + 0.01f;
    return Perlin((p.x + o) / static_cast<float>(dimension.x) * scale, (p.y + o) / static_cast<float>(dimension.z) * scale);
}

float Noise::Redistribution(float noise, const NoiseSettingsData& s) { return Power(s.RedistributionModifier * noise, s.Exponent); }

float Noise::Power(float base, float exponent) {
    if (exponent == std::floor(exponent) && std::fabs(exponent) <= 64.0f) {
        float result = 1.0f;
        for (int i = 0; i < static_cast<int>(std::fabs(exponent)); ++i) result *= base;
        return exponent < 0.0f ? 1.0f / result : result;
    }
    return std::pow(base, exponent);
}

}  // namespace Tolvarin::Game::Generation
