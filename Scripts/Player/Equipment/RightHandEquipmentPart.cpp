/*
 * Shows the held item in the hand and keeps it on the anchor. The editor's config list decides
 * which kinds are accepted, and the config found for a kind also creates its visual. Both go
 * through Configs, which turns the list into a map on first use.
 */
#include "Scripts/Player/Equipment/RightHandEquipmentPart.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/StringFormat.h"
#include "Scripts/Core/Items/EquipableItemConfigData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Worlds/Visuals/ItemVisual.h"

namespace Tolvarin::Player {

using Core::Equipment::BaseEquipableItemConfigData;

const std::map<Core::DudeItemType, const BaseEquipableItemConfigData*>& RightHandEquipmentPart::Configs() const {
    // A flag, not a test for an empty map, so an empty list is not walked again and a duplicate is
    // logged once. Later edits to the list have no effect.
    if (!_configsBuilt) {
        _configsBuilt = true;
        for (const BaseEquipableItemConfigData* config : _equippableItemConfigs) {
            if (!config) continue;
            // emplace leaves an existing key alone, which is what makes the first config win.
            if (!_configs.emplace(config->ItemType(), config).second)
                Engine::Log::Error("Right hand: two equip configs for item kind " + std::to_string(static_cast<int>(config->ItemType())) +
                                   "; the first is used");
        }
    }
    return _configs;
}

bool RightHandEquipmentPart::CanEquip(Core::DudeItemType kind) const { return Configs().contains(kind); }

void RightHandEquipmentPart::SetEquipment(const Core::Items::ItemData* item) {
    if (!item) {
        ResetEquipment();
        return;
    }
    auto it = Configs().find(item->ItemType());
    if (it == Configs().end()) {
        Engine::Log::Warning(Engine::Format("Can't equip {0} in {1}", static_cast<int>(item->ItemType()), gameObject()->name()));
        return;
    }
    // The same item again keeps its visual, so reselecting does not flicker.
    if (auto* shown = _equippedVisual.Get(); shown && shown->ItemId == item->Id) return;
    ResetEquipment();
    _equippedVisual = it->second->CreateVisual(*item, transform());
    // Drawn on the hand's layer, which a view of its own may draw over the world.
    if (auto* shown = _equippedVisual.Get()) shown->gameObject()->SetLayerRecursively(gameObject()->layer());
    // Set even if no visual was created; PlayerEquipmentController also asks IsSet before it
    // allows placing.
    _canPlaceInWorld = true;
    // Moves to the anchor now, so the new visual does not spend a frame at an old pose.
    LateUpdate();
}

void RightHandEquipmentPart::ResetEquipment() {
    if (auto* shown = _equippedVisual.Get()) shown->Discard();
    _equippedVisual = nullptr;
}

void RightHandEquipmentPart::LateUpdate() {
    if (!IsSet() || !_rightHandAnchor) return;
    transform().SetPosition(_rightHandAnchor->position());
    transform().SetRotation(_rightHandAnchor->rotation());
}

}  // namespace Tolvarin::Player
