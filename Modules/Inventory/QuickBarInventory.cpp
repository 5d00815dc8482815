/*
 * Wraps the base inventory's operations for the bar whose selected slot is the item in hand.
 * Removing, dropping, destroying and loading run the base operation first and then send the
 * selected item's definition to subscribers, so they see the contents after the change. Selection
 * arrives through OnCvnEvent, which stores the index that later lookups read.
 */
#include "Modules/Inventory/QuickBarInventory.h"

namespace Tolvarin::DudeInventory {

using Corvane::Stockroom::CvnInventoryEvent;
using Corvane::Stockroom::CvnInventoryEventType;
using Corvane::Stockroom::InventoryItem;

bool QuickBarInventory::AddItem(const InventoryItem& item, int quantity, int& rest) {
    // No selection event: the hand would re-equip on every pick.
    return AddAndAnnounce(item, quantity, rest);
}

bool QuickBarInventory::RemoveItemByID(int itemId, int quantity) {
    // The id is announced only when the base reports success, but the selection event below goes
    // out either way.
    bool removed = Inventory::RemoveItemByID(itemId, quantity);
    if (removed) RaiseInventoryItem(itemId);
    SendItemSelectedEvent();
    return removed;
}

bool QuickBarInventory::DestroyItem(int index) {
    Inventory::DestroyItem(index);
    SendItemSelectedEvent();
    return true;
}

void QuickBarInventory::LoadSavedInventory() {
    Inventory::LoadSavedInventory();
    SendItemSelectedEvent();
}

void QuickBarInventory::DropItem(const InventoryItem& item, int index, Corvane::Stockroom::InventorySlot* slot) {
    Inventory::DropItem(item, index, slot);
    RaiseInventoryItem(item.ItemId());
    SendItemSelectedEvent();
}

void QuickBarInventory::OnCvnEvent(CvnInventoryEvent e) {
    // Events for another inventory type or another player stop here, before their index could
    // change this bar's selection.
    if (e.TargetInventoryType != InventoryType || e.PlayerID != PlayerId()) return;
    switch (e.InventoryEventType) {
        case CvnInventoryEventType::Select:
            OnItemSelected(e.Index, e.EventItem);
            SendItemSelectedEvent();
            break;
        case CvnInventoryEventType::ItemEquipped: SendItemSelectedEvent(); break;
        default: Inventory::OnCvnEvent(e); break;  // the requests every inventory answers
    }
}

void QuickBarInventory::OnItemSelected(int index, const InventoryItem& /*item*/) { _selectedItemIndex = index; }

void QuickBarInventory::SendItemSelectedEvent() {
    InventoryItem selected;
    TryGetSelectedItem(selected);
    OnItemSelectedEvent.Invoke(selected.Data);
}

bool QuickBarInventory::TryGetSelectedItem(InventoryItem& item) const {
    // An index outside Content yields a default item, so the caller gets an empty stack and false
    // instead of a read past the end.
    item = ValidIndex(_selectedItemIndex) ? Content[_selectedItemIndex] : InventoryItem{};
    return !item.IsEmpty();
}

bool QuickBarInventory::TrySpendSelectedItem(const InventoryItem& selected) {
    bool used = UseItem(selected, _selectedItemIndex, nullptr);
    if (used) SendItemSelectedEvent();
    return used;
}

}  // namespace Tolvarin::DudeInventory
