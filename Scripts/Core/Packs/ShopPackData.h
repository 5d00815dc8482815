// An item pack: the contents of a special chest of one tier, and a free pack of the
// creative shop. Opening it rolls its table into a few stacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Packs/ItemDropChance.h"

namespace Engine { class RandomGenerator; }

namespace Tolvarin::Core::Shop {

struct ShopPackData {
    std::string _name = "Special Chest";  // authoring name only
    int Index = 0;                        // position in AllPacksData.Items
    std::string ChestIcon;                // sprite paths
    std::string OpenChestIcon;
    Engine::LocalizedString _displayName;
    int KeysCount = 1;  // keys a survival special chest of this pack costs
    std::vector<ItemDropChance> Items;

    std::string DisplayName() const { return _displayName.GetLocalizedString(); }

    // One draw in [0, 1] per entry in authored order; of each group's surviving
    // entries the last one is given, groups in the order of their first survivor.
    std::vector<ItemAmount> GenerateRandomItems() const;
    std::vector<ItemAmount> GenerateRandomItems(Engine::RandomGenerator& random) const;

    void Read(const Engine::AssetReader& reader);
};

}  // namespace Tolvarin::Core::Shop
