// The always-visible quick bar: the inventory display of the quick bar with the
// selection marker on the slot in hand. The number keys (through the quick-slot
// channel) and the mouse wheel during play pick the slot.
#pragma once

#include "Engine/Core/Event.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"

namespace Engine { class Image; }
namespace Tolvarin::Core::GameEvents { class IntGameEvent; }

namespace Tolvarin::DudeInventory {

class QuickBarInventory;

class QuickBarInventoryDisplay : public Corvane::Stockroom::InventoryDisplay {
public:
    Engine::Image* _selectionMarker = nullptr;
    Core::GameEvents::IntGameEvent* _quickSlotSelectEvent = nullptr;

    int SelectedIndex() const { return _selectedIndex; }
    // Selects the slot when the index is inside the bar; false otherwise.
    bool SelectIndex(int index);
    void MarkSelectedSlot(Corvane::Stockroom::InventorySlot* slot);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Update() override;
    void OnInventoryLoaded() override;
    void SetCurrentlySelectedSlot(Corvane::Stockroom::InventorySlot* slot) override;
    void OnSlotRedrawn(int index, const Corvane::Stockroom::InventoryItem& before,
                       const Corvane::Stockroom::InventoryItem& now) override;

private:
    QuickBarInventory* QuickBar();
    int _selectedIndex = 0;
    Engine::Subscription _quickSlot;
};

}  // namespace Tolvarin::DudeInventory
