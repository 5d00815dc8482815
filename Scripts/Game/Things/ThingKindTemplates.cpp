// The templates of the simple things: bed, door (a fixed frame and a swinging
// panel), workbench, fireplace (with its flame) and the furniture pieces.
#include <memory>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Core/Crafting/CraftStationData.h"
#include "Scripts/Core/Environment/FloatingEffect.h"
#include "Scripts/Core/Environment/ThingWaterMovement.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Game/Things/Barrels.h"
#include "Scripts/Core/Things/ThingModelVisual.h"
#include "Scripts/Core/Things/ThingTemplates.h"
#include "Scripts/Game/Things/SimpleThings.h"

namespace Tolvarin::Game::Things {

namespace {

using Core::Things::BuildThingObject;
using Core::Things::ItemModelPath;
using Core::Things::ThingModelVisual;

// Makes a new material on each call, so the builders below hold theirs in a static and share it
// between all their instances.
std::shared_ptr<Engine::Material> Painted(const char* shader, const char* name, Engine::Color color) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find(shader), name);
    m->SetColor("_Color", color);
    return m;
}

// For things that need no more than a model and one component. The name does double duty: it names
// the object and picks the model path, so it must match the model's file.
template <class Kind>
Engine::GameObject* Simple(const char* name, Engine::Transform* parent) {
    auto* go = BuildThingObject(name, parent, ItemModelPath(name));
    go->AddComponent<Kind>();
    return go;
}

// The panel goes to BuildThingObject as the thing's own model while the frame is a separate child,
// so the door can move the panel and leave the frame in place.
Engine::GameObject* BuildDoor(Engine::Transform* parent) {
    auto* go = BuildThingObject("Door", parent, "Models/Things/DoorPanel.json");
    auto* frame = Engine::GameObject::Create("Frame", &go->transform());
    ThingModelVisual::AddModel(frame, ThingModelVisual::LoadModel("Models/Things/DoorFrame.json"));
    go->AddComponent<DoorThing>();
    return go;
}

// Warm sparks rising from the logs and fading as they go.
Engine::GameObject* BuildFlame(Engine::Transform* parent) {
    auto* flame = Engine::GameObject::Create("Flame", parent);
    flame->transform().SetLocalPosition({0.5f, 0.42f, 0.5f});
    auto* particles = flame->AddComponent<Engine::ParticleSystem>();
    auto& s = particles->settings();
    s.loop = true;
    s.playOnEnable = true;
    s.duration = 1.0f;
    s.burstCount = 4;
    // At most about 26 x 0.9 = 23 flowing sparks plus 4 from the burst live at once, well under
    // the cap of 48.
    s.rateOverTime = 26.0f;
    s.maxParticles = 48;
    s.startLifetime = {0.45f, 0.9f};
    s.startSpeed = {0.15f, 0.45f};
    s.startSize = {0.07f, 0.16f};
    // Negative, so gravity lifts the sparks instead of pulling them down.
    s.gravityModifier = -0.12f;
    s.shapeRadius = 0.14f;
    auto mesh = std::make_shared<Engine::Mesh>("FlameBit");
    // A cube of side 1 around its centre, so the start size alone decides how big a spark looks.
    Engine::Primitives::Box(*mesh, glm::vec3(-0.5f), glm::vec3(0.5f));
    particles->SetMeshes({std::move(mesh)});
    // Made when the first fireplace is built and shared by all later ones.
    static const auto glow = Painted("Unlit", "FireplaceFlame", {1.0f, 0.62f, 0.16f, 1.0f});
    particles->SetMaterial(glow);
    // It was enabled before it was set up: start the first fire by hand.
    particles->Play();
    return flame;
}

// Loads a station's data by name. Null is an accepted answer, from a missing database (silent) or
// a failed load (logged): Interact then falls back to id 1 for the workbench and 2 for the
// fireplace.
const Core::Crafting::CraftStationData* Station(const char* name) {
    auto* db = Engine::AssetDatabase::Current();
    if (!db) return nullptr;
    std::string error;
    const auto* station = db->TryLoad<Core::Crafting::CraftStationData>(std::string("Crafting/Stations/") + name + ".json", error);
    if (!station) Engine::Log::Error("Things: " + error + "; the " + name + " opens its station by its usual id");
    return station;
}

Engine::GameObject* BuildWorkbench(Engine::Transform* parent) {
    auto* go = BuildThingObject("Workbench", parent, ItemModelPath("Workbench"));
    go->AddComponent<WorkbenchThing>()->_stationData = Station("Workbench");
    return go;
}

Engine::GameObject* BuildFireplace(Engine::Transform* parent) {
    auto* go = BuildThingObject("Fireplace", parent, ItemModelPath("Fireplace"));
    auto* fireplace = go->AddComponent<FireplaceThing>();
    fireplace->_stationData = Station("Fireplace");
    // The flame starts out active, so the first use of the fireplace puts it out and the next one
    // lights it again, with playOnEnable restarting the sparks.
    fireplace->_effect = BuildFlame(&go->transform());
    return go;
}

