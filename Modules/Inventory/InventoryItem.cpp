/*
 * Answers questions about a stack from its item data and finds the inventories it belongs in by
 * kind and player id.
 */
#include "Modules/Inventory/InventoryItem.h"

#include "Modules/Inventory/Inventory.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Corvane::Stockroom {

// -1 marks a stack without data; Inventory::RemoveItemByID rejects negative ids.
int InventoryItem::ItemId() const { return Data ? static_cast<int>(Data->Id) : -1; }

Inventory* InventoryItem::TargetInventory(const std::string& playerID) const {
    // Without a setup there is no kind to look up, so callers must handle null.
    if (!Data || !Data->Setup) return nullptr;
    return Inventory::FindInventory(Data->Setup->TargetInventoryType, playerID);
}

Inventory* InventoryItem::TargetEquipmentInventory(const std::string& playerID) const {
    if (!Data || !Data->Setup) return nullptr;
    return Inventory::FindInventory(Data->Setup->TargetEquipmentInventoryType, playerID);
}

bool InventoryItem::TryUse(Tolvarin::Core::Players::IDudePlayer* player) const { return Data && Data->TryUse(player); }

}  // namespace Corvane::Stockroom
