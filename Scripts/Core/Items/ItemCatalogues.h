// The four sub-catalogues of the item catalogue, one list per item kind.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/AssetReader.h"
#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Items/BlockData.h"
#include "Scripts/Core/Items/FoodItemData.h"
#include "Scripts/Core/Items/ThingItemData.h"
#include "Scripts/Core/Items/ToolItemData.h"

namespace Tolvarin::Core::Items {

// The list shared by the item kinds. It holds plain pointers and may contain null entries, which
// AllItemsData skips when it merges.
template <class T>
class ItemListData : public Engine::DataAsset {
public:
    std::string _path = "Items/";
    std::vector<T*> Items;

    void Read(const Engine::AssetReader& r) override {
        r.Optional("_path", _path);
        r.Field("Items", Items);
    }
};

// These are classes of their own rather than aliases, so that each can be registered as an asset
// type and referred to by AllItemsData under its own name.
class AllBlocksData : public ItemListData<BlockData> {};
class AllThingsData : public ItemListData<ThingItemData> {};
class AllToolsData : public ItemListData<ToolItemData> {};
class AllFoodData : public ItemListData<FoodItemData> {};

enum class ItemsDataOrder {
    AllItems = 0, AllBlocks = 1, AllThings = 2, AllTools = 3, AllFood = 4,
    BlockItem = 5, ToolItem = 6, ThingItem = 7, FoodItem = 8
};

}  // namespace Tolvarin::Core::Items
