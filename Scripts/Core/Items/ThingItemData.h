// The definition of a placeable thing (chest, bed, boat...) that fills several cells.
#pragma once

#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Items {

class ThingItemData : public ItemData {
public:
    DudeItemType ItemType() const override { return DudeItemType::Thing; }
};

}  // namespace Tolvarin::Core::Items
