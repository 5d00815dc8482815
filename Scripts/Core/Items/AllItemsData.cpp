#include "Scripts/Core/Items/AllItemsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/ThingItemData.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(AllItemsData);
ENGINE_REGISTER_ASSET(BlockData);
ENGINE_REGISTER_ASSET(ThingItemData);

void AllItemsData::Read(const Engine::AssetReader& reader) {
    reader.Optional("DefaultBlockData", DefaultBlockData);
    reader.Optional("_allItems", _allItems);
    // Ids are the keys of every lookup and of the save files: refuse a repeat.
    std::unordered_map<std::uint16_t, bool> seen;
    for (std::size_t i = 0; i < _allItems.size(); ++i) {
        std::string field = "_allItems[" + std::to_string(i) + "]";
        if (!_allItems[i]) reader.Fail(field, "is empty");
        if (!seen.emplace(_allItems[i]->Id, true).second) {
            reader.Fail(field, "repeats the item id " + std::to_string(_allItems[i]->Id));
        }
    }
}

void AllItemsData::OnEnable() {
    _itemsById.clear();
    _itemsByInvId.clear();
    _blocksById.clear();
    _thingsById.clear();
    for (auto* item : _allItems) {
        _itemsById[item->Id] = item;
        _itemsByInvId[item->InvItemId()] = item;
        if (auto* block = dynamic_cast<BlockData*>(item)) _blocksById[item->Id] = block;
        if (auto* thing = dynamic_cast<ThingItemData*>(item)) _thingsById[item->Id] = thing;
    }
}

}  // namespace Tolvarin::Core::Items
