// The enemy templates ("SharkEnemy", "GolemEnemy", "BoarEnemy"): the body with its
// collider on the attackable layer, the model's parts with their animator, the
// chase and attack spheres, and the hit, strike and waking effects.
#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/PartAnimator.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Primitives.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Core/Enemies/EnemyAnimEventProcessor.h"
#include "Scripts/Core/Enemies/EnemyModelData.h"
#include "Scripts/Core/Enemies/EnemyReachZone.h"
#include "Scripts/Core/GameLayers.h"
#include "Scripts/Game/Enemies/BoarEnemy.h"
#include "Scripts/Game/Enemies/GolemEnemy.h"
#include "Scripts/Game/Enemies/SharkEnemy.h"

namespace Tolvarin::Game::Enemies {

namespace {

using namespace Core::Enemies;
using Parts = std::vector<std::pair<std::string, Engine::Transform*>>;

// Hangs a sensing sphere half a unit above the parent's origin. No radius is set here: the golem's
// attack state, for one, passes its radius from the enemy data to the zone's Init.
EnemyReachZone* AddZone(const char* name, Engine::Transform& parent) {
    auto* go = Engine::GameObject::Create(name, &parent);
    go->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* sphere = go->AddComponent<Engine::SphereCollider>();
    // As a trigger the sphere doesn't push bodies, and the land enemies' ground and obstacle
    // queries, which ignore triggers, don't take it for terrain.
    sphere->SetTrigger(true);
    auto* zone = go->AddComponent<EnemyReachZone>();
    zone->_collider = sphere;
    return zone;
}

// Builds a short burst of small coloured boxes under the parent. The caller keeps the returned
// system and plays it when needed.
Engine::ParticleSystem* AddEffect(const char* name, Engine::Transform& parent, glm::vec3 at, glm::vec4 colour, int burst,
                                  float speed, float gravity) {
    // Created on the first call and shared by all effects; this works because the colour sits in
    // each effect's mesh and not in the material.
    static const std::shared_ptr<Engine::Material> painted =
        std::make_shared<Engine::Material>(Engine::Shader::Find("Lit"), "EnemyEffect");
    auto* go = Engine::GameObject::Create(name, &parent);
    go->transform().SetLocalPosition(at);
    auto* particles = go->AddComponent<Engine::ParticleSystem>();
    auto& s = particles->settings();
    s.duration = 0.2f;
    s.burstCount = burst;
    // Leaves room for three bursts at once: a burst of 10 allows 30 particles, the golem's strike
    // of 24 allows 72.
    s.maxParticles = burst * 3;
    s.startLifetime = {0.4f, 0.8f};
    // Speeds spread from half the given value up to it, so 2.5 gives 1.25 to 2.5.
    s.startSpeed = {speed * 0.5f, speed};
    s.startSize = {0.08f, 0.16f};
    s.gravityModifier = gravity;
    s.shapeRadius = 0.3f;
    auto mesh = std::make_shared<Engine::Mesh>(std::string(name) + "Chip");
    Engine::Primitives::Box(*mesh, glm::vec3(-0.5f), glm::vec3(0.5f));
    // The box must be built before this, since the list takes one colour per vertex and its length
    // comes from the finished mesh.
    const std::vector<Engine::Color> colours(mesh->vertices().size(), Engine::Color(colour.x, colour.y, colour.z, colour.w));
    mesh->SetColors(colours);
    particles->SetMeshes({mesh});
    particles->SetMaterial(painted);
    return particles;
}

// Returns the first part with exactly this name, or null when there is none, as happens when the
// model could not be read and the list stayed empty.
Engine::Transform* FindPart(const Parts& parts, const std::string& name) {
    for (const auto& [n, t] : parts)
        if (n == name) return t;
    return nullptr;
}

// The body with its model, animator, spheres and hit effect; a model that cannot be
// read is logged and a plain box stands in.
template <class Kind>
Kind* BuildKind(const char* name, const char* model, Engine::Transform* parent, glm::vec4 hitColour, Parts& parts) {
    auto* root = Engine::GameObject::Create(name, parent);
    root->SetLayer(Core::GameLayers::Attackable);
    auto* enemy = root->AddComponent<Kind>();
    // Added before the model is loaded, because both outcomes below adjust it.
    auto* collider = root->AddComponent<Engine::BoxCollider>();
    enemy->_animator = root->AddComponent<Engine::Animator>();
    auto* modelRoot = Engine::GameObject::Create("Model", &root->transform());
    std::string error;
    auto* db = Engine::AssetDatabase::Current();
    // Without a current database the load is skipped, data is null and the error text stays empty,
    // so the log then shows only the model's path.
    const auto* data = db ? db->TryLoad<EnemyModelData>(model, error) : nullptr;
    if (data) {
        // Fills the caller's list, which the part animator needs just below and the golem searches
        // for its fists afterwards.
        parts = data->Build(modelRoot->transform());
        collider->SetCenter(data->ColliderCenter);
        collider->SetSize(data->ColliderSize);
        auto* partAnimator = root->AddComponent<Engine::PartAnimator>();
        partAnimator->Bind(data->Animation, enemy->_animator, parts);
        root->AddComponent<EnemyAnimEventProcessor>()->_animator = partAnimator;
    } else {
        // A static in a template exists once per Kind, so each kind logs its first failure only,
        // however many enemies are built; exchange returns the old value while setting the flag.
        static bool logged = false;
        if (!std::exchange(logged, true)) Engine::Log::Error(std::string("Enemy model ") + model + ": " + error);
        // Only the centre is changed, so the size stays at the collider's default.
        collider->SetCenter({0.0f, 0.5f, 0.0f});
    }
    enemy->_chaseZone = AddZone("ChaseZone", root->transform());
    enemy->_attackZone = AddZone("AttackZone", root->transform());
    enemy->_takeDamageEffect = AddEffect("HitEffect", root->transform(), {0.0f, 0.6f, 0.0f}, hitColour, 10, 2.5f, 1.0f);
    return enemy;
}

Engine::GameObject* BuildShark(Engine::Transform* parent) {
    Parts parts;
    return BuildKind<SharkEnemy>("SharkEnemy", "Enemies/Models/Shark.json", parent, {0.75f, 0.1f, 0.1f, 1.0f}, parts)
        ->gameObject();
}

Engine::GameObject* BuildBoar(Engine::Transform* parent) {
    Parts parts;
    return BuildKind<BoarEnemy>("BoarEnemy", "Enemies/Models/Boar.json", parent, {0.7f, 0.12f, 0.1f, 1.0f}, parts)
        ->gameObject();
}

// Adds to the common body what only the golem has: its two hands and the strike and gather
// effects.
Engine::GameObject* BuildGolem(Engine::Transform* parent) {
    Parts parts;
    auto* golem = BuildKind<GolemEnemy>("GolemEnemy", "Enemies/Models/Golem.json", parent, {0.45f, 0.44f, 0.42f, 1.0f}, parts);
    Engine::Transform& root = golem->transform();
    // Must follow BuildKind, which fills the parts. A fist that isn't found stays null, and
    // StrongAttackCells then uses the body's own position for that hand.
    golem->_leftHandSyncTransform = FindPart(parts, "FistL");
    golem->_rightHandSyncTransform = FindPart(parts, "FistR");
    golem->_strongAttackEffect = AddEffect("StrikeEffect", root, {0.0f, 0.2f, 1.2f}, {0.55f, 0.5f, 0.42f, 1.0f}, 24, 4.0f, 1.5f);
    // The negative gravity makes these particles drift upward, where the other effects' particles
    // fall.
    golem->_gatherEffect = AddEffect("GatherEffect", root, {0.0f, 1.2f, 0.0f}, {0.5f, 0.85f, 0.95f, 1.0f}, 30, 1.5f, -0.2f);
    return golem->gameObject();
}

// These objects register the builders during static initialization, under the names the templates
// are looked up by. Nothing else here refers to them, so this file must be linked in for the names
// to exist.
const Engine::PrefabRegistration shark("SharkEnemy", BuildShark);
const Engine::PrefabRegistration boar("BoarEnemy", BuildBoar);
const Engine::PrefabRegistration golem("GolemEnemy", BuildGolem);

}  // namespace

}  // namespace Tolvarin::Game::Enemies
