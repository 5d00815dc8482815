/*
 * Packs an inventory message into one shared instance and broadcasts it.
 */
#include "Modules/Inventory/CvnInventoryEvent.h"

#include "Scripts/Core/GameEvents/CvnEventManager.h"

namespace Corvane::Stockroom {

CvnInventoryEvent CvnInventoryEvent::e;

void CvnInventoryEvent::Trigger(CvnInventoryEventType type, InventorySlot* slot, GameInventoryType targetInventoryType,
                                const InventoryItem& item, int quantity, int index, const std::string& playerID) {
    // Each field is overwritten on every call, so nothing from an earlier event leaks into this
    // one; a nested Trigger refills the same instance.
    e.InventoryEventType = type;
    e.Slot = slot;
    e.TargetInventoryType = targetInventoryType;
    e.EventItem = item;
    e.Quantity = quantity;
    e.Index = index;
    e.PlayerID = playerID.empty() ? "Player1" : playerID;
    Tools::CvnEventManager::TriggerEvent(e);
}

}  // namespace Corvane::Stockroom
