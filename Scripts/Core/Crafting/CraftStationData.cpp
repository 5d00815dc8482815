/*
 * Loads a crafting station and answers which recipes it offers, by id or by ingredients. _recipes
 * keeps the list in authored order and is the source; _recipesById is an index over it that the
 * first lookup builds. Whatever replaces the list has to drop the index as well, or lookups go on
 * serving the old recipes.
 */
#include "Scripts/Core/Crafting/CraftStationData.h"

#include <map>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Core/Crafting/RecipeData.h"

namespace Tolvarin::Core::Crafting {

ENGINE_REGISTER_ASSET(CraftStationData);

const std::unordered_map<std::int32_t, const RecipeData*>& CraftStationData::RecipesById() const {
    if (!_byIdBuilt) {
        _byIdBuilt = true;
        // emplace keeps the entry already there, so if SetRecipes was given a repeated id, the
        // first recipe wins. The list must hold no null, since the id is read through the pointer.
        for (const RecipeData* recipe : _recipes) _recipesById.emplace(recipe->Id, recipe);
    }
    return _recipesById;
}

bool CraftStationData::Find(std::int32_t id, const RecipeData*& recipe) const {
    auto it = RecipesById().find(id);
    // Written on a miss too, so a caller's old pointer doesn't survive a failed lookup.
    recipe = it != RecipesById().end() ? it->second : nullptr;
    return recipe != nullptr;
}

bool CraftStationData::Exists(std::int32_t id) const { return RecipesById().count(id) > 0; }

std::vector<const RecipeData*> CraftStationData::GetRecipesWithIngredients(std::span<const ItemQuantity> quantities) const {
    std::vector<const RecipeData*> out;
    for (const RecipeData* recipe : _recipes)
        if (recipe->HasIngredients(quantities)) out.push_back(recipe);
    return out;
}

void CraftStationData::Read(const Engine::AssetReader& r) {
    r.Field("Id", Id);
    r.Optional("Codename", Codename);
    r.Optional("Icon", Icon);
    r.Optional("_name", _name);
    r.Optional("_description", _description);
    r.Optional("SlotsCount", SlotsCount);
    if (SlotsCount < 0) r.Fail("SlotsCount", "must not be negative");
    std::vector<RecipeData*> recipes;
    r.Optional("Recipes", recipes);
    // NOTE: a second recipe with a taken id is refused, keeping the first, so crafting
    // by id never picks the wrong one.
    std::map<std::int32_t, const RecipeData*> byId;
    _recipes.clear();
    for (const RecipeData* recipe : recipes) {
        if (!recipe) continue;
        // With ids 4, 7, 4 the third emplace adds nothing and returns the first 4, whose asset
        // path the log then names.
        auto [it, added] = byId.emplace(recipe->Id, recipe);
        if (!added) {
            Engine::Log::Error("Crafting: " + r.file() + ": recipe id " + std::to_string(recipe->Id) + " of " +
                               recipe->assetPath() + " is already used by " + it->second->assetPath() + "; it is left out");
            continue;
        }
        _recipes.push_back(recipe);
    }
    _recipesById.clear();
    _byIdBuilt = false;
}

}  // namespace Tolvarin::Core::Crafting
