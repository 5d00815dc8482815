/*
 * Turns seeded Perlin samples into terrain heights, placement values and ore tests. The Noise
 * functions keep no state, so equal arguments give equal results. LodeNoise reaches the same mean
 * as Get3DPerlin with fewer samples: its constructor fills tables for a range of heights,
 * StartColumn or StartColumns then stores the values that depend on x and z alone, and Mean
 * combines the two. One of the column calls must therefore come before Mean or Hits.
 */
#include "Scripts/Game/Generation/GenerationNoise.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Noise.h"

namespace Tolvarin::Game::Generation {

using Engine::Noise::Perlin;

float Noise::OctavePerlin(float x, float z, int seed, const NoiseSettingsData& s) {
    const float cx = s.Scale * x + s.Scale + static_cast<float>(seed);
    const float cz = s.Scale * z + s.Scale + static_cast<float>(seed);
    const float ox = cx + static_cast<float>(s.Offset.x), oz = cz + static_cast<float>(s.Offset.y);
    float frequency = 1.0f, amplitude = 1.0f, sum = 0.0f, total = 0.0f;
    // Four octaves' values at once, summed in octave order.
    Engine::Noise::Axis ax[4], az[4];
    const Engine::Noise::Axis* const px[4] = {&ax[0], &ax[1], &ax[2], &ax[3]};
    const Engine::Noise::Axis* const pz[4] = {&az[0], &az[1], &az[2], &az[3]};
    for (int first = 0; first < s.Octaves; first += 4) {
        const int count = std::min(4, s.Octaves - first);
        float amplitudes[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // Perlin4 reads four lanes, so unused ones are filled too. With six octaves the second
        // batch has count 2, and lanes 2 and 3 are sampled but left out of the sum.
        for (int k = 0; k < 4; ++k) {
            ax[k] = Engine::Noise::Split(frequency * ox);
            az[k] = Engine::Noise::Split(frequency * oz);
            if (k < count) {
                amplitudes[k] = amplitude;
                frequency *= 2.0f;
                amplitude *= s.Persistence;
            }
        }
        float v[4];
        Engine::Noise::Perlin4(px, pz, v);
        for (int k = 0; k < count; ++k) {
            sum += amplitudes[k] * v[k];
            total += amplitudes[k];
        }
    }
    return sum / total;
}

bool Noise::Get3DPerlin(float x, float y, float z, int seed, float offset, float scale, float threshold) {
    const float o = static_cast<float>(seed) + offset + 0.01f;
    const float px = (x + o) * scale, py = (y + o) * scale, pz = (z + o) * scale;
    const float mean = (Perlin(px, py) + Perlin(py, pz) + Perlin(px, pz) + Perlin(py, px) + Perlin(pz, py) + Perlin(pz, px)) / 6.0f;
    return mean > threshold;
}

// Heights are clipped to 0..extent-1. With extent 128, firstY 5 and lastY 200 there are 123 rows,
// for heights 5 to 127. An empty range gives no rows, and Mean then samples directly.
LodeNoise::LodeNoise(int seed, float offset, float scale, float threshold, int extent, int firstY, int lastY)
    : _origin(static_cast<float>(seed) + offset + 0.01f), _scale(scale), _threshold(threshold), _extent(std::max(extent, 0)) {
    _axes.reserve(static_cast<std::size_t>(_extent));
    for (int c = 0; c < _extent; ++c) _axes.push_back(Engine::Noise::Split((static_cast<float>(c) + _origin) * _scale));
    _firstY = std::max(firstY, 0);
    _rows = std::max(0, std::min(lastY, _extent - 1) - _firstY + 1);
    _cy.resize(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_extent));
    _yc.resize(_cy.size());
    std::size_t at = 0;
    for (int row = 0; row < _rows; ++row) {
        const Engine::Noise::Axis& y = _axes[static_cast<std::size_t>(_firstY + row)];
        for (const Engine::Noise::Axis& c : _axes) {
            _cy[at] = Perlin(c, y);
            _yc[at] = Perlin(y, c);
            ++at;
        }
    }
}

// The fallback repeats the constructor's expression in the same order of operations, so a
// coordinate outside the table gets the value a larger table would hold.
Engine::Noise::Axis LodeNoise::AxisOf(int c) const {
    if (Tabulated(c)) return _axes[static_cast<std::size_t>(c)];
    return Engine::Noise::Split((static_cast<float>(c) + _origin) * _scale);
}

void LodeNoise::StartColumn(int x, int z) {
    _xi = x;
    _zi = z;
    _x = AxisOf(x);
    _z = AxisOf(z);
    _xz = Perlin(_x, _z);
    _zx = Perlin(_z, _x);
}

// Each lode needs two column values and Perlin4 yields four, so lodes go in pairs. Of five lodes,
// the last goes through StartColumn.
void LodeNoise::StartColumns(std::vector<LodeNoise>& lodes, int x, int z) {
    std::size_t i = 0;
    for (; i + 2 <= lodes.size(); i += 2) {
        LodeNoise& a = lodes[i];
        LodeNoise& b = lodes[i + 1];
        for (LodeNoise* l : {&a, &b}) {
            l->_xi = x;
            l->_zi = z;
            l->_x = l->AxisOf(x);
            l->_z = l->AxisOf(z);
        }
        const Engine::Noise::Axis* const first[4] = {&a._x, &a._z, &b._x, &b._z};
        const Engine::Noise::Axis* const second[4] = {&a._z, &a._x, &b._z, &b._x};
        float v[4];
        Engine::Noise::Perlin4(first, second, v);
        a._xz = v[0];
        a._zx = v[1];
        b._xz = v[2];
        b._zx = v[3];
    }
    for (; i < lodes.size(); ++i) lodes[i].StartColumn(x, z);
}

float LodeNoise::Mean(int y) const {
    // Summed in Get3DPerlin's order: (x,y) (y,z) (x,z) (y,x) (z,y) (z,x).
    const int row = y - _firstY;
    // With _firstY 5 and extent 128, height 7 is row 2, so its entries start at index 256.
    if (row >= 0 && row < _rows && Tabulated(_xi) && Tabulated(_zi)) {
        const std::size_t base = static_cast<std::size_t>(row) * static_cast<std::size_t>(_extent);
        const std::size_t x = base + static_cast<std::size_t>(_xi), z = base + static_cast<std::size_t>(_zi);
        return (_cy[x] + _yc[z] + _xz + _yc[x] + _cy[z] + _zx) / 6.0f;
    }
    const Engine::Noise::Axis ay = AxisOf(y);
    // The lanes hold the four pairs that involve y. Adding them in the same order as above
    // matters, as float sums change with order.
    const Engine::Noise::Axis* const first[4] = {&_x, &ay, &ay, &_z};
    const Engine::Noise::Axis* const second[4] = {&ay, &_z, &_x, &ay};
    float v[4];
    Engine::Noise::Perlin4(first, second, v);
    return (v[0] + v[1] + _xz + v[2] + v[3] + _zx) / 6.0f;
}

// A span of one dimension covers scale noise units. Both dimension.x and dimension.z must be
// nonzero.
float Noise::Get2DPerlin(glm::vec2 p, float offset, float scale, int seed, glm::ivec3 dimension) {
    const float o = static_cast<float>(seed) + offset + 0.01f;
    return Perlin((p.x + o) / static_cast<float>(dimension.x) * scale, (p.y + o) / static_cast<float>(dimension.z) * scale);
}

float Noise::Redistribution(float noise, const NoiseSettingsData& s) { return Power(s.RedistributionModifier * noise, s.Exponent); }

// A negative whole exponent inverts the product: 2 to the power -3 is 1 / 8 = 0.125. Fractional
// exponents and those beyond 64 use std::pow.
float Noise::Power(float base, float exponent) {
    if (exponent == std::floor(exponent) && std::fabs(exponent) <= 64.0f) {
        float result = 1.0f;
        for (int i = 0; i < static_cast<int>(std::fabs(exponent)); ++i) result *= base;
        return exponent < 0.0f ? 1.0f / result : result;
    }
    return std::pow(base, exponent);
}

}  // namespace Tolvarin::Game::Generation
