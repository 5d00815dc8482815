/*
 * Keeps the boat's status, its look and the stored island discovery level in step. Upgrade and
 * AfterInit both go through SetLevel, which checks the range, writes the status and hands the
 * level's data to the visual; Upgrade alone then stores the new level. The template registered
 * here wires the model, crack overlay and spawn point to the components that use them.
 */
#include "Scripts/Game/Things/Upgrades/BoatThing.h"

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/IInteractableVisual.h"
#include "Scripts/Core/Things/ThingModelVisual.h"
#include "Scripts/Core/Things/Upgrades/IslandDiscovery.h"
#include "Scripts/Game/Things/Upgrades/ThingUpgradeVisual.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Game::Things {

namespace {

// The boat: its level's model on "Model", the crack overlay, and the respawn point on deck.
Engine::GameObject* BuildBoat(Engine::Transform* parent) {
    auto* go = Engine::GameObject::Create("Boat", parent);
    auto* model = Engine::GameObject::Create("Model", &go->transform());
    Core::Things::ThingModelVisual::AddModel(model, Core::Things::ThingModelVisual::LoadModel("Models/Things/Boat/Raft.json"));
    auto* visual = model->AddComponent<ThingUpgradeVisual>();
    visual->_meshFilter = model->GetComponent<Engine::MeshFilter>();
    auto* crack = Engine::GameObject::Create("Crack", &go->transform());
    crack->AddComponent<Engine::MeshFilter>();
    visual->_crackRenderer = crack->AddComponent<Engine::MeshRenderer>();
    auto* spawn = Engine::GameObject::Create("SpawnPoint", &go->transform());
    // On deck, above the boat's cells (2 x 1 x 3).
    spawn->transform().SetLocalPosition({1.0f, 1.05f, 1.5f});
    auto* boat = go->AddComponent<BoatThing>();
    boat->_spawnPoint = &spawn->transform();
    return go;
}

const Engine::PrefabRegistration boatTemplate("Boat", BuildBoat);

}  // namespace

// Zero without data, which makes SetLevel refuse every level and CanUpgrade answer false.
int BoatThing::LevelCount() const {
    const auto* data = ThingBase::Data();
    return data ? static_cast<int>(data->Upgrades.size()) : 0;
}

bool BoatThing::SetLevel(std::uint8_t level, bool force) {
    // With 4 upgrades the levels run from 0 to 3, so 4 is refused and the status stays.
    if (level >= LevelCount()) return false;
    if (level == ThingBase::Status && !force) return false;
    ThingBase::Status = level;
    if (auto* visual = Visual()) visual->UpgradeVisual(GetUpgrade(level));
    return true;
}

bool BoatThing::CanUpgrade() const { return ThingBase::Status + 1 < LevelCount(); }

bool BoatThing::Upgrade() {
    const auto next = static_cast<std::uint8_t>(ThingBase::Status + 1);
    // CanUpgrade adds in int, so a status of 255 compares as 256 and is refused before the wrapped
    // next level could be used. Storing comes last, so a refused upgrade leaves the discovery
    // level alone.
    if (!CanUpgrade() || !SetLevel(next, false)) return false;
    Core::Things::IslandDiscovery::Store(next);
    return true;
}

void BoatThing::Interact() {
    if (auto* events = GameHub::FindEvents(); events && events->OpenTravelMapEvent)
        events->OpenTravelMapEvent->Notify(static_cast<Core::Things::IUpgradable*>(this));
}

void BoatThing::AfterInit() {
    // A level outside the boat's (a damaged record) leaves the saved one.
    const int level = static_cast<int>(Core::Things::IslandDiscovery::Level());
    // Forced because the status may already equal the stored level while the visual still has to
    // be given that level's model.
    if (level >= 0 && level < LevelCount()) SetLevel(static_cast<std::uint8_t>(level), true);
    if (auto* events = GameHub::FindEvents(); events && events->SetPlayerRespawnEvent)
        events->SetPlayerRespawnEvent->Notify(_spawnPoint ? _spawnPoint : &transform());
}

}  // namespace Tolvarin::Game::Things
