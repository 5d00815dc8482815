// Shared utility types the world and items need before the common utilities land:
// the serialisable integer range and the grid orientation byte. Kept in one place
// so the switch to the shared ones is a single include.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "Engine/Assets/AssetReader.h"

namespace Vastel::Common::Utils {

// Integer Min/Max pair edited in data assets.
struct IntRange {
    int Min = 0;
    int Max = 0;
    IntRange() = default;
    IntRange(int min, int max) : Min(min), Max(max) {}
    bool IsSingleValue() const { return Min == Max; }
    void Read(const Engine::AssetReader& r) {
        r.Field("Min", Min);
        r.Field("Max", Max);
    }
};

}  // namespace Vastel::Common::Utils

namespace Tolvarin::Utils {

// Rotation of a placed block or thing about the vertical axis.
enum class GridOrientationType : std::uint8_t { Forward = 0, Back = 1, Right = 2, Left = 3 };

// Euler angles (degrees) of an orientation value; anything outside 0..3 is no rotation.
inline glm::vec3 ConvertOrientationToRotation(int orientation) {
    switch (orientation) {
        case 0: return {0.0f, 180.0f, 0.0f};
        case 1: return {0.0f, 0.0f, 0.0f};
        case 2: return {0.0f, 270.0f, 0.0f};
        case 3: return {0.0f, 90.0f, 0.0f};
        default: return {0.0f, 0.0f, 0.0f};
    }
}

}  // namespace Tolvarin::Utils
