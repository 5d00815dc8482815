// The item catalogue: blocks, things, tools and food merged into one list sorted by
// id, with lookups by id and by inventory id, and the default block that stands in
// for unknown ids. Duplicate ids are refused when the catalogue loads.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Items/ItemCatalogues.h"

namespace Tolvarin::Core::Items {

class AllItemsData : public Engine::DataAsset {
public:
    AllBlocksData* _blocksData = nullptr;
    AllThingsData* _thingsData = nullptr;
    AllToolsData* _toolsData = nullptr;
    AllFoodData* _foodData = nullptr;
    BlockData* DefaultBlockData = nullptr;

    const std::vector<ItemData*>& GetItems() const { return _allItems; }
    const std::unordered_map<std::uint16_t, ItemData*>& ItemsById() const { return _itemsById; }
    const std::unordered_map<std::string, ItemData*>& ItemsByInvId() const { return _itemsByInvId; }
    const std::unordered_map<std::uint16_t, BlockData*>& BlocksById() const { return _blocksById; }
    const std::unordered_map<std::uint16_t, ThingItemData*>& ThingsById() const { return _thingsById; }

    // The block of an id, or the default block when the id is not a block.
    BlockData* FindBlockOrDefault(std::uint16_t id) const;

    void Read(const Engine::AssetReader& r) override;
    void OnEnable() override;
    // Merges the sub-catalogues again (for tools that edit them).
    void Reload();

private:
    void Merge();
    void BuildLookups();

    std::vector<ItemData*> _allItems;  // may be authored; merged from the sub-catalogues when not
    std::unordered_map<std::uint16_t, ItemData*> _itemsById;
    std::unordered_map<std::string, ItemData*> _itemsByInvId;
    std::unordered_map<std::uint16_t, BlockData*> _blocksById;
    std::unordered_map<std::uint16_t, ThingItemData*> _thingsById;
};

}  // namespace Tolvarin::Core::Items
