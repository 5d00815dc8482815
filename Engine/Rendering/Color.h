// Linear RGBA colour in 0..1 and a colour gradient sampled over 0..1.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Engine {

// Four plain floats that are not clamped on construction, so scaled or summed values may leave
// 0..1.
struct Color {
    // A default colour is opaque black, unlike Clear(), whose alpha is 0.
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        // Bytes are only divided by 255, with no gamma conversion: 128 becomes about 0.502.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
    static Color Lerp(const Color& x, const Color& y, float t) {
        // The clamp keeps t outside 0..1 from running past either colour.
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Alpha is scaled along with the colour channels.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Exact comparison of all four floats, with no tolerance.
    bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Colour keys and alpha keys at times 0..1, blended linearly; outside the first and
// last key the end value holds. An empty gradient is white.
class Gradient {
public:
    struct ColorKey {
        float time;
        // Evaluate reads only r, g and b from here; alpha comes from the alpha keys.
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    Gradient() = default;
    // Without alpha keys the gradient is opaque at every time.
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas = {}) { SetKeys(std::move(colors), std::move(alphas)); }
    // Keys may come in any order, and both old lists are replaced.
    void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
    const std::vector<ColorKey>& colorKeys() const { return _colors; }
    const std::vector<AlphaKey>& alphaKeys() const { return _alphas; }
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> _colors;
    std::vector<AlphaKey> _alphas;
};

}  // namespace Engine
