/*
 * Takes barrels from their spawn to their loot. The controller places each barrel on a circle,
 * aims it at the centre and subscribes to its destroy event. The barrel drifts until solid cells
 * lie ahead, loses health to hits, and at zero breaks once and scatters randomly drawn pickers.
 * The break tells the controller, which takes the barrel out of its alive set and so makes room
 * under the cap, while the broken object lingers for a few seconds.
 */
#include "Scripts/Game/Things/Barrels.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Task.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Platform/StateReport.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Core/Audio/AudioTracksData.h"
#include "Scripts/Core/Audio/IAudioSystem.h"
#include "Scripts/Core/Environment/ThingWaterMovement.h"
#include "Scripts/Core/Inventory/BaseItemPicker.h"
#include "Scripts/Core/Items/InventoryItemSetupData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Utils/MorlRandom.h"
#include "Scripts/Core/Worlds/World.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Things {

namespace {

using Vastel::Common::Utils::MorlRandom;
using Track = Core::Audio::IAudioSystem::Track;

// Silent while the hub is missing or not yet initialised.
void Play(Track track) {
    if (auto* hub = GameHub::One(); hub && hub->IsInitialized()) hub->Audio().PlayOneShot(track);
}

// A missing item, setup or template makes this one drop vanish without a log entry; the other
// drops go on.
void SpawnPicker(const Core::Items::ItemData* item, int quantity, glm::vec3 at, float pickupRadius) {
    if (!item || !item->Setup || !Engine::Prefabs::Has(item->Setup->ItemPickerTemplate)) return;
    Engine::GameObject* go = Engine::Prefabs::Instantiate(item->Setup->ItemPickerTemplate);
    if (!go) return;
    go->transform().SetPosition(at);
    if (auto* picker = go->GetComponent<Core::Inventory::BaseItemPicker>()) picker->Init(item, quantity, pickupRadius, false);
}

Engine::Task DestroyLater(Engine::GameObject* go, float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    Engine::Destroy(go);
}

}  // namespace

ENGINE_REGISTER_ASSET(RewardItemsData);

void RewardItemsData::Read(const Engine::AssetReader& r) {
    r.Field("Items", Items);
    // An empty list passes this check: barrels that use it break without drops.
    if (std::find(Items.begin(), Items.end(), nullptr) != Items.end()) r.Fail("Items", "an entry names no item");
}

void BarrelThing::Start() {
    _health = _maxHealth;
    if (!_world) _world = Engine::FindObjectOfType<Core::Worlds::World>();
}

void BarrelThing::MoveTo(const glm::vec3& worldPoint) {
    if (_movement) _movement->MoveTo(worldPoint);
}

void BarrelThing::Update() {
    // The shore stops the drift: the sea's own contacts do not reach the island's cells.
    if (_broken || !_movement || !_movement->IsMoving() || !_world) return;
    // Probes 0.6 ahead of the centre. At (9.5, 0, 3.2) heading +x, the probe is (10.1, 0, 3.2), so
    // cells (10, 0, 3) and (10, 1, 3) are tested. The floor matters below zero: -0.3 belongs to
    // cell -1, where a plain cast would give 0.
    const glm::vec3 ahead = transform().position() + _movement->MoveDirection() * 0.6f;
    const glm::ivec3 cell(glm::floor(ahead));
    if (_world->IsSolidCell(cell) || _world->IsSolidCell(cell + glm::ivec3(0, 1, 0))) _movement->Stop();
}

// With a maximum health of 2, two hits of 1 break the barrel. The last hit plays both the hit
// sound and the break sound.
void BarrelThing::TakeDamage(float damage) {
    // A broken barrel lingers for its effect: it must not break a second time.
    if (_broken || !isActiveAndEnabled()) return;
    Play(&Core::Audio::AudioTracksData::HitBarrel);
    _health -= damage;
    if (_health <= 0.0f) Break();
}

std::vector<glm::vec3> BarrelThing::DropPoints(glm::vec3 p) const {
    // A single drop lands on p itself and ignores the radius.
    if (_spawnCount == 1) return {p};
    if (_spawnCount < 1) {
        Engine::Log::Warning("Failed to spawn block - invaild \"_spawnCount\"");
        return {};
    }
    std::vector<glm::vec3> points;
    for (int i = 0; i < _spawnCount; ++i) {
        // The points are evenly spaced on an upright circle, in x and y with z unchanged. A count
        // of 4 and a radius of 1 give offsets (1, 0), (0, 1), (-1, 0) and (0, -1).
        const float theta = glm::radians(360.0f / static_cast<float>(_spawnCount) * static_cast<float>(i));
        points.push_back(p + glm::vec3(std::cos(theta) * _spawnRadius, std::sin(theta) * _spawnRadius, 0.0f));
    }
    return points;
}

