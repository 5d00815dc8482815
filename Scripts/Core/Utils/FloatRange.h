// A Min/Max pair of floats that tunable data assets draw from.
#pragma once

#include "Engine/Assets/AssetReader.h"

namespace Vastel::Common::Utils {

struct FloatRange {
    float Min = 0.0f;
    float Max = 0.0f;

    FloatRange() = default;
    FloatRange(float min, float max) : Min(min), Max(max) {}

    void Read(const Engine::AssetReader& reader) {
        reader.Optional("Min", Min);
        reader.Optional("Max", Max);
    }
    bool operator==(const FloatRange&) const = default;
};

}  // namespace Vastel::Common::Utils
