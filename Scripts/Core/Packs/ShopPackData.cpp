/*
 * Reads the pack list with each pack's roll table, checks the values, and turns a pack into stacks
 * by random draws. A caller picks a pack through FindByIndex and then calls GenerateRandomItems on
 * it, which leaves the pack itself unchanged.
 */
#include <algorithm>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Engine/Math/Random.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Packs/AllPacksData.h"

namespace Tolvarin::Core::Shop {

ENGINE_REGISTER_ASSET(AllPacksData);

void ItemDropChance::Read(const Engine::AssetReader& reader) {
    const Items::ItemData* item = nullptr;
    reader.Field("Item", item);
    int quantity = 1;
    reader.Optional("Quantity", quantity);
    reader.Optional("Group", Group);
    reader.Optional("Chance", Chance);
    if (!item) reader.Fail("Item", "must name an item");
    if (quantity < 1) reader.Fail("Quantity", "must be at least 1");
    // Written as a negated range test so that NaN is rejected too: both comparisons are false for
    // it.
    if (!(Chance >= 0.0f && Chance <= 1.0f)) reader.Fail("Chance", "must lie within 0..1");
    ItemAmount = Core::ItemAmount(item, quantity);
}

void ShopPackData::Read(const Engine::AssetReader& reader) {
    reader.Optional("_name", _name);
    reader.Optional("Index", Index);
    reader.Optional("ChestIcon", ChestIcon);
    reader.Optional("OpenChestIcon", OpenChestIcon);
    reader.Field("_displayName", _displayName);
    reader.Optional("KeysCount", KeysCount);
    reader.Field("Items", Items);
    if (KeysCount < 0) reader.Fail("KeysCount", "must not be negative");
}

std::vector<ItemAmount> ShopPackData::GenerateRandomItems() const { return GenerateRandomItems(Engine::Random::Global()); }

std::vector<ItemAmount> ShopPackData::GenerateRandomItems(Engine::RandomGenerator& random) const {
    // Group -> the kept entry, in the order the groups first kept one.
    std::vector<std::pair<int, const ItemDropChance*>> kept;
    for (const ItemDropChance& entry : Items) {
        // The draw comes first for every entry, even if its group already kept one, so the number
        // of draws depends only on the table's length. With Chance 0.25 a draw of 0.2 survives and
        // 0.3 does not.
        if (random.Range(0.0f, 1.0f) > entry.Chance) continue;
        // A later survivor replaces the entry but keeps the group's place: survivors A (group 2),
        // B (group 1), C (group 2) give C, then B.
        auto it = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == entry.Group; });
        if (it == kept.end())
            kept.emplace_back(entry.Group, &entry);
        else
            it->second = &entry;
    }
    std::vector<ItemAmount> items;
    items.reserve(kept.size());
    for (const auto& k : kept) items.push_back(k.second->ItemAmount);
    return items;
}

const ShopPackData* AllPacksData::FindByIndex(int packIndex) const {
    if (Items.empty()) return nullptr;
    if (packIndex >= 0 && packIndex < static_cast<int>(Items.size())) return &Items[static_cast<std::size_t>(packIndex)];
    return &Items.front();
}

void AllPacksData::Read(const Engine::AssetReader& reader) {
    reader.Field("Items", Items);
    if (Items.empty()) reader.Fail("Items", "must hold at least one pack");
    // Index has to equal the list position, so that looking a pack up by its own Index finds that
    // same pack; the second entry must carry 1.
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i].Index != static_cast<int>(i)) reader.Fail("Items", "pack " + std::to_string(i) + " must carry Index " + std::to_string(i));
}

}  // namespace Tolvarin::Core::Shop
