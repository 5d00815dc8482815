/*
 * Loads the inventory rules of an item. Every field is optional, so an asset needs to state only
 * what differs from the defaults in the class.
 */
#include "Scripts/Core/Items/InventoryItemSetupData.h"

#include "Engine/Assets/AssetDatabase.h"

namespace Corvane::Stockroom {

ENGINE_REGISTER_ASSET(InventoryItemSetupData);

void InventoryItemSetupData::Read(const Engine::AssetReader& r) {
    r.Optional("TargetInventoryType", TargetInventoryType);
    r.Optional("ForceSlotIndex", ForceSlotIndex);
    r.Optional("TargetIndex", TargetIndex);
    r.Optional("Usable", Usable);
    r.Optional("Consumable", Consumable);
    r.Optional("ConsumeQuantity", ConsumeQuantity);
    r.Optional("Equippable", Equippable);
    r.Optional("EquipOnPickup", EquipOnPickup);
    r.Optional("MoveWhenEquipped", MoveWhenEquipped);
    r.Optional("Droppable", Droppable);
    r.Optional("CanMoveObject", CanMoveObject);
    r.Optional("CanSwapObject", CanSwapObject);
    r.Optional("ItemPickerTemplate", ItemPickerTemplate);
    // The range is not checked here; the item catalogue logs an error for a value below 1 when it
    // builds its lookups.
    r.Optional("MaximumStack", MaximumStack);
    r.Optional("TargetEquipmentInventoryType", TargetEquipmentInventoryType);
    // Sounds are kept as paths. ItemData loads the UsedSound clip when the item is used, and
    // passes a null clip if the path is empty.
    r.Optional("UsedSound", UsedSound);
    r.Optional("EquippedSound", EquippedSound);
    r.Optional("MovedSound", MovedSound);
    r.Optional("DroppedSound", DroppedSound);
    r.Optional("UseDefaultSoundsIfNull", UseDefaultSoundsIfNull);
}

}  // namespace Corvane::Stockroom
