// The definition of a block that fills one grid cell.
#pragma once

#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Items {

class BlockData : public ItemData {
public:
    DudeItemType ItemType() const override { return DudeItemType::Block; }
};

}  // namespace Tolvarin::Core::Items
