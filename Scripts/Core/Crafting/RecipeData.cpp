/*
 * Loads a recipe and tests whether it uses a given set of items. Read gathers the ingredients as
 * raw entries first, then checks each one before turning it into an ItemAmount. HasIngredients
 * leans on the rule that an item appears once, because it counts matching ingredients rather than
 * matching ids.
 */
#include "Scripts/Core/Crafting/RecipeData.h"

#include <set>

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::Core::Crafting {

ENGINE_REGISTER_ASSET(RecipeData);

namespace {

struct IngredientEntry {
    Items::ItemData* Item = nullptr;
    int Quantity = 1;
    void Read(const Engine::AssetReader& r) {
        r.Field("Item", Item);
        r.Optional("Quantity", Quantity);
    }
};

}  // namespace

bool RecipeData::HasIngredients(std::span<const ItemQuantity> quantities) const {
    // More distinct ids than ingredients can't all be found, so no scan is needed.
    if (Ingredients.size() < quantities.size()) return false;
    std::size_t matched = 0;
    for (const ItemAmount& ingredient : Ingredients) {
        if (!ingredient.Item) continue;
        for (const ItemQuantity& q : quantities) {
            if (q.Id == ingredient.Item->Id) {
                ++matched;
                // One ingredient adds at most 1 to the count.
                break;
            }
        }
    }
    // Ingredients 3, 5, 8 asked for 5 and 8 give 2 of 2, true; asked for 5 and 9 they give 1 of 2,
    // false. Asking for 5 twice also gives 1 of 2, which is why the ids must be distinct.
    return matched == quantities.size();
}

void RecipeData::Read(const Engine::AssetReader& r) {
    r.Field("Id", Id);
    r.Optional("CraftTime", CraftTime);
    Items::ItemData* result = nullptr;
    r.Field("ResultItem", result);
    ResultItem = result;
    r.Optional("ResultAmount", ResultAmount);
    std::vector<IngredientEntry> entries;
    r.Optional("Ingredients", entries);
    if (!ResultItem) r.Fail("ResultItem", "must name the item the recipe makes");
    if (ResultAmount < 1) r.Fail("ResultAmount", "must be at least 1");
    if (CraftTime < 0.0f) r.Fail("CraftTime", "must not be negative");
    std::set<std::uint16_t> seen;
    Ingredients.clear();
    for (const IngredientEntry& entry : entries) {
        if (!entry.Item) r.Fail("Ingredients", "names no item");
        if (entry.Quantity < 1) r.Fail("Ingredients", "needs a quantity of at least 1 for " + entry.Item->Name);
        // Keyed by item id rather than by pointer, so two item assets sharing an id count as the
        // same ingredient.
        if (!seen.insert(entry.Item->Id).second) r.Fail("Ingredients", "names " + entry.Item->Name + " twice");
        Ingredients.emplace_back(entry.Item, entry.Quantity);
    }
}

}  // namespace Tolvarin::Core::Crafting
