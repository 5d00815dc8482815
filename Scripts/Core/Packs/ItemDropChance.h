// One entry of a pack's roll table: a stack, its group (at most one entry of a group
// is given) and the chance that the entry survives the roll.
#pragma once

#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Shop {

struct ItemDropChance {
    Core::ItemAmount ItemAmount;
    int Group = 0;
    float Chance = 1.0f;  // 0..1

    // {"Item": "Items/...json", "Quantity": n, "Group": g, "Chance": c}
    void Read(const Engine::AssetReader& reader);
};

}  // namespace Tolvarin::Core::Shop
