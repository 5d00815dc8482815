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

template <class List, class Out>
void Append(const List* list, Out& out) {
    if (!list) return;
    for (auto* item : list->Items) {
        if (item) out.push_back(item);
    }
}

}  // namespace

void AllItemsData::Read(const Engine::AssetReader& r) {
    r.Field("_blocksData", _blocksData);
    r.Field("_thingsData", _thingsData);
    r.Field("_toolsData", _toolsData);
    r.Field("_foodData", _foodData);
    BlockData* defaultBlock = nullptr;
    r.Field("DefaultBlockData", defaultBlock);
    if (!defaultBlock) r.Fail("DefaultBlockData", "must name a block");
    DefaultBlockData = defaultBlock;
}

void AllItemsData::OnEnable() {
    if (!_allItems.empty()) return;
    Merge();
}

void AllItemsData::Reload() { Merge(); }

void AllItemsData::Merge() {
    std::vector<const ItemData*> items;
    Append(_blocksData, items);
    Append(_thingsData, items);
    Append(_toolsData, items);
    Append(_foodData, items);
    std::stable_sort(items.begin(), items.end(), [](const ItemData* a, const ItemData* b) { return a->Id < b->Id; });

    _allItems.clear();
    _itemsById.clear();
    _itemsByInvId.clear();
    _blocksById.clear();
    _thingsById.clear();
    for (const ItemData* item : items) {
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
        _allItems.push_back(item);
        _itemsByInvId.emplace(item->InvItemId(), item);
        if (auto* block = dynamic_cast<const BlockData*>(item)) _blocksById.emplace(item->Id, block);
        if (auto* thing = dynamic_cast<const ThingItemData*>(item)) _thingsById.emplace(item->Id, thing);
    }
}

const BlockData* AllItemsData::FindBlockOrDefault(std::uint16_t id) const {
    auto it = _blocksById.find(id);
    return it != _blocksById.end() ? it->second : DefaultBlockData;
}

}  // namespace Tolvarin::Core::Items
