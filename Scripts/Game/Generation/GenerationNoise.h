// The noise functions of creative terrain: octave Perlin heights, the 3D ore test,
// 2D placement noise and the remapping helpers.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "Engine/Math/Noise.h"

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

// Get3DPerlin of one lode over a world, bit for bit, for generators that test it cell
// after cell. Of its six values, two depend on the column only and are taken once per
// column; the other four depend on the height and one of x or z, so for the heights a
// lode can hold they are tabulated once per world. Other cells are worked out when met.
class LodeNoise {
public:
    // Coordinates 0..extent-1 are split up front; heights firstY..lastY are tabulated.
    LodeNoise(int seed, float offset, float scale, float threshold, int extent, int firstY, int lastY);
    void StartColumn(int x, int z);
    // StartColumn for each lode, their column values four at a time.
    static void StartColumns(std::vector<LodeNoise>& lodes, int x, int z);
    // The mean of the six noise values at height y of the column; Hits compares it.
    float Mean(int y) const;
    bool Hits(int y) const { return Mean(y) > _threshold; }

private:
    Engine::Noise::Axis AxisOf(int c) const;
    bool Tabulated(int c) const { return c >= 0 && c < _extent; }

    float _origin, _scale, _threshold;
    int _extent, _firstY = 0, _rows = 0;
    std::vector<Engine::Noise::Axis> _axes;
    // Row (y - firstY), entry c: Perlin(c, y) and Perlin(y, c).
    std::vector<float> _cy, _yc;
    int _xi = 0, _zi = 0;
    Engine::Noise::Axis _x, _z;
    float _xz = 0.0f, _zx = 0.0f;
};

}  // namespace Tolvarin::Game::Generation
