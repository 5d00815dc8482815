// The item catalogue: every item definition, looked up by id or inventory id, and
// the default block that stands in for unknown ids.
// NOTE: a flat list for now; the sub-catalogues of blocks, things, tools and food
// replace _allItems' authoring when the item definitions land.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Items {

class ItemData;
class BlockData;
class ThingItemData;

class AllItemsData : public Engine::DataAsset {
public:
    BlockData* DefaultBlockData = nullptr;

    const std::vector<ItemData*>& GetItems() const { return _allItems; }
    const std::unordered_map<std::uint16_t, ItemData*>& ItemsById() const { return _itemsById; }
    const std::unordered_map<std::string, ItemData*>& ItemsByInvId() const { return _itemsByInvId; }
    const std::unordered_map<std::uint16_t, BlockData*>& BlocksById() const { return _blocksById; }
    const std::unordered_map<std::uint16_t, ThingItemData*>& ThingsById() const { return _thingsById; }

    void Read(const Engine::AssetReader& reader) override;
    void OnEnable() override;

private:
    std::vector<ItemData*> _allItems;
    std::unordered_map<std::uint16_t, ItemData*> _itemsById;
    std::unordered_map<std::string, ItemData*> _itemsByInvId;
    std::unordered_map<std::uint16_t, BlockData*> _blocksById;
    std::unordered_map<std::uint16_t, ThingItemData*> _thingsById;
};

}  // namespace Tolvarin::Core::Items
