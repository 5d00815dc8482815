/*
 * Shared behaviour of placed things: taking on a saved state, reporting interactions, and reacting
 * to being dug. Init has to run before damage can be seen, because it finds the visual that Damage
 * and ResetVisual pass their work to. The item definition in _data supplies the name, upgrades,
 * drops and crack settings, and the code copes with it being null.
 */
#include "Scripts/Core/Things/ThingBase.h"

#include <cmath>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Scripts/Core/GameEvents/AllGameEventsData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Things/IInteractableVisual.h"
#include "Scripts/Core/Things/Upgrades/ThingUpgradeData.h"
#include "Scripts/Core/Utils/CoordHelper.h"
#include "Scripts/Core/Worlds/Visuals/CrackMaterialSettingsData.h"
#include "Scripts/Game/Hub/GameHub.h"

namespace Tolvarin::Core::Things {

namespace {

std::string CellText(glm::ivec3 c) { return Engine::Format("({0}, {1}, {2})", c.x, c.y, c.z); }

// The definition's own crack settings win over the common asset. A null result means that no
// cracks are shown.
const Worlds::CrackMaterialSettingsData* CrackSettings(const Items::ThingItemData* data) {
    auto* db = Engine::AssetDatabase::Current();
    if (!db) return nullptr;
    const std::string path = data && !data->CrackMaterialSettings.empty() ? data->CrackMaterialSettings
                                                                           : Worlds::CrackMaterialSettingsData::AssetPath;
    std::string error;
    auto* settings = db->TryLoad<Worlds::CrackMaterialSettingsData>(path, error);
    if (!settings) {
        // One flag serves all things, so only the first failed load is logged, even though Damage
        // asks again on every hit.
        static bool logged = false;
        if (!std::exchange(logged, true)) Engine::Log::Error("Things: " + error + "; things show no cracks");
    }
    return settings;
}

}  // namespace

Engine::Transform* ThingBase::Mark() { return _mark ? _mark : &transform(); }

glm::ivec3 ThingBase::GridPosition() const {
    return ::Tolvarin::Utils::CoordHelper::FloorToVector3Int(transform().position());
}

// fmod keeps the sign, hence the extra turn for negative angles: 450 becomes 90, and -90 becomes
// 270.
glm::vec3 ThingBase::RotationEuler() const {
    glm::vec3 e = transform().eulerAngles();
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0.0f) e[i] += 360.0f;
    }
    return e;
}

// The event goes out before Interact. Without a definition there is no id to report, but Interact
// still runs.
void ThingBase::TriggerInteract() {
    if (!CanInteract()) return;
    if (auto* events = Game::GameHub::FindEvents(); events && events->InteractItemEvent && _data)
        events->InteractItemEvent->Notify(_data->Id);
    Interact();
}

void ThingBase::Init(std::uint8_t status, const std::string& additionalData) {
    _visual = gameObject()->GetComponentInChildren<IInteractableVisual>(true);
    // Named ahead of the GetUpgrade call below, whose messages quote the object's name.
    gameObject()->SetName(Engine::Format("{0}_{1}", _data ? _data->Name : std::string("thing"), CellText(GridPosition())));
    Status = status;
    AdditionalData = additionalData;
    // Status and AdditionalData are already stored here, so the visual and AfterInit can read them
    // from the thing.
    if (_visual) _visual->Init(this, GetUpgrade(status));
    AfterInit();
}

std::string ThingBase::GetInteractText() { return _data ? _data->InteractText() : std::string(); }

void ThingBase::DestroyItem() { Engine::Destroy(gameObject()); }

// A thing without upgrades returns null silently, whatever the index. With two upgrades, indexes 0
// and 1 are valid and 2 logs a warning.
const ThingUpgradeData* ThingBase::GetUpgrade(int index) const {
    if (!_data || _data->Upgrades.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(_data->Upgrades.size())) {
        Engine::Log::Warning(Engine::Format("Missing upgrade status id {0} for {1}", index, gameObject()->name()));
        return nullptr;
    }
    auto* db = Engine::AssetDatabase::Current();
    if (!db) return nullptr;
    std::string error;
    const auto* upgrade = db->TryLoad<ThingUpgradeData>(_data->Upgrades[static_cast<std::size_t>(index)], error);
    if (!upgrade) Engine::Log::Error("Upgrade level " + std::to_string(index) + " of " + gameObject()->name() + ": " + error);
    return upgrade;
}

void ThingBase::Damage(bool isDestroyed, float damageProgress, float pickupRadius) {
    if (isDestroyed) {
        // The drop cell is worked out from this object's position, so the drop comes before
        // DestroyItem.
        if (_data) _data->DropItemsAt(glm::vec3(GridPosition() + glm::ivec3(0, 1, 0)), pickupRadius);
        DestroyItem();
        return;
    }
    if (!_visual) return;
    if (const auto* settings = CrackSettings(_data)) _visual->ShowDamage(settings->GetCrackModel(damageProgress));
}

void ThingBase::ResetVisual() {
    if (_visual) _visual->ResetVisual();
}

}  // namespace Tolvarin::Core::Things
