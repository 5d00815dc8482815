// One crafting recipe: what it makes, how many, from which ingredients and how long
// the craft takes. Authored as a data asset under Crafting/Recipes/.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Crafting {

class RecipeData : public Engine::DataAsset {
public:
    std::int32_t Id = 0;
    float CraftTime = 1.0f;  // seconds of scaled game time
    const Items::ItemData* ResultItem = nullptr;
    std::int32_t ResultAmount = 1;
    // One entry per ingredient item.
    std::vector<ItemAmount> Ingredients;

    // Whether the recipe uses every given item id (quantities are not compared);
    // an empty list matches every recipe. Ids are expected to be distinct.
    bool HasIngredients(std::span<const ItemQuantity> quantities) const;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Crafting
