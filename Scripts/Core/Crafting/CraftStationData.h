// A crafting station (the player's own hands, the workbench, the fireplace): its
// name, how many ingredient drop slots its screen shows and the recipes it offers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Localization/LocalizedString.h"
#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Crafting {

class RecipeData;

class CraftStationData : public Engine::DataAsset {
public:
    std::int32_t Id = 0;
    std::string Codename;
    std::string Icon;  // sprite path under Assets/ (may be empty)
    Engine::LocalizedString _name;
    Engine::LocalizedString _description;
    std::int32_t SlotsCount = 2;

    std::string DisplayName() const { return _name.GetLocalizedString(); }
    std::string Description() const { return _description.GetLocalizedString(); }

    const std::vector<const RecipeData*>& Recipes() const { return _recipes; }
    // Built from Recipes on first read; a recipe whose id is taken is left out at load.
    const std::unordered_map<std::int32_t, const RecipeData*>& RecipesById() const;
    bool Find(std::int32_t id, const RecipeData*& recipe) const;
    bool Exists(std::int32_t id) const;
    // The recipes (list order) using every one of the given item ids.
    std::vector<const RecipeData*> GetRecipesWithIngredients(std::span<const ItemQuantity> quantities) const;

    void Read(const Engine::AssetReader& r) override;
    // For stations built in code (tests, tools); the ids are not checked here.
    void SetRecipes(std::vector<const RecipeData*> recipes) {
        _recipes = std::move(recipes);
        _recipesById.clear();
        _byIdBuilt = false;
    }

private:
    std::vector<const RecipeData*> _recipes;
    mutable std::unordered_map<std::int32_t, const RecipeData*> _recipesById;
    mutable bool _byIdBuilt = false;
};

}  // namespace Tolvarin::Core::Crafting