// Null, from a missing database or a failed load, still lets the barrel be built; only the failed
// load is logged.
const RewardItemsData* BarrelRewards() {
    auto* db = Engine::AssetDatabase::Current();
    if (!db) return nullptr;
    std::string error;
    const auto* rewards = db->TryLoad<RewardItemsData>("Rewarding/BarrelRewards.json", error);
    if (!rewards) Engine::Log::Error("Barrels: " + error + "; they break empty");
    return rewards;
}

// A barrel afloat: it drifts as a trigger until it touches land, and a solid box on
// the attackable layer takes the player's hits.
Engine::GameObject* BuildBarrel(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("Barrel", parent);
    auto* barrel = go->AddComponent<BarrelThing>();
    auto* body = go->AddComponent<Engine::Rigidbody>();
    auto* drift = go->AddComponent<Engine::SphereCollider>();
    // This sphere on the root serves the drift and is handed to the movement along with the body;
    // hits go to the separate box below.
    drift->SetRadius(0.5f);
    drift->SetCenter({0.0f, 0.45f, 0.0f});
    auto* movement = go->AddComponent<Core::Environment::ThingWaterMovement>();
    movement->_rigidbody = body;
    movement->_collider = drift;
    movement->_moveSpeed = 1.1f;
    barrel->_movement = movement;

    // The model and its floating effect sit on a child, apart from the rigidbody and the drift
    // sphere on the root.
    auto* visual = Engine::GameObject::Create("Visual", &go->transform());
    visual->transform().SetLocalPosition({0.0f, -0.3f, 0.0f});  // rides low in the water
    ThingModelVisual::AddModel(visual, ThingModelVisual::LoadModel("Models/Things/Barrel.json"));
    visual->AddComponent<Core::Environment::FloatingEffect>();
    barrel->_visual = visual;

    // A child of its own because a layer belongs to a whole object: only the hit box becomes
    // attackable, not the drift sphere on the root.
    auto* hit = Engine::GameObject::Create("Hit", &go->transform());
    auto* box = hit->AddComponent<Engine::BoxCollider>();
    // Reaches from 0.15 - 0.475 = -0.325 up to 0.625, set low much like the visual, which sits 0.3
    // below the root.
    box->SetCenter({0.0f, 0.15f, 0.0f});
    box->SetSize({0.75f, 0.95f, 0.75f});
    hit->SetLayer(Core::GameLayers::Attackable);
    barrel->_hitCollider = box;
    // The attack ray finds the barrel beside the box it hits.
    hit->AddComponent<BarrelHitForwarder>()->_barrel = barrel;

    auto* chips = Engine::GameObject::Create("Chips", &go->transform());
    chips->transform().SetLocalPosition({0.0f, 0.3f, 0.0f});
    auto* particles = chips->AddComponent<Engine::ParticleSystem>();
    auto& s = particles->settings();
    s.duration = 0.2f;
    // One burst of 18 chips fits under the cap of 24; a lower cap would have to stay above the
    // burst or chips would be lost.
    s.burstCount = 18;
    s.maxParticles = 24;
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = {1.5f, 3.0f};
    s.startSize = {0.1f, 0.2f};
    s.shapeRadius = 0.35f;
    auto mesh = std::make_shared<Engine::Mesh>("BarrelChip");
    // Flat pieces, 1 x 0.3 x 1 before sizing: at a start size of 0.2 a chip is 0.2 wide and 0.06
    // thick.
    Engine::Primitives::Box(*mesh, glm::vec3(-0.5f, -0.15f, -0.5f), glm::vec3(0.5f, 0.15f, 0.5f));
    particles->SetMeshes({std::move(mesh)});
    static const auto wood = Painted("Lit", "BarrelChips", {0.61f, 0.42f, 0.24f, 1.0f});
    particles->SetMaterial(wood);
    // The barrel keeps the reference because the chips belong to its breaking, not to its
    // building; unlike the flame, they are not started here.
    barrel->_particleSystemDestroyBarrel = particles;

    barrel->_rewardData = BarrelRewards();
    barrel->_spawnCount = 3;
    barrel->_spawnRadius = 0.6f;
    barrel->_pickupSphereRadius = 2.5f;
    return go;
}

// Constructing these objects registers each builder under its prefab name during static
// initialisation. Nothing here reads them afterwards, yet removing one takes its template away.
// The order against statics in other source files is not fixed, so a registration must not rely on
// them.
const Engine::PrefabRegistration barrel("Barrel", BuildBarrel);
const Engine::PrefabRegistration bed("Bed", [](Engine::Transform* p) { return Simple<BedThing>("Bed", p); });
const Engine::PrefabRegistration door("Door", BuildDoor);
const Engine::PrefabRegistration workbench("Workbench", BuildWorkbench);
const Engine::PrefabRegistration fireplace("Fireplace", BuildFireplace);
// The three furniture pieces share one class and differ only in name and model. No effect is
// assigned here, so using one just logs until something sets its _effect.
const Engine::PrefabRegistration table("Table", [](Engine::Transform* p) { return Simple<FurnitureThing>("Table", p); });
const Engine::PrefabRegistration chair("Chair", [](Engine::Transform* p) { return Simple<FurnitureThing>("Chair", p); });
const Engine::PrefabRegistration shelf("Shelf", [](Engine::Transform* p) { return Simple<FurnitureThing>("Shelf", p); });

}  // namespace

}  // namespace Tolvarin::Game::Things
