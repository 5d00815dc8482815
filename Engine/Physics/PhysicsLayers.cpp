/*
 * Holds one table of layer names for the whole process and turns names into layer numbers and
 * masks. Names must be set before GetMask is called for them, since it looks them up at once.
 */
#include "Engine/Physics/PhysicsLayers.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"

namespace Engine {

namespace {
std::array<std::string, LayerMask::Count>& Names() {
    // Built at the first call; only layer 0 starts with a name.
    static std::array<std::string, LayerMask::Count> names{"Default"};
    return names;
}
}  // namespace

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        Log::Error(Format("Physics layer {0} for \"{1}\" is outside 0-31", layer, name));
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i) {
        // If two layers share a name, the lower one wins.
        if (Names()[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning(Format("No physics layer is named \"{0}\"", name));
            continue;
        }
        // Layers 0 and 3 give 1 + 8 = 9. With no known name the mask stays 0 and matches no layer.
        mask |= FromLayer(layer);
    }
    return mask;
}

}  // namespace Engine
