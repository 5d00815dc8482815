// The terrain noise must give the same bits as the noise every saved creative world
// was generated with: the split, table and four-wide forms are checked against that
// original form on many random inputs.
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Noise.h"
#include "Scripts/Game/Generation/GenerationNoise.h"

namespace {

namespace Noise = Engine::Noise;
using Tolvarin::Game::Generation::LodeNoise;

// The noise as first written (switch gradient, one call per value), kept as the oracle.
namespace Original {
// Read only through P, which masks the index, so the table needs no second copy for sums past 255.
// The entries and their order decide which slope each lattice corner gets; a single changed entry
// would change the terrain around the corners that hash to it.
constexpr std::uint8_t kPermutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};
// Wraps any index into the table: the right-hand neighbour of column 255 reads entry 0, and the
// largest index Perlin can form, 255 + 255 + 1 = 511, reads entry 255.
std::uint8_t P(int i) { return kPermutation[i & 255]; }
// Blend weight that runs from 0 to 1 with flat ends, so neighbouring cells join without a crease.
// At t = 0.5 it gives 0.125 * (0.5 * (3 - 15) + 10) = 0.5. The nesting of the products is part of
// the result, since another grouping may round differently.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float Lerp(float a, float b, float t) { return a + t * (b - a); }
// The low three bits of the hash pick one of eight slopes, and x and y are the distances from the
// corner being weighed. A hash of 10 gives 10 & 7 = 2, so x - y. Cases 4 to 7 follow one axis and
// ignore the other.
float Grad(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
// Finds the cell, hashes its four corners, takes each corner's slope at the point and blends first
// along x, then along y. The order of these float operations must stay as it is, because the tests
// compare bits and not nearness.
float Perlin(float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    // The floor goes through 64 bits because converting a float beyond the int range straight to
    // int is undefined; 3.0e9 and 1.0e18 both fit here. The mask also carries the lattice across
    // zero: cell -1 becomes 255, the neighbour of cell 0.
    const int xi = static_cast<int>(static_cast<std::int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<std::int64_t>(fy) & 255);
    const float xf = x - fx, yf = y - fy;
    const float u = Fade(xf), v = Fade(yf);
    // The x hash is added to the row before the second lookup, so a corner depends on both
    // coordinates, and swapping x and y generally gives another value.
    const int a = P(xi) + yi, b = P(xi + 1) + yi;
    const float x1 = Lerp(Grad(P(a), xf, yf), Grad(P(b), xf - 1.0f, yf), u);
    const float x2 = Lerp(Grad(P(a + 1), xf, yf - 1.0f), Grad(P(b + 1), xf - 1.0f, yf - 1.0f), u);
    // Moves the signed blend so that it is centred on 0.5. On a lattice point both offsets and
    // both weights are 0, so the corner contributes 0 and the result is exactly 0.5.
    return (Lerp(x1, x2, v) + 1.0f) * 0.5f;
}
// The mean the ore test compares with its threshold.
float OreMean(float x, float y, float z, int seed, float offset, float scale) {
    // Added from left to right in float. Adding offset and 0.01 first could round differently for
    // a large seed and so change the bits of the mean.
    const float o = static_cast<float>(seed) + offset + 0.01f;
    const float px = (x + o) * scale, py = (y + o) * scale, pz = (z + o) * scale;
    // All six ordered pairs of the three axes are averaged. Float addition is not associative, so
    // a faster form has to add the six values in this same order to match.
    return (Perlin(px, py) + Perlin(py, pz) + Perlin(px, pz) + Perlin(py, px) + Perlin(pz, py) + Perlin(pz, px)) / 6.0f;
}
// Sums octaves that double in frequency while their weight shrinks by Persistence, then divides by
// the total weight. With three octaves and a persistence of 0.5 the weights are 1, 0.5 and 0.25,
// and the sum is divided by 1.75. The settings' offset is added before the frequency is applied,
// so it grows with each octave.
float OctavePerlin(float x, float z, int seed, const Tolvarin::Core::Worlds::Data::NoiseSettingsData& s) {
    const float cx = s.Scale * x + s.Scale + static_cast<float>(seed);
    const float cz = s.Scale * z + s.Scale + static_cast<float>(seed);
    float frequency = 1.0f, amplitude = 1.0f, sum = 0.0f, total = 0.0f;
    for (int i = 0; i < s.Octaves; ++i) {
        sum += amplitude * Perlin(frequency * (cx + static_cast<float>(s.Offset.x)), frequency * (cz + static_cast<float>(s.Offset.y)));
        total += amplitude;
        frequency *= 2.0f;
        amplitude *= s.Persistence;
    }
    // With no octaves this is 0 / 0, which is NaN; the octave test expects the game's form to do
    // the same.
    return sum / total;
}
}  // namespace Original

// Comparing the bit patterns is stricter than comparing floats: 0.0 and -0.0 are equal as floats
// but differ here.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Ranges the terrain meets, and the edges: lattice points, just below them, negatives,
// coordinates so large that a cell is wider than one unit.
struct Range {
    const char* name;
    float lo, hi;
    bool snapToLattice;
};
// Each range tries another weakness of a fast floor. Near 4.0e9 neighbouring floats lie 256 apart,
// so the offsets are zero and what remains to be tested is the conversion of the floor itself.
const Range kRanges[] = {
    {"unit square", 0.0f, 1.0f, false},      {"terrain", -50.0f, 500.0f, false},
    {"negative", -3000.0f, 0.0f, false},     {"lattice points", -600.0f, 600.0f, true},
    {"seeds", -3.0e6f, 3.0e6f, false},       {"beyond float steps", -4.0e9f, 4.0e9f, false},
};

// Runs all pairs of edge values first, then random points from each range. The random part puts
// the same four points through the plain call, the split call and the four-wide call, and holds
// each against the oracle.
TEST(TerrainNoise, EveryFormGivesTheOriginalBits) {
    // Where a floor is easy to get wrong: signed zeros, just off whole numbers, the last
    // floats with a fraction, and values beyond the 32-bit range.
    const float edges[] = {0.0f, -0.0f, 1e-30f, -1e-30f, 0.99999994f, -0.99999994f, 1.0f, -1.0f, 255.5f, 256.0f, -256.5f,
                           8388607.5f, -8388607.5f, 8388608.0f, -8388609.0f, 3.0e9f, -3.0e9f, 1.0e18f, -1.0e18f};
    for (float x : edges)
        for (float y : edges) {
            const std::uint32_t expected = Bits(Original::Perlin(x, y));
            ASSERT_EQ(Bits(Noise::Perlin(x, y)), expected) << x << ", " << y;
            const Noise::Axis ax = Noise::Split(x);
            // The offset may reach 1 and must then do so here too: -1e-30 has the floor -1, and
            // -1e-30 + 1 rounds to exactly 1.0.
            ASSERT_EQ(Bits(ax.offset), Bits(x - std::floor(x))) << x;
        }
    // A fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 random(2027);
    for (const Range& range : kRanges) {
        SCOPED_TRACE(range.name);
        std::uniform_real_distribution<float> coordinate(range.lo, range.hi);
        for (int i = 0; i < 20000; ++i) {
            float xs[4], ys[4];
            for (int k = 0; k < 4; ++k) {
                xs[k] = coordinate(random);
                ys[k] = coordinate(random);
                if (range.snapToLattice) {
                    // Lane 1 lands just below a whole number while the other lanes sit on one, so
                    // a single four-wide call mixes both kinds. The step survives rounding, since
                    // floats near 600 lie about 0.00006 apart.
                    xs[k] = std::round(xs[k]) - (k == 1 ? 1e-4f : 0.0f);
                    ys[k] = std::round(ys[k]);
                }
            }
            Noise::Axis ax[4], ay[4];
            // Perlin4 takes one pointer per lane, so its lanes can come from separate Axis
            // objects; here they point into ax and ay, which outlive the call.
            const Noise::Axis* px[4];
            const Noise::Axis* py[4];
            for (int k = 0; k < 4; ++k) {
                ax[k] = Noise::Split(xs[k]);
                ay[k] = Noise::Split(ys[k]);
                px[k] = &ax[k];
                py[k] = &ay[k];
            }
            float four[4];
            Noise::Perlin4(px, py, four);
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t expected = Bits(Original::Perlin(xs[k], ys[k]));
                ASSERT_EQ(Bits(Noise::Perlin(xs[k], ys[k])), expected) << xs[k] << ", " << ys[k];
                ASSERT_EQ(Bits(Noise::Perlin(ax[k], ay[k])), expected) << xs[k] << ", " << ys[k];
                ASSERT_EQ(Bits(four[k]), expected) << "lane " << k << ": " << xs[k] << ", " << ys[k];
            }
        }
    }
}

