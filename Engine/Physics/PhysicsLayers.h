// Layers 0-31 and masks of them. The game names the layers it uses at start-up;
// a mask holds one bit per layer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    static constexpr int Count = 32;
    static constexpr int All = -1;

    int value = All;

    LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < Count && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
    }
    static constexpr int FromLayer(int layer) {
        return layer >= 0 && layer < Count ? static_cast<int>(1u << layer) : 0;
    }

    // False (logged) for a layer outside 0-31.
    static bool SetLayerName(int layer, std::string name);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are logged and left out.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Engine
