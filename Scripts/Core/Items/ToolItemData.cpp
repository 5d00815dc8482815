/*
 * Uses a tool by placing its linked block, and chooses its dig damage by the id of the item being
 * dug.
 */
#include "Scripts/Core/Items/ToolItemData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(ToolItemData);

// A tool without a block to place cannot be used.
bool ToolItemData::TryUse(Players::IDudePlayer* player) const {
    if (!PlaceBlock || !player || !player->TryPlaceBlock(const_cast<BlockData*>(PlaceBlock))) return false;
    PlayUseSound();
    return true;
}

int ToolItemData::GetDigDamageToItem(int itemId) const {
    // Matching is by Id, not by pointer, and null entries are skipped. With DigDamage 1,
    // DigItemDamage 4 and item 12 listed, id 12 gets 4 and an unlisted id gets 1.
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
