/*
 * Draws a placed thing's model and the crack box laid over it. The static functions load models
 * and put them on objects, sharing meshes and the two model materials between things. The instance
 * part handles digging: Init gives the overlay its own material and a box of the thing's size,
 * ShowDamage swaps the stage textures and turns it on, and ResetVisual hides it. ShowDamage does
 * nothing until Init has made the material.
 */
#include "Scripts/Core/Things/ThingModelVisual.h"

#include <map>
#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/ThingBase.h"
#include "Scripts/Core/Worlds/Visuals/CrackMaterialSettingsData.h"
#include "Scripts/Core/Worlds/Visuals/ItemModelData.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

namespace Tolvarin::Core::Things {

namespace {

// The overlay sits a hair outside the thing's cells so its faces do not hide it.
constexpr float CrackMargin = 0.01f;

std::shared_ptr<Engine::Texture2D> StageTexture(const std::string& path) {
    return path.empty() ? nullptr : Engine::Texture2D::LoadAsset(path);
}

}  // namespace

// The cache holds weak pointers, so a mesh lives only as long as something uses it. Once the last
// user is gone, the next call finds the slot expired and builds the mesh again.
std::shared_ptr<Engine::Mesh> ThingModelVisual::MeshOf(const Worlds::ItemModelData& model) {
    static std::map<std::uint64_t, std::weak_ptr<Engine::Mesh>> cache;
    auto& slot = cache[model.instanceId()];
    std::shared_ptr<Engine::Mesh> mesh = slot.lock();
    if (!mesh) {
        mesh = std::make_shared<Engine::Mesh>(model.name() + "Model");
        model.BuildMesh(*mesh, Worlds::Visuals::BlockSettings());
        slot = mesh;
    }
    return mesh;
}

Engine::MeshRenderer* ThingModelVisual::AddModel(Engine::GameObject* go, const Worlds::ItemModelData* model) {
    // Both materials are made once and shared by every model drawn through here, so a change to
    // either shows on all of them.
    static const std::shared_ptr<Engine::Material> painted =
        std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "ThingModelPaint");
    static const std::shared_ptr<Engine::Material> atlas = Worlds::Visuals::CreateAtlasMaterial();
    std::shared_ptr<Engine::Mesh> mesh;
    if (model) {
        mesh = MeshOf(*model);
    } else {
        mesh = std::make_shared<Engine::Mesh>("MissingThingModel");
        Engine::Primitives::Box(*mesh, glm::vec3(0.1f), glm::vec3(0.9f));
    }
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    // The third sub-mesh (the whole model, for glows) is left undrawn.
    renderer->SetSharedMaterials({atlas, painted});
    return renderer;
}

const Worlds::ItemModelData* ThingModelVisual::LoadModel(const std::string& path) {
    auto* db = Engine::AssetDatabase::Current();
    if (!db) return nullptr;
    std::string error;
    const auto* model = db->TryLoad<Worlds::ItemModelData>(path, error);
    if (!model) {
        static std::set<std::string> logged;
        // insert reports true only for a new path, which limits the log to one line per missing
        // model.
        if (logged.insert(path).second) Engine::Log::Error("Thing model: " + error + "; shown as a plain box");
    }
    return model;
}

Engine::Transform* ThingModelVisual::Transform() { return _visualRoot ? _visualRoot : &transform(); }

void ThingModelVisual::Init(ThingBase* thing, const ThingUpgradeData* /*upgradeData*/) {
    // Without an overlay renderer there is nothing to prepare, and the other methods check for it
    // as well.
    if (!_crackRenderer) return;
    _damageMaterial = Worlds::Visuals::CreateCrackMaterial();
    _crackRenderer->SetSharedMaterial(_damageMaterial);
    const glm::vec3 size = thing && thing->Data() ? glm::vec3(thing->Data()->DefaultSize) : glm::vec3(1.0f);
    auto mesh = std::make_shared<Engine::Mesh>("ThingCrack");
    // The box is grown on both sides: a thing of size (1, 2, 1) gets one from -0.01 to (1.01,
    // 2.01, 1.01). Without a definition the size is one cell.
    Engine::Primitives::Box(*mesh, glm::vec3(-CrackMargin), size + CrackMargin);
    if (auto* filter = _crackRenderer->GetComponent<Engine::MeshFilter>()) filter->SetSharedMesh(std::move(mesh));
    _crackRenderer->gameObject()->SetActive(false);
}

void ThingModelVisual::ShowDamage(const Worlds::CrackMaterialModel& crackTexture) {
    if (!_crackRenderer || !_damageMaterial) return;
    // Stages are told apart by address, so repeated hits within one stage skip the texture
    // loading. The pointer is only compared, never read through.
    if (&crackTexture != _shownStage) {
        _shownStage = &crackTexture;
        _damageMaterial->SetMainTexture(StageTexture(crackTexture.MainTexture));
        _damageMaterial->SetTexture("_BumpMap", StageTexture(crackTexture.NormalMap));
        _damageMaterial->SetTexture("_ParallaxMap", StageTexture(crackTexture.HeightMap));
    }
    _crackRenderer->gameObject()->SetActive(true);
}

void ThingModelVisual::ResetVisual() {
    // Forgetting the stage makes the next ShowDamage set its textures again, even for the same
    // stage.
    _shownStage = nullptr;
    if (_crackRenderer) _crackRenderer->gameObject()->SetActive(false);
}

bool ThingModelVisual::IsShowingDamage() const { return _crackRenderer && _crackRenderer->gameObject()->activeSelf(); }

}  // namespace Tolvarin::Core::Things
