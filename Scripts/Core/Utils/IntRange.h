// A Min/Max pair of integers that tunable data assets draw from, both ends included.
#pragma once

#include "Engine/Assets/AssetReader.h"

namespace Vastel::Common::Utils {

struct IntRange {
    int Min = 0;
    int Max = 0;

    IntRange() = default;
    IntRange(int min, int max) : Min(min), Max(max) {}

    bool IsSingleValue() const { return Min == Max; }

    void Read(const Engine::AssetReader& reader) {
        reader.Optional("Min", Min);
        reader.Optional("Max", Max);
    }
    bool operator==(const IntRange&) const = default;
};

}  // namespace Vastel::Common::Utils
