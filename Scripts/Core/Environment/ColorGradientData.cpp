/*
 * Reads a list of timed colours and splits it into the separate colour and alpha keys that the
 * gradient takes. Each key checks its own time and colour length, which the indexing in
 * ColorGradientData::Read depends on.
 */
#include "Scripts/Core/Environment/ColorGradientData.h"

#include <vector>

namespace Tolvarin::Core::Environment {

namespace {

struct Key {
    float Time = 0.0f;
    std::vector<float> Color;
    void Read(const Engine::AssetReader& reader) {
        reader.Field("Time", Time);
        reader.Field("Color", Color);
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        if (!(Time >= 0.0f && Time <= 1.0f)) reader.Fail("Time", "must lie in 0..1");
        if (Color.size() != 3 && Color.size() != 4) reader.Fail("Color", "expected 3 or 4 numbers");
    }
};

}  // namespace

void ColorGradientData::Read(const Engine::AssetReader& reader) {
    std::vector<Key> keys;
    reader.Field("Keys", keys);
    if (keys.empty()) reader.Fail("Keys", "needs at least one key");
    std::vector<Engine::Gradient::ColorKey> colors;
    std::vector<Engine::Gradient::AlphaKey> alphas;
    for (const Key& k : keys) {
        colors.push_back({k.Time, Engine::Color(k.Color[0], k.Color[1], k.Color[2])});
        // A colour of three numbers counts as fully opaque.
        alphas.push_back({k.Time, k.Color.size() == 4 ? k.Color[3] : 1.0f});
    }
    Value.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace Tolvarin::Core::Environment
