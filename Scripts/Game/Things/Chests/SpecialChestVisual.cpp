#include "Scripts/Game/Things/Chests/SpecialChestVisual.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/Things/ThingBase.h"

namespace Tolvarin::Game::Things {

void SpecialChestVisual::Init(Core::Things::ThingBase* thing, const Core::Things::ThingUpgradeData*) {
    const int count = static_cast<int>(_chestTypes.size());
    const int status = thing ? thing->Status : 0;
    _selectedIndex = status < count ? status : 0;
    for (int i = 0; i < count; ++i)
        if (_chestTypes[static_cast<std::size_t>(i)]) _chestTypes[static_cast<std::size_t>(i)]->SetActive(i == _selectedIndex);
}

void SpecialChestVisual::UpgradeVisual(const Core::Things::ThingUpgradeData*) {
    if (_lit || !_lightMat || _selectedIndex >= static_cast<int>(_chestTypes.size())) return;
    Engine::GameObject* chest = _chestTypes[static_cast<std::size_t>(_selectedIndex)];
    if (!chest) return;
    // Every part of the selected chest (body and lid) glows.
    for (auto* renderer : chest->GetComponentsInChildren<Engine::MeshRenderer>()) {
        auto materials = renderer->sharedMaterials();
        // The third sub-mesh is the whole model: one glow pass over all of it.
        materials.resize(2);
        materials.push_back(_lightMat);
        renderer->SetSharedMaterials(std::move(materials));
    }
    _lit = true;
}

}  // namespace Tolvarin::Game::Things