// Compares the lodes' per-column form with the plain six-sample mean, both as the mean's bits and
// as the yes or no answer. Any x, z or y is allowed, whether or not a table covers it.
TEST(TerrainNoise, LodeNoiseDecidesEveryCellAsTheOriginalOreTest) {
    std::mt19937 random(77);
    std::uniform_int_distribution<int> seeds(-2000000, 2000000);
    std::uniform_real_distribution<float> offsets(0.0f, 1000.0f), scales(0.01f, 0.4f), thresholds(0.4f, 0.7f);
    constexpr int Extent = 40;
    int hits = 0, tests = 0;
    for (int round = 0; round < 20; ++round) {
        // Three lodes started together (two share a four-wide call, one goes alone), with
        // tabulated heights inside the extent, reaching past it, and none at all.
        struct Lode {
            int seed;
            float offset, scale, threshold;
        };
        std::vector<Lode> lodeParams;
        std::vector<LodeNoise> lodes;
        const int firstYs[3] = {5, 30, 20}, lastYs[3] = {12, 60, 10};
        for (int k = 0; k < 3; ++k) {
            // The first round gives all three lodes seed 7, so lodes that share a seed but differ
            // in offset and scale are covered. The braces fix the order of the four random draws
            // from left to right.
            lodeParams.push_back({round == 0 ? 7 : seeds(random), offsets(random), scales(random), thresholds(random)});
            lodes.emplace_back(lodeParams[k].seed, lodeParams[k].offset, lodeParams[k].scale, lodeParams[k].threshold, Extent, firstYs[k], lastYs[k]);
        }
        // Columns inside and outside the split coordinates, heights up and down a column.
        for (int x = -3; x < Extent + 3; x += 2)
            for (int z = -3; z < Extent + 3; z += 3) {
                // Must come before Mean and Hits, which take only a height and rely on the column
                // set here.
                LodeNoise::StartColumns(lodes, x, z);
                for (int k = 0; k < 3; ++k) {
                    const Lode& params = lodeParams[static_cast<std::size_t>(k)];
                    SCOPED_TRACE(testing::Message() << "seed " << params.seed << " offset " << params.offset << " scale " << params.scale);
                    for (int y = -2; y < Extent + 2; ++y) {
                        const float mean = Original::OreMean(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                                                             params.seed, params.offset, params.scale);
                        // Strictly greater: a mean equal to the threshold is no ore.
                        const bool expected = mean > params.threshold;
                        ASSERT_EQ(Bits(lodes[static_cast<std::size_t>(k)].Mean(y)), Bits(mean)) << x << ", " << y << ", " << z;
                        ASSERT_EQ(lodes[static_cast<std::size_t>(k)].Hits(y), expected) << x << ", " << y << ", " << z;
                        hits += expected ? 1 : 0;
                        ++tests;
                    }
                }
                // One lode started alone gives the same column.
                LodeNoise& alone = lodes[1];
                // Lode 1 tabulates heights 30 to 60, so height 7 is also a value outside its
                // table. It is read before and after the lone restart on the same column.
                const float before = alone.Mean(7);
                alone.StartColumn(x, z);
                ASSERT_EQ(Bits(alone.Mean(7)), Bits(before));
            }
    }
    // The thresholds are drawn so that both answers are common.
    EXPECT_GT(hits, tests / 100);
    // Guards against a test that one constant answer could pass. The loops make 20 * 23 * 16 * 3 *
    // 44 = 971520 checks, so hits must lie above 9715 and below 961805.
    EXPECT_LT(hits, tests - tests / 100);
}

