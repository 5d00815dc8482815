// A recipe as the crafting screen shows it: each ingredient with what the player
// needs and what the player holds right now.
#pragma once

#include <cstdint>
#include <vector>

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Core::Crafting {

class RecipeData;

class CraftIngredientModel {
public:
    CraftIngredientModel(const Items::ItemData* item, std::int32_t required, std::int32_t available)
        : _item(item), _required(required), _available(available) {}

    const Items::ItemData* ItemData() const { return _item; }
    std::int32_t RequiredQuantity() const { return _required; }
    std::int32_t AvailableQuantity() const { return _available; }
    bool HasRequiredAmount() const { return _available >= _required; }

private:
    const Items::ItemData* _item;
    std::int32_t _required;
    std::int32_t _available;
};

class CraftRecipeModel {
public:
    const RecipeData* Data = nullptr;
    std::vector<CraftIngredientModel> Ingredients;  // in the recipe's order
    bool IsLearned = false;

    // Every ingredient is held in the needed amount (always, without ingredients).
    bool CanCraft() const {
        for (const CraftIngredientModel& ingredient : Ingredients)
            if (!ingredient.HasRequiredAmount()) return false;
        return true;
    }
};

}  // namespace Tolvarin::Core::Crafting
