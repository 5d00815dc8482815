/*
 * Switches the inventory screen between open and closed. Each switch first sets whether the canvas
 * group blocks raycasts, then sends an inventory event addressed to the target display's inventory
 * type and player, then a named game event, and records the new state last. The canvas group and
 * the display may each be null; the named event goes out regardless.
 */
#include "Modules/Inventory/UI/DudeInventoryInputManager.h"

#include "Engine/UI/CanvasGroup.h"
#include "Modules/Inventory/CvnInventoryEvent.h"
#include "Modules/Inventory/Inventory.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"
#include "Scripts/Core/GameEvents/CvnGameEvent.h"

namespace Tolvarin::DudeInventory {

using Corvane::Stockroom::CvnInventoryEvent;
using Corvane::Stockroom::CvnInventoryEventType;

void DudeInventoryInputManager::OpenInventoryIfNeeded() {
    // A repeated call does nothing, so listeners get one event per opening.
    if (_isOpen) return;
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
    if (_targetInventoryDisplay) {
        Corvane::Stockroom::InventoryItem first;
        auto* inventory = _targetInventoryDisplay->TargetInventory();
        // Without an inventory, or with no slots, the event carries a default item.
        if (inventory && !inventory->Content.empty()) first = inventory->Content.front();
        CvnInventoryEvent::Trigger(CvnInventoryEventType::InventoryOpens, nullptr, _targetInventoryDisplay->TargetInventoryType,
                                   first, 0, 0, _targetInventoryDisplay->PlayerID);
    }
    Corvane::Tools::CvnGameEvent::Trigger("inventoryOpens");
    _isOpen = true;
}

void DudeInventoryInputManager::CloseInventory() {
    if (!_isOpen) return;
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
    if (_targetInventoryDisplay)
        CvnInventoryEvent::Trigger(CvnInventoryEventType::InventoryCloses, nullptr, _targetInventoryDisplay->TargetInventoryType,
                                   {}, 0, 0, _targetInventoryDisplay->PlayerID);
    Corvane::Tools::CvnGameEvent::Trigger("inventoryCloses");
    _isOpen = false;
}

}  // namespace Tolvarin::DudeInventory
