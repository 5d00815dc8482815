// The player's main inventory: the core's rules, announcing every add, removal and
// drop on the inventory-item channel, and emptying itself into drops on death.
#pragma once

#include "Modules/Inventory/PlayerInventoryBase.h"

namespace Tolvarin::DudeInventory {

class MainInventory : public PlayerInventoryBase {
public:
    bool AddItem(const Corvane::Stockroom::InventoryItem& item, int quantity, int& rest) override;
    bool RemoveItemByID(int itemId, int quantity) override;
    void DropItem(const Corvane::Stockroom::InventoryItem& item, int index, Corvane::Stockroom::InventorySlot* slot) override;
    // Every stack becomes one picker in front of the player.
    void DropAllItems();
};

}  // namespace Tolvarin::DudeInventory
