// How one item behaves in the inventories: target inventory, stacking, use and
// equip flags, the picker template spawned for its drops and its sounds.
#pragma once

#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Items/GameInventoryType.h"

namespace Corvane::Stockroom {

using Tolvarin::Core::Inventory::GameInventoryType;

class InventoryItemSetupData : public Engine::DataAsset {
public:
    GameInventoryType TargetInventoryType = GameInventoryType::Main;
    bool ForceSlotIndex = false;
    int TargetIndex = 0;
    bool Usable = false;
    bool Consumable = true;
    int ConsumeQuantity = 1;
    bool Equippable = false;
    bool EquipOnPickup = false;
    bool MoveWhenEquipped = true;
    bool Droppable = true;
    bool CanMoveObject = true;
    bool CanSwapObject = true;
    std::string ItemPickerTemplate;  // template name
    int MaximumStack = 1;
    GameInventoryType TargetEquipmentInventoryType = GameInventoryType::Equipment;
    std::string UsedSound, EquippedSound, MovedSound, DroppedSound;  // sound asset paths
    bool UseDefaultSoundsIfNull = true;

    virtual bool IsUsable() const { return Usable; }
    virtual bool IsEquippable() const { return Equippable; }

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Corvane::Stockroom
