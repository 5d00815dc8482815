// One stack in an inventory slot: an item definition and a quantity. A slot whose
// item has no definition is empty.
#pragma once

#include <string>

#include "Scripts/Core/Items/GameInventoryType.h"

namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Corvane::Stockroom {

class Inventory;

class InventoryItem {
public:
    const Tolvarin::Core::Items::ItemData* Data = nullptr;
    int Quantity = 0;

    InventoryItem() = default;
    InventoryItem(const Tolvarin::Core::Items::ItemData* data, int quantity) : Data(data), Quantity(quantity) {}

    // -1 when there is no definition.
    int ItemId() const;
    static bool IsNull(const InventoryItem* item) { return !item || !item->Data; }
    bool IsEmpty() const { return !Data; }

    // The registered inventories this item goes to for that player (looked up each
    // time: inventories come and go with scenes).
    Inventory* TargetInventory(const std::string& playerID) const;
    Inventory* TargetEquipmentInventory(const std::string& playerID) const;
    bool TryUse(Tolvarin::Core::Players::IDudePlayer* player) const;
    InventoryItem Copy() const { return *this; }

    // Hooks for kinds of items with behaviour of their own; the plain item agrees.
    bool Pick(const std::string&) const { return true; }
    bool Use(const std::string&) const { return true; }
    bool Equip(const std::string&) const { return true; }
    bool UnEquip(const std::string&) const { return true; }
    void Swap(const std::string&) const {}
    bool Drop(const std::string&) const { return true; }
};

}  // namespace Corvane::Stockroom
