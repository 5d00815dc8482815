/*
 * Turns an item's name into a shared mesh and hangs it on the visual's mesh filter. MeshFor loads
 * the model asset and builds its mesh, or finds the one still in use; Init calls it and falls back
 * to a small box; Highlight then adds a glow over whatever mesh was set.
 */
#include "Scripts/Core/Worlds/Visuals/ModelVisual.h"

#include <map>
#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

namespace Tolvarin::Core::Worlds {

std::shared_ptr<Engine::Mesh> ModelVisual::MeshFor(const Items::ItemData& data, const ItemModelData** modelOut) {
    // Cleared before the early returns, so a failed lookup leaves the caller with null and not an
    // old model.
    if (modelOut) *modelOut = nullptr;
    auto* db = Engine::AssetDatabase::Current();
    if (!db || data.Name.empty()) return nullptr;
    std::string error;
    const auto* model = db->TryLoad<ItemModelData>(ItemModelData::PathFor(data.Name), error);
    if (!model) {
        static std::set<std::string> logged;
        if (logged.insert(data.Name).second) Engine::Log::Error("Item model of " + data.InvItemId() + ": " + error);
        return nullptr;
    }
    if (modelOut) *modelOut = model;
    // Keyed by the asset's run-unique id: one mesh per model while any visual shows it.
    static std::map<std::uint64_t, std::weak_ptr<Engine::Mesh>> cache;
    // A new key gives an empty weak pointer, so the first request and one after the last owner let
    // go both fail the lock and build the mesh again.
    auto& slot = cache[model->instanceId()];
    std::shared_ptr<Engine::Mesh> mesh = slot.lock();
    if (!mesh) {
        mesh = std::make_shared<Engine::Mesh>(data.Name + "Model");
        model->BuildMesh(*mesh, Visuals::BlockSettings());
        // Held weakly: the returned pointer is what keeps the mesh alive, not the cache.
        slot = mesh;
    }
    return mesh;
}

void ModelVisual::Init(const Items::ItemData& data) {
    ItemVisual::Init(data);
    std::shared_ptr<Engine::Mesh> mesh = MeshFor(data, &_model);
    if (!mesh) {
        mesh = std::make_shared<Engine::Mesh>("MissingModel");
        // A cube 0.4 wide, centred on the object's origin.
        Engine::Primitives::Box(*mesh, glm::vec3(-0.2f), glm::vec3(0.2f));
    }
    if (!_meshFilter) _meshFilter = GetComponent<Engine::MeshFilter>();
    if (_meshFilter) _meshFilter->SetSharedMesh(std::move(mesh));
}

void ModelVisual::Highlight() {
    if (!_renderer || !_highlightMaterial) return;
    auto materials = _renderer->sharedMaterials();
    // Drops an earlier glow, or pads a short list, so the push lands at index 2 however often this
    // runs.
    materials.resize(2);
    // The third sub-mesh is the whole model: one glow pass over all of it.
    materials.push_back(_highlightMaterial);
    _renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace Tolvarin::Core::Worlds
