#include "Engine/Math/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine::Noise {
namespace {

// A fixed shuffle of 0..255, doubled so lookups never wrap.
constexpr std::array<std::uint8_t, 256> kPermutation = {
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

struct Table {
    std::array<std::uint8_t, 512> p{};
    constexpr Table() {
        for (int i = 0; i < 512; ++i) p[static_cast<std::size_t>(i)] = kPermutation[static_cast<std::size_t>(i & 255)];
    }
};
constexpr Table kTable;

inline float Lerp(float a, float b, float t) { return a + t * (b - a); }

// The eight gradient directions as factors of x and y: (x + y), (-x + y), (x - y),
// (-x - y), x, -x, y, -y. A table instead of a switch keeps the inner loop free of
// unpredictable branches; a factor of 1, -1 or 0 gives the same sums exactly.
constexpr float kGradX[8] = {1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f, 0.0f};
constexpr float kGradY[8] = {1.0f, 1.0f, -1.0f, -1.0f, 0.0f, 0.0f, 1.0f, -1.0f};

inline float Grad(std::uint8_t hash, float x, float y) { return kGradX[hash & 7] * x + kGradY[hash & 7] * y; }

// The hashes of a lattice cell's four corners: (0,0), (1,0), (0,1), (1,1).
struct Corners {
    std::uint8_t aa, ba, ab, bb;
};
inline Corners Hashes(int xi, int yi) {
    const auto& p = kTable.p;
    const int a = p[static_cast<std::size_t>(xi)] + yi;
    const int b = p[static_cast<std::size_t>(xi + 1)] + yi;
    return {p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)], p[static_cast<std::size_t>(a + 1)],
            p[static_cast<std::size_t>(b + 1)]};
}

using Float4 = float __attribute__((vector_size(16)));

}  // namespace

float Perlin(const Axis& x, const Axis& y) {
    const float xf = x.offset, yf = y.offset;
    const Corners h = Hashes(x.cell, y.cell);
    const float x1 = Lerp(Grad(h.aa, xf, yf), Grad(h.ba, xf - 1.0f, yf), x.fade);
    const float x2 = Lerp(Grad(h.ab, xf, yf - 1.0f), Grad(h.bb, xf - 1.0f, yf - 1.0f), x.fade);
    // The raw value lies in about -1..1.
    return (Lerp(x1, x2, y.fade) + 1.0f) * 0.5f;
}

float Perlin(float x, float y) { return Perlin(Split(x), Split(y)); }

void Perlin4(const Axis* const x[4], const Axis* const y[4], float out[4]) {
    // The same operations as Perlin, lane by lane; only the table reads are scalar.
    Float4 xf, yf, u, v, gxAA, gyAA, gxBA, gyBA, gxAB, gyAB, gxBB, gyBB;
    for (int i = 0; i < 4; ++i) {
        xf[i] = x[i]->offset;
        yf[i] = y[i]->offset;
        u[i] = x[i]->fade;
        v[i] = y[i]->fade;
        const Corners h = Hashes(x[i]->cell, y[i]->cell);
        gxAA[i] = kGradX[h.aa & 7];
        gyAA[i] = kGradY[h.aa & 7];
        gxBA[i] = kGradX[h.ba & 7];
        gyBA[i] = kGradY[h.ba & 7];
        gxAB[i] = kGradX[h.ab & 7];
        gyAB[i] = kGradY[h.ab & 7];
        gxBB[i] = kGradX[h.bb & 7];
        gyBB[i] = kGradY[h.bb & 7];
    }
    const Float4 one = {1.0f, 1.0f, 1.0f, 1.0f}, half = {0.5f, 0.5f, 0.5f, 0.5f};
    const Float4 xm = xf - one, ym = yf - one;
    const Float4 gAA = gxAA * xf + gyAA * yf, gBA = gxBA * xm + gyBA * yf;
    const Float4 gAB = gxAB * xf + gyAB * ym, gBB = gxBB * xm + gyBB * ym;
    const Float4 x1 = gAA + u * (gBA - gAA);
    const Float4 x2 = gAB + u * (gBB - gAB);
    const Float4 r = ((x1 + v * (x2 - x1)) + one) * half;
    for (int i = 0; i < 4; ++i) out[i] = r[i];
}

}  // namespace Engine::Noise