void BarrelThing::Break() {
    // Set before the event goes out, so a handler that damages this barrel again cannot start a
    // second break.
    _broken = true;
    if (_hitCollider) _hitCollider->SetEnabled(false);
    if (_movement) _movement->Stop();
    Play(&Core::Audio::AudioTracksData::DestroyBarrel);
    OnDestroyEvent.Invoke(*this);
    if (_particleSystemDestroyBarrel) {
        _particleSystemDestroyBarrel->Clear();
        _particleSystemDestroyBarrel->Play();
    }
    // The conditional yields a temporary vector, a copy of the pool or an empty one, and the
    // reference keeps it alive to the end of the function.
    const auto& items = _rewardData ? _rewardData->Items : std::vector<const Core::Items::ItemData*>{};
    for (const glm::vec3& at : DropPoints(transform().position())) {
        if (items.empty()) break;
        // Each point draws from the full pool, so one break can drop the same item several times.
        const auto* item = items[static_cast<std::size_t>(MorlRandom::Index(static_cast<int>(items.size())))];
        SpawnPicker(item, MorlRandom::IntRange(_itemDropCountRange), at, _pickupSphereRadius);
    }
    // Only the visual goes now. The object stays five more seconds, which gives the particles time
    // to play.
    if (_visual) _visual->SetActive(false);
    StartTask(DestroyLater(gameObject(), 5.0f));
}

void BarrelSpawnController::Start() {
    _report = Engine::StateReport::Add("barrels", [this] {
        nlohmann::json barrels = nlohmann::json::array();
        for (BarrelThing* barrel : _aliveEntities) {
            const glm::vec3 p = barrel->transform().position();
            barrels.push_back({{"position", {p.x, p.y, p.z}}, {"health", barrel->Health()}});
        }
        return nlohmann::json{{"alive", barrels}, {"max", _maxAliveCount}, {"interval", _spawnInterval}};
    });
    // The first barrel comes at once, not after a full interval.
    Spawn();
}

// The report and the handlers capture this, so they must end with the controller.
void BarrelSpawnController::OnDestroy() {
    _report.Reset();
    _subscriptions.clear();
}

// The timer restarts even when the cap blocks a spawn, so a broken barrel is not replaced at once.
// With an interval of 45, a break 10 seconds into a period waits about 35 more.
void BarrelSpawnController::Update() {
    if (_spawnTimer >= _spawnInterval) {
        if (static_cast<int>(_aliveEntities.size()) < _maxAliveCount) Spawn();
        _spawnTimer = 0.0f;
    } else {
        _spawnTimer += Engine::Time::deltaTime();
    }
}

BarrelThing* BarrelSpawnController::Spawn() {
    if (!Engine::Prefabs::Has(_template)) {
        Engine::Log::Error("Barrels: no " + _template + " template; none drift in");
        return nullptr;
    }
    glm::vec3 origin = _spawnOrigin ? _spawnOrigin->position() : transform().position();
    // Only x and z come from the target; y is _height, so barrels stay at that level however high
    // the target stands.
    if (_target) origin = {_target->position().x, _height, _target->position().z};
    const float a = glm::radians(static_cast<float>(MorlRandom::Int(0, 360)));
    // With a radius of 40, an angle of 0 starts the barrel at origin + (40, 0, 0).
    const glm::vec3 start = origin + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * _spawnRadius;
    Engine::GameObject* go = Engine::Prefabs::Instantiate(_template, &transform());
    auto* barrel = go ? go->GetComponent<BarrelThing>() : nullptr;
    if (!barrel) {
        Engine::Log::Error("Barrels: the " + _template + " template has no barrel");
        if (go) Engine::Destroy(go);
        return nullptr;
    }
    go->transform().SetPosition(start);
    // The aim is taken once: the controller does not steer the barrel again if the target walks
    // away.
    barrel->MoveTo(origin);
    _subscriptions.emplace_back(barrel, barrel->OnDestroyEvent.Subscribe([this](BarrelThing& b) { OnBarrelDestroyed(b); }));
    _aliveEntities.insert(barrel);
    const float pitch = go->transform().localEulerAngles().x;
    // Yaw 0 faces +z, so atan2 takes x before z. A start 40 along +x gives atan2(-40, 0), a yaw of
    // -90 degrees, which faces the origin. The template's own pitch is kept.
    go->transform().SetLocalEulerAngles({pitch, glm::degrees(std::atan2(origin.x - start.x, origin.z - start.z)), 0.0f});
    return barrel;
}

// Runs during the break, while the barrel still exists. The set holds plain pointers that the
// report follows, so the entry must go before the object is destroyed.
void BarrelSpawnController::OnBarrelDestroyed(BarrelThing& barrel) {
    _aliveEntities.erase(&barrel);
    // Events call a snapshot of their handlers, so ending this one here is safe.
    std::erase_if(_subscriptions, [&](const auto& entry) { return entry.first == &barrel; });
}

}  // namespace Tolvarin::Game::Things
