/*
 * Keeps one visual of the held thing at the aimed cell and tests whether it fits there.
 * SetEquipment swaps the visual and runs UpdatePreview at once; LateUpdate then repeats it,
 * placing, turning and tinting from the player's current hit. CanPlaceInWorld answers from the
 * visual's HasCollision, so it is only as fresh as the last update. IsAnyCellBlocked is static so
 * that the avatar can run the same test when it places.
 */
#include "Scripts/Player/Equipment/CenterEquipmentPart.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Assets/Prefab.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Engine/Physics/CharacterController.h"
#include "Scripts/Core/Items/EquipableItemConfigData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Core/Players/PlayerInteractHit.h"
#include "Scripts/Core/Worlds/Visuals/ThingVisual.h"

namespace Tolvarin::Player {

using Core::Utils::GridOrientationType;

bool CenterEquipmentPart::CanEquip(Core::DudeItemType kind) const {
    // Without a config the part falls back to accepting things.
    return kind == (_config ? _config->ItemType() : Core::DudeItemType::Thing);
}

bool CenterEquipmentPart::CanPlaceInWorld() const {
    auto* visual = _equippedVisual.Get();
    return visual && !visual->HasCollision;
}

void CenterEquipmentPart::SetEquipment(const Core::Items::ItemData* item) {
    if (!item) {
        ResetEquipment();
        return;
    }
    // A refused kind leaves the current visual in place; only null or an accepted item replaces
    // it.
    if (!CanEquip(item->ItemType())) {
        Engine::Log::Warning(Engine::Format("Can't equip {0} in {1}", static_cast<int>(item->ItemType()), gameObject()->name()));
        return;
    }
    if (auto* shown = _equippedVisual.Get(); shown && shown->ItemId == item->Id) return;
    // Cleared before the template is checked, so an item without a usable one shows nothing
    // instead of the previous item.
    ResetEquipment();
    if (item->VisualTemplate.empty() || !Engine::Prefabs::Has(item->VisualTemplate)) return;
    Engine::GameObject* go = Engine::Prefabs::Instantiate(item->VisualTemplate, &transform());
    auto* visual = go ? go->GetComponent<Core::Worlds::ItemVisual>() : nullptr;
    if (!visual) {
        // Nothing else keeps hold of this instance, so it would stay in the scene under this part.
        if (go) Engine::DestroyImmediate(go);
        return;
    }
    if (auto* thing = dynamic_cast<Core::Worlds::ThingVisual*>(visual); thing && _config) thing->_config = _config;
    visual->Init(*item);
    _equippedVisual = visual;
    // Poses the new visual now, not a frame later.
    UpdatePreview();
}

void CenterEquipmentPart::ResetEquipment() {
    if (auto* shown = _equippedVisual.Get()) shown->Discard();
    _equippedVisual = nullptr;
}

bool CenterEquipmentPart::IsShown() const {
    auto* visual = _equippedVisual.Get();
    return visual && visual->gameObject()->activeSelf();
}

// One blocked cell is enough, and an empty list counts as free. Null bounds skip the player test.
bool CenterEquipmentPart::IsAnyCellBlocked(Core::Players::IDudePlayer& player, const Core::Players::PlayerInteractHit& hit,
                                           const std::vector<glm::ivec3>& cells, const Engine::Bounds* playerBounds) {
    for (const glm::ivec3& cell : cells) {
        Core::Worlds::IHittableItem* occupant = nullptr;
        if (player.TryGetBlockInPosition(cell, occupant)) return true;
        if (playerBounds && hit.IsCellInBounds(cell, *playerBounds)) return true;
    }
    return false;
}

void CenterEquipmentPart::UpdatePreview() {
    auto* visual = _equippedVisual.Get();
    if (!visual || !_player) return;
    const Core::Players::PlayerInteractHit hit = _player->Hit();
    visual->gameObject()->SetActive(hit.Success);
    if (!hit.Success) return;
    float yaw = 0.0f;
    int index = 0;
    switch (hit.PlayerOrientation) {
        case GridOrientationType::Forward: break;
        case GridOrientationType::Right: yaw = 90.0f, index = 1; break;
        case GridOrientationType::Back: yaw = 180.0f, index = 2; break;
        case GridOrientationType::Left: yaw = -90.0f, index = 3; break;
    }
    // Turning about the corner moves the first cell away: at yaw 90 a cell spanning 0 to 1 in x
    // and z lands at z -1 to 0, and the default offset (0, 0, 1) brings it back.
    visual->transform().SetPosition(glm::vec3(hit.PlacePosition + _orientationOffset[static_cast<std::size_t>(index)]));
    visual->transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    Engine::CharacterController* body = nullptr;
    _player->TryFindDudeComponent(body);
    const Engine::Bounds bounds = body ? body->bounds() : Engine::Bounds{};
    // Asked after the move and turn, so the cells belong to the new pose.
    visual->HighlightOccupation(IsAnyCellBlocked(*_player, hit, visual->GetOccupiedGridPositions(), body ? &bounds : nullptr));
}

}  // namespace Tolvarin::Player