TEST(TerrainNoise, OctaveHeightsGiveTheOriginalBits) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-100.0f, 600.0f), scales(0.001f, 0.05f), persistence(0.2f, 0.8f);
    std::uniform_int_distribution<int> seeds(-100000, 100000), offsets(-500, 500);
    // Fewer, as many as, and more octaves than one four-wide call takes; none gives NaN as before.
    for (int octaves : {0, 1, 3, 4, 5, 8, 9}) {
        SCOPED_TRACE(testing::Message() << octaves << " octaves");
        Tolvarin::Core::Worlds::Data::NoiseSettingsData settings;
        settings.Octaves = octaves;
        for (int i = 0; i < 3000; ++i) {
            settings.Scale = scales(random);
            settings.Persistence = persistence(random);
            settings.Offset = {offsets(random), offsets(random)};
            const int seed = seeds(random);
            // Whole numbers, negative ones included, as for block columns; the scale then turns
            // them into fractions.
            const float x = std::floor(coordinate(random)), z = std::floor(coordinate(random));
            const float expected = Original::OctavePerlin(x, z, seed, settings);
            const float got = Tolvarin::Game::Generation::Noise::OctavePerlin(x, z, seed, settings);
            // NaN has many bit patterns, so with no octaves both sides need only be NaN, and the
            // bit comparison is skipped.
            if (octaves == 0) {
                ASSERT_TRUE(std::isnan(got) && std::isnan(expected));
                continue;
            }
            ASSERT_EQ(Bits(got), Bits(expected)) << x << ", " << z << " seed " << seed;
        }
    }
}

}  // namespace
