// The broadcast through which slots, pickers and screens ask inventories to act and
// inventories tell displays what happened.
#pragma once

#include <cstdint>
#include <string>

#include "Modules/Inventory/InventoryItem.h"
#include "Scripts/Core/Items/GameInventoryType.h"

namespace Corvane::Stockroom {

class InventorySlot;
using Tolvarin::Core::Inventory::GameInventoryType;

enum class CvnInventoryEventType : std::int32_t {
    Pick = 0,
    Select = 1,
    Click = 2,
    Move = 3,
    UseRequest = 4,
    ItemUsed = 5,
    EquipRequest = 6,
    ItemEquipped = 7,
    UnEquipRequest = 8,
    ItemUnEquipped = 9,
    Drop = 10,
    Destroy = 11,
    Error = 12,
    Redraw = 13,
    ContentChanged = 14,
    InventoryOpens = 15,
    InventoryCloseRequest = 16,
    InventoryCloses = 17,
    InventoryLoaded = 18,
};

struct CvnInventoryEvent {
    CvnInventoryEventType InventoryEventType = CvnInventoryEventType::Redraw;
    InventorySlot* Slot = nullptr;
    GameInventoryType TargetInventoryType = GameInventoryType::Main;
    InventoryItem EventItem;  // a copy; empty for none
    int Quantity = 0;
    int Index = 0;
    std::string PlayerID;

    // Fills the shared instance and sends it to every listener (each gets a copy).
    // An empty player id stands for "Player1".
    static void Trigger(CvnInventoryEventType type, InventorySlot* slot, GameInventoryType targetInventoryType,
                        const InventoryItem& item, int quantity, int index, const std::string& playerID);
    static CvnInventoryEvent e;
};

}  // namespace Corvane::Stockroom
