/*
 * Fills one ingredient chip from its model: the sprite goes to the icon, the required quantity to
 * the label, and HasRequiredAmount picks the label's colour; a widget that is not set is skipped.
 */
#include "Scripts/Game/UI/Crafting/CraftIngredientUI.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Crafting/CraftRecipeModel.h"

namespace Tolvarin::Game::UI::Crafting {

void CraftIngredientUI::Init(const Core::Crafting::CraftIngredientModel& ingredient) {
    if (_iconImage) _iconImage->SetSprite(DudeInventory::ItemIcon(ingredient.ItemData()));
    if (_countLabel) {
        _countLabel->SetText(std::to_string(ingredient.RequiredQuantity()));
        _countLabel->SetColor(ingredient.HasRequiredAmount() ? _hasAmountColor : _noAmountColor);
    }
}

}  // namespace Tolvarin::Game::UI::Crafting
