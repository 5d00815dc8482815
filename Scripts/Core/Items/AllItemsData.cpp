/*
 * Builds the item catalogue when its asset is enabled. An authored list is used as it stands;
 * without one, the sub-catalogues are merged and sorted by id. The lookups are then filled from
 * the list, which is itself cut down to the items they accepted. List and lookups agree only after
 * BuildLookups, so it must follow whatever changes the list.
 */
#include "Scripts/Core/Items/AllItemsData.h"

#include <algorithm>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"

namespace Tolvarin::Core::Items {

ENGINE_REGISTER_ASSET(AllBlocksData);
ENGINE_REGISTER_ASSET(AllThingsData);
ENGINE_REGISTER_ASSET(AllToolsData);
ENGINE_REGISTER_ASSET(AllFoodData);
ENGINE_REGISTER_ASSET(AllItemsData);

namespace {

template <class List>
void Append(const List* list, std::vector<ItemData*>& out) {
    // A sub-catalogue is optional, so a missing one adds nothing.
    if (!list) return;
    for (auto* item : list->Items) {
        if (item) out.push_back(item);
    }
}

}  // namespace

void AllItemsData::Read(const Engine::AssetReader& r) {
    r.Optional("_blocksData", _blocksData);
    r.Optional("_thingsData", _thingsData);
    r.Optional("_toolsData", _toolsData);
    r.Optional("_foodData", _foodData);
    r.Field("DefaultBlockData", DefaultBlockData);
    if (!DefaultBlockData) r.Fail("DefaultBlockData", "must name a block");
    r.Optional("_allItems", _allItems);
    for (std::size_t i = 0; i < _allItems.size(); ++i) {
        if (!_allItems[i]) r.Fail("_allItems[" + std::to_string(i) + "]", "is empty");
    }
}

void AllItemsData::OnEnable() {
    if (_allItems.empty()) Merge();
    BuildLookups();
}

// Unlike OnEnable, this merges even when a list was authored, and so replaces that list.
void AllItemsData::Reload() {
    Merge();
    BuildLookups();
}

void AllItemsData::Merge() {
    std::vector<ItemData*> items;
    Append(_blocksData, items);
    Append(_thingsData, items);
    Append(_toolsData, items);
    Append(_foodData, items);
    // The sort is stable so that equal ids keep the merge order, which decides who wins in
    // BuildLookups: if a block and a tool both have id 7, the block comes first and the tool is
    // left out.
    std::stable_sort(items.begin(), items.end(), [](const ItemData* a, const ItemData* b) { return a->Id < b->Id; });
    _allItems = std::move(items);
}

void AllItemsData::BuildLookups() {
    // Needed for Reload: emplace never overwrites, so entries left from the last build would make
    // each item look like a duplicate.
    _itemsById.clear();
    _itemsByInvId.clear();
    _blocksById.clear();
    _thingsById.clear();
    std::vector<ItemData*> kept;
    for (ItemData* item : _allItems) {
        auto [it, added] = _itemsById.emplace(item->Id, item);
        if (!added) {
            // Two definitions under one id would make saves and inventories ambiguous.
            Engine::Log::Error("Item catalogue " + assetPath() + ": id " + std::to_string(item->Id) + " of " +
                               item->assetPath() + " is already used by " + it->second->assetPath() + "; " +
                               item->assetPath() + " is left out");
            continue;
        }
        if (item->Setup && item->Setup->MaximumStack < 1) {
            Engine::Log::Error("Item catalogue " + assetPath() + ": " + item->assetPath() + " has a MaximumStack of " +
                               std::to_string(item->Setup->MaximumStack) + " in " + item->Setup->assetPath() +
                               "; it stacks as 1");
        }
        kept.push_back(item);
        _itemsByInvId.emplace(item->InvItemId(), item);
        if (auto* block = dynamic_cast<BlockData*>(item)) _blocksById.emplace(item->Id, block);
        if (auto* thing = dynamic_cast<ThingItemData*>(item)) _thingsById.emplace(item->Id, thing);
    }
    // Drops the refused duplicates from the list too, so GetItems and ItemsById hold the same
    // items.
    _allItems = std::move(kept);
}

BlockData* AllItemsData::FindBlockOrDefault(std::uint16_t id) const {
    auto it = _blocksById.find(id);
    return it != _blocksById.end() ? it->second : DefaultBlockData;
}

}  // namespace Tolvarin::Core::Items
