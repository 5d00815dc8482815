// The quick bar: an inventory whose selected slot is the item in hand. It tells its
// subscribers whenever the selection or the selected stack changes.
#pragma once

#include "Engine/Core/Event.h"
#include "Modules/Inventory/PlayerInventoryBase.h"

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::DudeInventory {

class QuickBarInventory : public PlayerInventoryBase {
public:
    using PlayerInventoryBase::DestroyItem;
    using PlayerInventoryBase::OnCvnEvent;


    // The selected item's definition, or null for an empty slot.
    Engine::Event<const Core::Items::ItemData*> OnItemSelectedEvent;

    int SelectedItemIndex() const { return _selectedItemIndex; }

    bool AddItem(const Corvane::Stockroom::InventoryItem& item, int quantity, int& rest) override;
    bool RemoveItemByID(int itemId, int quantity) override;
    bool DestroyItem(int index) override;
    void LoadSavedInventory() override;
    void DropItem(const Corvane::Stockroom::InventoryItem& item, int index, Corvane::Stockroom::InventorySlot* slot) override;
    void OnCvnEvent(Corvane::Stockroom::CvnInventoryEvent e) override;

    virtual void OnItemSelected(int index, const Corvane::Stockroom::InventoryItem& item);
    void SendItemSelectedEvent();
    // The selected slot's stack; false when that slot is empty or the index is outside the bar.
    bool TryGetSelectedItem(Corvane::Stockroom::InventoryItem& item) const;
    bool TrySpendSelectedItem(const Corvane::Stockroom::InventoryItem& selected);

private:
    int _selectedItemIndex = 0;
};

}  // namespace Tolvarin::DudeInventory
