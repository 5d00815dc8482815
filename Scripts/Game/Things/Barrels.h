// Floating barrels: a spawner keeps a few drifting in on the sea from a circle round
// a point; the player breaks them with attacks and they scatter reward items.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/IDamageableEntity.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace Engine
namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::Core::Environment { class ThingWaterMovement; }
namespace Tolvarin::Core::Worlds { class World; }

namespace Tolvarin::Game::Things {

// The pool barrels draw their drops from.
class RewardItemsData : public Engine::DataAsset {
public:
    std::vector<const Core::Items::ItemData*> Items;
    void Read(const Engine::AssetReader& r) override;
};

class BarrelThing : public Engine::Component, public Core::IDamageableEntity {
public:
    Engine::Event<BarrelThing&> OnDestroyEvent;

    // Editor-set.
    const RewardItemsData* _rewardData = nullptr;
    Core::Environment::ThingWaterMovement* _movement = nullptr;
    Engine::GameObject* _visual = nullptr;
    Engine::ParticleSystem* _particleSystemDestroyBarrel = nullptr;
    Engine::Collider* _hitCollider = nullptr;  // what the attack ray finds
    float _maxHealth = 2.0f;
    int _spawnCount = 0;
    float _spawnRadius = 0.0f;
    float _pickupSphereRadius = 0.0f;
    Vastel::Common::Utils::IntRange _itemDropCountRange{1, 4};
    // The world whose shore stops the drift (found when left empty).
    Core::Worlds::World* _world = nullptr;

    float Health() const override { return _health; }
    float MaxHealth() const override { return _maxHealth; }
    void TakeDamage(float damage) override;
    void MoveTo(const glm::vec3& worldPoint);
    bool IsBroken() const { return _broken; }
    // Where each drop of a break at p lands, before its item is drawn; empty (and a warning) for a bad count.
    std::vector<glm::vec3> DropPoints(glm::vec3 p) const;

    void Start() override;
    void Update() override;

private:
    void Break();

    float _health = 2.0f;
    bool _broken = false;
};

// Beside the barrel's hit box: the attack finds the barrel through it.
class BarrelHitForwarder : public Engine::Component, public Core::IDamageableEntity {
public:
    BarrelThing* _barrel = nullptr;
    float Health() const override { return _barrel ? _barrel->Health() : 0.0f; }
    float MaxHealth() const override { return _barrel ? _barrel->MaxHealth() : 0.0f; }
    void TakeDamage(float damage) override {
        if (_barrel) _barrel->TakeDamage(damage);
    }
};

class BarrelSpawnController : public Engine::Component {
public:
    // Editor-set.
    std::string _template = "Barrel";
    Engine::Transform* _spawnOrigin = nullptr;
    float _spawnInterval = 45.0f;
    int _maxAliveCount = 3;
    float _spawnRadius = 40.0f;
    bool _displayRadiusGizmo = false;
    // Optional: barrels drift toward where this stands (the player), at _height on the sea.
    Engine::Transform* _target = nullptr;
    float _height = 0.0f;

    const std::set<BarrelThing*>& Alive() const { return _aliveEntities; }
    // Spawns one barrel on the circle, drifting to the origin; null without a template.
    BarrelThing* Spawn();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBarrelDestroyed(BarrelThing& barrel);

    std::set<BarrelThing*> _aliveEntities;
    std::vector<std::pair<BarrelThing*, Engine::Subscription>> _subscriptions;
    float _spawnTimer = 0.0f;
    Engine::Subscription _report;
};

}  // namespace Tolvarin::Game::Things
