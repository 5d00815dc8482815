// The templates of the block and item visuals: the damager (crack overlay and
// shatter), the aimed-cell highlight, and the block, model and thing item visuals.
#include <memory>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Worlds/Visuals/BlockCrack.h"
#include "Scripts/Core/Worlds/Visuals/BlockDamager.h"
#include "Scripts/Core/Worlds/Visuals/BlockHighlight.h"
#include "Scripts/Core/Worlds/Visuals/BlockVisual.h"
#include "Scripts/Core/Worlds/Visuals/CrackMaterialSettingsData.h"
#include "Scripts/Core/Items/EquipableItemConfigData.h"
#include "Scripts/Core/Worlds/Visuals/ModelVisual.h"
#include "Scripts/Core/Worlds/Visuals/ThingVisual.h"
#include "Scripts/Core/Worlds/Visuals/VisualAssets.h"

namespace Tolvarin::Core::Worlds {

namespace {

constexpr const char* ThingConfigPath = "Player/ThingEquipableItemConfig.json";

// Overlays sit a hair outside the block so they are not hidden by its faces.
constexpr float OverlayMargin = 0.005f;

// Spans -0.005 to 1.005 on each axis, so the mesh is 1.01 wide. Its origin is the cell's lowest
// corner, not its middle: place the object at the whole-number cell position for the margin to
// come out even on all sides.
std::shared_ptr<Engine::Mesh> OverlayCube(const char* name) {
    auto mesh = std::make_shared<Engine::Mesh>(name);
    Engine::Primitives::Box(*mesh, glm::vec3(-OverlayMargin), glm::vec3(1.0f + OverlayMargin));
    return mesh;
}

// Null without a database or when the load fails; only the failed load is logged. BuildDamager
// stores the result as it is, so the crack component has to cope with null settings.
const CrackMaterialSettingsData* LoadCrackSettings() {
    auto* db = Engine::AssetDatabase::Current();
    if (!db) return nullptr;
    std::string error;
    auto* settings = db->TryLoad<CrackMaterialSettingsData>(CrackMaterialSettingsData::AssetPath, error);
    if (!settings) Engine::Log::Error("Block damager: " + error + "; digging shows no cracks");
    return settings;
}

// Builds a root with two children, one for the crack cube and one for the shatter particles. The
// damager goes on the root last, once both parts it points at exist.
Engine::GameObject* BuildDamager(Engine::Transform* parent) {
    auto* root = Engine::GameObject::Create("BlockDamager", parent);

    auto* crackObject = Engine::GameObject::Create("Crack", &root->transform());
    crackObject->AddComponent<Engine::MeshFilter>()->SetSharedMesh(OverlayCube("CrackCube"));
    auto* crackRenderer = crackObject->AddComponent<Engine::MeshRenderer>();
    crackRenderer->SetSharedMaterial(Visuals::CreateCrackMaterial());
    auto* crack = crackObject->AddComponent<BlockCrack>();
    crack->_renderer = crackRenderer;
    // A plain pointer to the material that the renderer shares ownership of. Giving the renderer
    // another material could leave this one dangling, so change both together.
    crack->_crackMaterial = crackRenderer->sharedMaterial().get();
    crack->_crackMaterialSettings = LoadCrackSettings();

    auto* particlesObject = Engine::GameObject::Create("ShatterParticles", &root->transform());
    auto* particles = particlesObject->AddComponent<Engine::ParticleSystem>();
    // A reference to the system's own settings, so the lines below change the system itself.
    auto& s = particles->settings();
    s.duration = 0.2f;
    s.burstCount = 14;
    // Room for two full bursts at once, 28 pieces; a third would need 42.
    s.maxParticles = 40;
    // Pieces outlast the 0.2 duration, so some are still about after the burst itself has ended.
    s.startLifetime = {0.5f, 0.9f};
    s.startSpeed = {1.0f, 2.5f};
    s.startSize = {0.12f, 0.22f};
    s.shapeRadius = 0.35f;
    particles->SetMaterial(Visuals::CreateAtlasMaterial());

    auto* damager = root->AddComponent<BlockDamager>();
    damager->_crack = crack;
    damager->_shutterParticles = particles;
    // A cube and a slab, each centred, so pieces differ in shape.
    for (glm::vec3 half : {glm::vec3(0.5f), glm::vec3(0.5f, 0.25f, 0.5f)}) {
        // The halves (0.5, 0.5, 0.5) give a unit cube and (0.5, 0.25, 0.5) a slab half as tall.
        // Both lie around the origin, so a piece turns about its middle.
        auto mesh = std::make_shared<Engine::Mesh>("ShatterPiece");
        Engine::Primitives::Box(*mesh, -half, half);
        damager->_particleMeshes.push_back(std::move(mesh));
    }
    return root;
}

// Uses the same enlarged cube as the cracks, with the framed texture, so it too must stand at the
// cell's lowest corner.
Engine::GameObject* BuildHighlight(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("BlockHighlight", parent);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(OverlayCube("HighlightCube"));
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Visuals::CreateOutlineMaterial());
    // Added after the filter and the renderer, so both are already on the object when this
    // component arrives.
    go->AddComponent<BlockHighlight>();
    return go;
}

// The filter starts without a mesh: the block's shape is not known here, so the visual gets a
// pointer to the filter to fill it later.
Engine::GameObject* BuildBlockVisual(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("BlockVisual", parent);
    auto* filter = go->AddComponent<Engine::MeshFilter>();
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(Visuals::CreateAtlasMaterial());
    auto* visual = go->AddComponent<BlockVisual>();
    visual->_meshFilter = filter;
    visual->_renderer = renderer;
    // ItemVisual's Highlight adds this as a second material; here it is only stored, so a new
    // block visual starts without the glow.
    visual->_highlightMaterial = Visuals::CreateGlowMaterial();
    return go;
}

// Gives the loaded config, or a built-in one when there is no database or the load fails. The
// visual keeps the address of the result, so it has to be an object that outlives this call, never
// a local copy.
const Equipment::ThingEquipableItemConfigData& ThingConfig() {
    // Filled in by a lambda run once, since the object is const afterwards. The scale and the
    // material are set here because Init reads both from the config.
    static const Equipment::ThingEquipableItemConfigData fallback = [] {
        Equipment::ThingEquipableItemConfigData c;
        c._equipmentScale = glm::vec3(1.0f);
        c._highlightMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("UnlitTransparent"), "ThingPreview");
        return c;
    }();
    if (auto* db = Engine::AssetDatabase::Current()) {
        std::string error;
        if (auto* config = db->TryLoad<Equipment::ThingEquipableItemConfigData>(ThingConfigPath, error)) return *config;
        static bool logged = false;
        if (!logged) Engine::Log::Error("Thing preview: " + error + "; using the built-in look");
        // Later calls still try the load, but a failure is reported just once.
        logged = true;
    }
    return fallback;
}

