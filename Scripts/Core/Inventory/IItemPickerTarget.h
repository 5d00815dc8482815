// What takes a picker's items on the player's object (its inventories): the picker
// flies to the player and then hands over to this.
#pragma once

#include "Scripts/Core/Items/GameInventoryType.h"

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Core::Inventory {

class IItemPickerTarget {
public:
    virtual ~IItemPickerTarget() = default;
    // Stores what fits of the items and returns how many were taken (0..quantity).
    virtual int AcceptPickedItems(const Items::ItemData& item, int quantity, GameInventoryType targetInventory) = 0;
};

}  // namespace Tolvarin::Core::Inventory
