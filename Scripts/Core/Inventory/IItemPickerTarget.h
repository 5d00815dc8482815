// What a picker flies to and hands its items to: a component on the player's object
// (or a parent of the collider that touched the picker).
#pragma once

#include <glm/glm.hpp>

#include "Scripts/Core/Items/GameInventoryType.h"

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Core::Inventory {

class IItemPickerTarget {
public:
    virtual ~IItemPickerTarget() = default;
    virtual glm::vec3 PickerTargetPosition() const = 0;
    // Stores what fits of the items and returns how many were taken (0..quantity).
    virtual int AcceptPickedItems(const Items::ItemData& item, int quantity, GameInventoryType targetInventory) = 0;
};

}  // namespace Tolvarin::Core::Inventory
