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

inline float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
inline float Lerp(float a, float b, float t) { return a + t * (b - a); }

// Dot product with one of eight gradient directions.
inline float Grad(std::uint8_t hash, float x, float y) {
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

}  // namespace

float Perlin(float x, float y) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Wrap in 64-bit so huge inputs stay defined; the pattern repeats every 256 units.
    const int xi = static_cast<int>(static_cast<std::int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<std::int64_t>(fy) & 255);
    const float xf = x - fx;
    const float yf = y - fy;
    const float u = Fade(xf);
    const float v = Fade(yf);
    const auto& p = kTable.p;
    const int a = p[static_cast<std::size_t>(xi)] + yi;
    const int b = p[static_cast<std::size_t>(xi + 1)] + yi;
    const float x1 = Lerp(Grad(p[static_cast<std::size_t>(a)], xf, yf), Grad(p[static_cast<std::size_t>(b)], xf - 1.0f, yf), u);
    const float x2 = Lerp(Grad(p[static_cast<std::size_t>(a + 1)], xf, yf - 1.0f),
                          Grad(p[static_cast<std::size_t>(b + 1)], xf - 1.0f, yf - 1.0f), u);
    // The raw value lies in about -1..1.
    return (Lerp(x1, x2, v) + 1.0f) * 0.5f;
}

}  // namespace Engine::Noise
