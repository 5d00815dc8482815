#include "Engine/Rendering/Light.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Light*>& List() {
    static std::vector<Light*> list;
    return list;
}

}  // namespace

// Erasing an absent pointer does nothing, so this is harmless after OnDisable().
Light::~Light() { std::erase(List(), this); }

void Light::OnEnable() {
    if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}
void Light::OnDisable() { std::erase(List(), this); }

std::vector<Light*> Light::activeLights() {
    std::vector<Light*> out;
    for (Light* l : List()) {
        if (l->isActiveAndEnabled()) out.push_back(l);
    }
    // Stable, so equally bright lights keep their list order: intensities 1, 3, 1 give 3, then
    // both 1s as they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Light* a, Light* b) { return a->_intensity > b->_intensity; });
    return out;
}

}  // namespace Engine
