#include "Scripts/Core/Items/ToolItemData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Items/BlockData.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(ToolItemData);

// NOTE: with a block to place, use goes through the player (built on another branch).
bool ToolItemData::TryUse(Players::IDudePlayer* /*player*/) const { return false; }

int ToolItemData::GetDigDamageToItem(int itemId) const {
    for (const ItemData* item : DigItems) {
        if (item && item->Id == itemId) return DigItemDamage;
    }
    return DigDamage;
}

void ToolItemData::Read(const Engine::AssetReader& r) {
    ItemData::Read(r);
    r.Optional("PlaceBlock", PlaceBlock);
    r.Optional("DigItemDamage", DigItemDamage);
    std::vector<ItemData*> digItems;
    r.Optional("DigItems", digItems);
    DigItems.assign(digItems.begin(), digItems.end());
}

}  // namespace Tolvarin::Core::Items
