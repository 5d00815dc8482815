/*
 * Wraps adding, removing and dropping so that listeners on the item channel hear of them, leaving
 * the slot work to the base classes.
 */
#include "Modules/Inventory/MainInventory.h"

namespace Tolvarin::DudeInventory {

using Corvane::Stockroom::InventoryItem;

bool MainInventory::AddItem(const InventoryItem& item, int quantity, int& rest) { return AddAndAnnounce(item, quantity, rest); }

bool MainInventory::RemoveItemByID(int itemId, int quantity) {
    bool removed = Inventory::RemoveItemByID(itemId, quantity);
    if (removed) RaiseInventoryItem(itemId);
    return removed;
}

void MainInventory::DropItem(const InventoryItem& item, int index, Corvane::Stockroom::InventorySlot* slot) {
    Inventory::DropItem(item, index, slot);
    RaiseInventoryItem(item.ItemId());
}

void MainInventory::DropAllItems() {
    for (int i = 0; i < static_cast<int>(Content.size()); ++i) {
        // The copy keeps the id readable for DropItem's announcement, whatever the base call does
        // to the slot.
        if (!Content[i].IsEmpty()) DropItem(Content[i].Copy(), i, nullptr);
    }
}

}  // namespace Tolvarin::DudeInventory
