#include "Scripts/Game/Things/Upgrades/ThingUpgradeVisual.h"

#include <map>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

namespace Tolvarin::Game::Things {

std::shared_ptr<Engine::Mesh> ThingUpgradeVisual::MeshFor(const Core::Worlds::ItemModelData& model) {
    // Keyed by the asset's run-unique id: one mesh per level model while any boat shows it.
    static std::map<std::uint64_t, std::weak_ptr<Engine::Mesh>> cache;
    auto& slot = cache[model.instanceId()];
    std::shared_ptr<Engine::Mesh> mesh = slot.lock();
    if (!mesh) {
        mesh = std::make_shared<Engine::Mesh>(model.name() + "Level");
        model.BuildMesh(*mesh, Core::Worlds::Visuals::BlockSettings());
        slot = mesh;
    }
    return mesh;
}

void ThingUpgradeVisual::Awake() {
    if (!_meshFilter) _meshFilter = GetComponent<Engine::MeshFilter>();
    if (!_renderer) _renderer = GetComponent<Engine::MeshRenderer>();
    if (_renderer) _materials = _renderer->sharedMaterials();
}

void ThingUpgradeVisual::UpgradeVisual(const Core::Things::ThingUpgradeData* upgrade) {
    if (!upgrade || !upgrade->Model) return;
    _shown = upgrade;
    if (_meshFilter) _meshFilter->SetSharedMesh(MeshFor(*upgrade->Model));
}

void ThingUpgradeVisual::ShowDamage(const std::shared_ptr<Engine::Texture2D>& crack) {
    if (!_renderer || !_damageMaterial) return;
    _damageMaterial->SetMainTexture(crack);
    std::vector<std::shared_ptr<Engine::Material>> withCrack = _materials;
    // The model's third sub-mesh is all of it: the crack covers every part.
    withCrack.resize(2);
    withCrack.push_back(_damageMaterial);
    _renderer->SetSharedMaterials(std::move(withCrack));
}

void ThingUpgradeVisual::ResetVisual() {
    if (_renderer) _renderer->SetSharedMaterials(_materials);
}

}  // namespace Tolvarin::Game::Things
