// The noise functions of creative terrain: octave Perlin heights, the 3D ore test,
// 2D placement noise and the remapping helpers.
#pragma once

#include <glm/glm.hpp>

#include "Scripts/Core/Worlds/Data/AllBiomesData.h"

namespace Tolvarin::Game::Generation {

using namespace Core::Worlds::Data;
using Core::Items::BlockData;

class Noise {
public:
    static float OctavePerlin(float x, float z, int seed, const NoiseSettingsData& settings);
    static bool Get3DPerlin(float x, float y, float z, int seed, float offset, float scale, float threshold);
    static float Get2DPerlin(glm::vec2 position, float offset, float scale, int seed, glm::ivec3 dimension);
    // (RedistributionModifier x noise) to the power of Exponent.
    static float Redistribution(float noise, const NoiseSettingsData& settings);
    static float RemapValue(float value, float inMin, float inMax, float outMin, float outMax) {
        return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
    }
    static float RemapNormalizedValue(float value, float min, float max) { return (max - min) * value + min; }
    static int RemapNormalizedValueToInt(float value, float min, float max) {
        return static_cast<int>(RemapNormalizedValue(value, min, max));
    }
    // Whole exponents by multiplication, so heights match on every machine.
    static float Power(float base, float exponent);
};

}  // namespace Tolvarin::Game::Generation