Engine::GameObject* BuildThingVisual(Engine::Transform* parent) {
    const auto& config = ThingConfig();
    auto* go = Engine::GameObject::Create("ThingVisual", parent);
    // A unit block until Init gives it the thing's model.
    auto mesh = std::make_shared<Engine::Mesh>("ThingPreview");
    // The box runs from 0 to 1 rather than around the origin, matching ThingVisual, which counts
    // the filled cells from the object's position as a corner.
    Engine::Primitives::Box(*mesh, glm::vec3(0.0f), glm::vec3(1.0f));
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    // One preview is shown at a time, so its tinted material is shared.
    renderer->SetSharedMaterial(config._highlightMaterial);
    auto* visual = go->AddComponent<ThingVisual>();
    visual->_renderer = renderer;
    // The same material as on the renderer, and the one HighlightOccupation recolours through the
    // config.
    visual->_highlightMaterial = config._highlightMaterial;
    // Must be set before Init, which returns early without a config and would leave offset, scale
    // and tint unapplied.
    visual->_config = &config;
    return go;
}

// Tools, food and things by their models: the atlas on the tiled parts, vertex
// colours on the painted ones.
Engine::GameObject* BuildModelVisual(const char* name, Engine::Transform* parent) {
    // One paint material serves all model visuals, as the colours come from the vertices. A change
    // to it would show on all of them, unlike the atlas material, which is made per object.
    static const std::shared_ptr<Engine::Material> painted =
        std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "ItemModelPaint");
    auto* go = Engine::GameObject::Create(name, parent);
    auto* filter = go->AddComponent<Engine::MeshFilter>();
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    // The order follows the sub-meshes: atlas for 0, paint for 1. Sub-mesh 2, the whole model,
    // gets no material here; ModelVisual's Highlight adds the glow in that third slot.
    renderer->SetSharedMaterials({Visuals::CreateAtlasMaterial(), painted});
    auto* visual = go->AddComponent<ModelVisual>();
    visual->_meshFilter = filter;
    visual->_renderer = renderer;
    visual->_highlightMaterial = Visuals::CreateGlowMaterial();
    return go;
}

// Constructing these file-level constants passes each name and its builder on during static
// initialisation. The builders themselves need the engine running, so nothing here may call them
// directly.
const Engine::PrefabRegistration damager("BlockDamager", BuildDamager);
const Engine::PrefabRegistration highlight("BlockHighlight", BuildHighlight);
const Engine::PrefabRegistration blockVisual("BlockVisual", BuildBlockVisual);
const Engine::PrefabRegistration thingVisual("ThingVisual", BuildThingVisual);
// BuildModelVisual also takes a name, so a lambda without captures fits it to the one-parameter
// form the other builders have.
const Engine::PrefabRegistration toolVisual("ToolVisual", [](Engine::Transform* p) { return BuildModelVisual("ToolVisual", p); });
const Engine::PrefabRegistration foodVisual("FoodVisual", [](Engine::Transform* p) { return BuildModelVisual("FoodVisual", p); });
// The thing's model inside its picker, and standing in the world.
const Engine::PrefabRegistration thingDrop("ThingDrop", [](Engine::Transform* p) { return BuildModelVisual("ThingDrop", p); });

}  // namespace

}  // namespace Tolvarin::Core::Worlds
