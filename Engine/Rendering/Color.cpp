/*
 * Stores a gradient's colour and alpha keys sorted by time and blends each track on its own, so
 * the two may have different key counts and times.
 */
#include "Engine/Rendering/Color.h"

namespace Engine {

void Gradient::SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas) {
    std::sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    _colors = std::move(colors);
    _alphas = std::move(alphas);
}

namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    // Both end checks rely on the order SetKeys made.
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, time 0.3 gives f = 0.1 / 0.4 = 0.25, a quarter of the way
            // to the later key.
            float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    // A NaN time fails every comparison above and ends here.
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    glm::vec3 rgb = Sample(_colors, time, glm::vec3(1.0f), [](const ColorKey& k) { return glm::vec3(k.color.r, k.color.g, k.color.b); });
    float a = Sample(_alphas, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, a};
}

}  // namespace Engine
