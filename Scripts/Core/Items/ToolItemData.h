// A tool's definition: its extra dig damage against chosen items, and the block it
// places when used (if any).
#pragma once

#include <vector>

#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Items {

class BlockData;

class ToolItemData : public ItemData {
public:
    const BlockData* PlaceBlock = nullptr;
    int DigItemDamage = 1;
    std::vector<const ItemData*> DigItems;

    DudeItemType ItemType() const override { return DudeItemType::Tool; }
    bool TryUse(Players::IDudePlayer* player) const override;
    int GetDigDamageToItem(int itemId) const override;
    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Items
