// What the player's two inventories share: the inventory-item channel on which they
// announce every add, removal and drop (quest trackers count gathering by it).
#pragma once

#include "Modules/Inventory/Inventory.h"
#include "Scripts/Core/GameEvents/GameEvents.h"

namespace Tolvarin::DudeInventory {

class PlayerInventoryBase : public Corvane::Stockroom::Inventory {
public:
    using Inventory::AddItem;
    using Inventory::DestroyItem;
    using Inventory::OnCvnEvent;
    using Inventory::UseItem;

    // May be absent (tests, tools).
    Core::GameEvents::IntGameEvent* _inventoryItemEvent = nullptr;

protected:
    void RaiseInventoryItem(int itemId) {
        if (_inventoryItemEvent && itemId >= 0) _inventoryItemEvent->Notify(itemId);
    }
    // Anything placed counts as an add worth announcing.
    bool AddAndAnnounce(const Corvane::Stockroom::InventoryItem& item, int quantity, int& rest) {
        bool all = Inventory::AddItem(item, quantity, rest);
        if (!item.IsEmpty() && quantity - rest > 0) RaiseInventoryItem(item.ItemId());
        return all;
    }
};

}  // namespace Tolvarin::DudeInventory
