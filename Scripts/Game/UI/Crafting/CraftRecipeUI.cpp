/*
 * Shows one recipe as a row and reports clicks on it. Awake links the select button, and Init may
 * then run again with another recipe: it stores a copy, refills the widgets and replaces the
 * chips. The click handler reads the stored copy, so it reports the recipe of the latest Init.
 */
#include "Scripts/Game/UI/Crafting/CraftRecipeUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Crafting/RecipeData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Game/UI/Crafting/CraftIngredientUI.h"
#include "Scripts/Game/UI/UIStyleData.h"

namespace Tolvarin::Game::UI::Crafting {

void CraftRecipeUI::Awake() {
    if (_selectButton) _selectButton->onClick.AddListener([this] { OnSelectEvent.Invoke(_recipe); });
}

void CraftRecipeUI::Init(const Core::Crafting::CraftRecipeModel& recipe) {
    _recipe = recipe;
    const Core::Items::ItemData* result = recipe.Data ? recipe.Data->ResultItem : nullptr;
    if (_resultImage) _resultImage->SetSprite(DudeInventory::ItemIcon(result));
    if (_resultNameLabel) _resultNameLabel->SetText(result ? result->Description() : std::string());
    if (_resultAmountLabel) _resultAmountLabel->SetText(recipe.Data ? std::to_string(recipe.Data->ResultAmount) : std::string());
    if (_selectButton) _selectButton->SetInteractable(recipe.CanCraft());
    // The previous recipe's chips are destroyed at once, before new ones are built into the same
    // holder from index 0.
    for (Engine::GameObject* chip : _chips) Engine::DestroyImmediate(chip);
    _chips.clear();
    if (!_ingredientUiTemplate || !_ingredientsHolder) return;
    for (std::size_t i = 0; i < recipe.Ingredients.size(); ++i) {
        CraftIngredientUI* chip = _ingredientUiTemplate(_ingredientsHolder, static_cast<int>(i));
        if (!chip) continue;
        chip->Init(recipe.Ingredients[i]);
        _chips.push_back(chip->gameObject());
    }
    SetSelected(false);
}

void CraftRecipeUI::SetSelected(bool selected) {
    if (!_frame) return;
    const UIStyleData& style = UIStyleData::Current();
    // White leaves the frame's sprite in its own colours.
    _frame->SetColor(selected ? style.AccentColor : glm::vec4(1.0f));
}

}  // namespace Tolvarin::Game::UI::Crafting
