/*
 * Runs the crafting screen on top of a CraftSystem, which Init must supply before a station can
 * open. Show and ShowDefault both lead to Open, which lists the learned recipes; later slot
 * changes and crafts go through RefreshItems, which queries by the dropped items. Both ways end in
 * ShowRecipes, which rebuilds the rows and clears the selection. While _crafting is set the craft
 * button's handler does nothing.
 */
#include "Scripts/Game/UI/Crafting/CraftUI.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/LocalizedString.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Crafting/AllCraftStationsData.h"
#include "Scripts/Core/Crafting/CraftStationData.h"
#include "Scripts/Core/Crafting/RecipeData.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Game/Crafting/CraftSystem.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Crafting/CraftRecipeUI.h"
#include "Scripts/Game/UI/Crafting/WorkbenchDropSlopUI.h"
#include "Scripts/Game/UI/Effects/CraftExecutionEffectUI.h"
#include "Scripts/Game/UI/InfoMessageUI.h"
#include "Scripts/Game/UI/UISound.h"

namespace Tolvarin::Game::UI::Crafting {

namespace {

std::string Text(const char* key) { return Engine::LocalizedString("Crafting", key).GetLocalizedString(); }

}  // namespace

void CraftUI::Init(Game::Crafting::CraftSystem* craftSystem) {
    _craftSystem = craftSystem;
    // Dropped first, so that a second Init, even one with null, leaves no link to the former
    // system.
    _completed.Reset();
    if (_craftSystem) _completed = _craftSystem->OnCraftCompleted().Subscribe([this](const Core::Crafting::RecipeData& recipe) { HandleCraftCompleted(recipe); });
    Hide();
}

bool CraftUI::IsOpen() const {
    // The panel and the station must agree: active content without a station counts as closed, and
    // so does a station whose content lies under an inactive parent.
    return _content && _content->gameObject()->activeInHierarchy() && _content->enabled() && _currentCraftStation;
}

void CraftUI::Show(int stationId) {
    auto* hub = GameHub::One();
    // A missing hub, a hub without crafting data and an unknown id all end in the same log entry,
    // and the screen stays as it was.
    const CraftStationData* station = hub && hub->CraftingData ? hub->CraftingData->FindStationById(stationId) : nullptr;
    if (!station) {
        Engine::Log::Error("Crafting: no station to open for id " + std::to_string(stationId));
        return;
    }
    Open(station);
}

void CraftUI::ShowDefault() { Open(_craftSystem ? _craftSystem->DefaultStation() : nullptr); }

void CraftUI::Open(const CraftStationData* station) {
    if (!station || !_craftSystem) return;
    // Reset for opening: a craft effect cut short by a close must not leave the
    // content deaf to input.
    if (_craftButton && _craftListener < 0) _craftListener = _craftButton->onClick.AddListener([this] { HandleCraftButton(); });
    // Replaced as a whole on each opening; a second link on a slot would run RefreshItems twice
    // for one change.
    _slotSubscriptions.clear();
    for (WorkbenchDropSlopUI* slot : _recipeSlots)
        if (slot) _slotSubscriptions.push_back(slot->OnSlotChangedEvent.Subscribe([this] { RefreshItems(); }));
    ResetCraftEffect();
    if (_craftButton) _craftButton->SetInteractable(false);
    if (_content) {
        _content->gameObject()->SetActive(true);
        _content->SetAlpha(1.0f);
    }
    _currentCraftStation = station;
    if (_craftStationName) _craftStationName->SetText(station->DisplayName());
    if (_craftStationDescription) _craftStationDescription->SetText(station->Description());
    for (std::size_t i = 0; i < _recipeSlots.size(); ++i) {
        if (!_recipeSlots[i]) continue;
        _recipeSlots[i]->ClearSlot();
        // With a SlotsCount of 2 and four slots, indexes 0 and 1 are shown. RefreshItems and
        // Report pass over the hidden ones.
        _recipeSlots[i]->gameObject()->SetActive(static_cast<int>(i) < station->SlotsCount);
    }
    ShowRecipes(_craftSystem->GetLearnedRecipes(*station));
    // 1 is the top of the list. It is set after ShowRecipes, which gives the holder its new
    // height.
    if (_scroll) _scroll->SetVerticalNormalizedPosition(1.0f);
}

void CraftUI::Hide() {
    // Cleared first: if emptying the slots below raises a change, RefreshItems finds no station
    // and returns without building rows.
    _currentCraftStation = nullptr;
    if (_craftButton && _craftListener >= 0) _craftButton->onClick.RemoveListener(_craftListener);
    _craftListener = -1;
    for (WorkbenchDropSlopUI* slot : _recipeSlots)
        if (slot) slot->ClearSlot();
    _slotSubscriptions.clear();
    ResetCraftEffect();
    _selectedRecipe.reset();
    if (_content) _content->gameObject()->SetActive(false);
}

// When nothing is selected the caller's recipe is left untouched.
bool CraftUI::TryGetSelectedRecipe(CraftRecipeModel& recipe) const {
    if (!_selectedRecipe) return false;
    recipe = *_selectedRecipe;
    return true;
}

void CraftUI::ClearRows() {
    // The links go before the rows that own the events are destroyed.
    _rowSubscriptions.clear();
    for (CraftRecipeUI* row : _rows) Engine::DestroyImmediate(row->gameObject());
    _rows.clear();
}

void CraftUI::ShowRecipes(std::vector<CraftRecipeModel> models) {
    ClearRows();
    if (_recipeUiTemplate && _recipesUiHolder) {
        for (std::size_t i = 0; i < models.size(); ++i) {
            CraftRecipeUI* row = _recipeUiTemplate(_recipesUiHolder, static_cast<int>(i));
            if (!row) continue;
            // The row keeps its own copy, so the list of models may end with this call.
            row->Init(models[i]);
            _rowSubscriptions.push_back(row->OnSelectEvent.Subscribe([this](const CraftRecipeModel& m) {
                UISound::Play(UISoundKind::ButtonSelect);
                HandleRecipeUiSelectedEvent(&m);
            }));
            _rows.push_back(row);
        }
        const glm::vec2 size = _recipesUiHolder->sizeDelta();
        // The height follows the rows actually made: at 108 a row, five rows give 540. The width
        // is kept.
        _recipesUiHolder->SetSizeDelta({size.x, _rowHeight * static_cast<float>(_rows.size())});
    }
    if (_countLabel) _countLabel->SetText(Engine::LocalizedString("Crafting", "craft.recipes").GetLocalizedString(models.size()));
    // A rebuilt list starts with no selection, which also disables the craft button until a row is
    // picked.
    HandleRecipeUiSelectedEvent(nullptr);
}

void CraftUI::HandleRecipeUiSelectedEvent(const CraftRecipeModel* model) {
    // Stored by value, so the selection does not depend on the row that raised the event.
    if (model) _selectedRecipe = *model;
    else _selectedRecipe.reset();
    // Compared by recipe data, since the models are copies and their addresses would differ.
    for (CraftRecipeUI* row : _rows) row->SetSelected(model && row->Recipe().Data == model->Data);
    // For a recipe with two ingredients and four slots, slots 0 and 1 take the ingredient icons,
    // and slots 2 and 3 are cleared.
    for (std::size_t k = 0; k < _recipeSlots.size(); ++k) {
        WorkbenchDropSlopUI* slot = _recipeSlots[k];
        if (!slot) continue;
        // NOTE: with no recipe selected the slots show what was dropped on them, not
        // the last selection's ingredients.
        if (!model) slot->ShowOwnItem();
        else if (k < model->Ingredients.size()) slot->FillInSlot(DudeInventory::ItemIcon(model->Ingredients[k].ItemData()));
        else slot->ClearSlot();
    }
    if (_craftButton) _craftButton->SetInteractable(_selectedRecipe.has_value() && !_crafting);
}

void CraftUI::RefreshItems() {
    if (!_currentCraftStation || !_craftSystem) return;
    // Holds the item ids of the active, filled slots in slot order, repeats included. With nothing
    // dropped it is empty, and the craft system decides what that matches.
    std::vector<std::uint16_t> ids;
    for (WorkbenchDropSlopUI* slot : _recipeSlots)
        if (slot && slot->gameObject()->activeSelf() && slot->ItemInfo()) ids.push_back(slot->ItemInfo()->ItemId);
    ShowRecipes(_craftSystem->GetRecipesWithItems(*_currentCraftStation, ids));
}

void CraftUI::HandleCraftButton() {
    if (!_selectedRecipe || !_craftSystem || _crafting) return;
    // A copy, because RefreshItems resets _selectedRecipe while the craft time is still needed
    // below.
    const CraftRecipeModel recipe = *_selectedRecipe;
    if (!_craftSystem->TryCraftRecipe(recipe)) {
        UISound::Play(UISoundKind::ClickError);
        if (_infoMessage) _infoMessage->Show(Text("craft.missing"));
        // Queries again so that the rows show what can be crafted now; this also drops the
        // selection.
        RefreshItems();
        if (_craftButton) _craftButton->SetInteractable(false);
        return;
    }
    UISound::Play(UISoundKind::ButtonClick);
    // Blocks a second craft until the effect's callback clears it, or at once when there is no
    // effect.
    _crafting = true;
    SetContentInput(false);
    if (_craftButton) _craftButton->SetInteractable(false);
    RefreshItems();
    if (_craftEffectUi) {
        _craftEffectUi->gameObject()->SetActive(true);
        // Input comes back only when the effect ends. The callback clears the flag before it
        // refreshes the rows, then restores input and hides the effect.
        _craftEffectUi->Begin(recipe.Data->CraftTime, [this] {
            _crafting = false;
            RefreshItems();
            SetContentInput(true);
            if (_craftEffectUi) _craftEffectUi->gameObject()->SetActive(false);
        });
    } else {
        _crafting = false;
        SetContentInput(true);
    }
}

void CraftUI::HandleCraftCompleted(const Core::Crafting::RecipeData& recipe) {
    // A completion that arrives while the screen is closed shows no message and rebuilds no rows.
    if (!IsOpen()) return;
    if (_infoMessage && recipe.ResultItem)
        _infoMessage->Show(Engine::LocalizedString("Crafting", "craft.crafted").GetLocalizedString(recipe.ResultItem->Description()));
    RefreshItems();
}

void CraftUI::ResetCraftEffect() {
    _crafting = false;
    // Restored before the check below, so the content takes input again even when there is no
    // effect widget.
    SetContentInput(true);
    if (!_craftEffectUi) return;
    if (_craftEffectUi->_mask) {
        // Tweens on the mask are killed before it is emptied, or a running one could fill it
        // again.
        Engine::Tweens::Kill(_craftEffectUi->_mask);
        _craftEffectUi->_mask->SetFillAmount(0.0f);
    }
    _craftEffectUi->gameObject()->SetActive(false);
}

void CraftUI::SetContentInput(bool on) {
    if (!_content) return;
    _content->SetInteractable(on);
    _content->SetBlocksRaycasts(on);
}

nlohmann::json CraftUI::Report() const {
    nlohmann::json recipes = nlohmann::json::array();
    for (const CraftRecipeUI* row : _rows) {
        const auto& m = row->Recipe();
        recipes.push_back({{"id", m.Data ? m.Data->Id : 0},
                           {"result", m.Data && m.Data->ResultItem ? m.Data->ResultItem->Name : ""},
                           {"canCraft", m.CanCraft()}});
    }
    nlohmann::json slots = nlohmann::json::array();
    // Hidden slots are left out, while an empty active slot is listed as null and so keeps its
    // place.
    for (const WorkbenchDropSlopUI* slot : _recipeSlots)
        if (slot && slot->gameObject()->activeSelf()) slots.push_back(slot->ItemInfo() ? nlohmann::json(slot->ItemInfo()->ItemId) : nlohmann::json(nullptr));
    float fill = 0.0f;
    // Progress is read only while the effect is visible, and is 0 otherwise.
    if (_craftEffectUi && _craftEffectUi->_mask && _craftEffectUi->gameObject()->activeInHierarchy()) fill = _craftEffectUi->_mask->fillAmount();
    return {{"open", IsOpen()},
            {"station", _currentCraftStation ? nlohmann::json(_currentCraftStation->Codename) : nlohmann::json(nullptr)},
            {"recipes", recipes},
            {"selected", _selectedRecipe && _selectedRecipe->Data ? nlohmann::json(_selectedRecipe->Data->Id) : nlohmann::json(nullptr)},
            {"slots", slots},
            {"crafting", _crafting},
            {"progress", fill},
            {"inProgress", _craftSystem ? _craftSystem->Report() : nlohmann::json::array()}};
}

void CraftUI::OnDestroy() {
    _completed.Reset();
    _rowSubscriptions.clear();
    _slotSubscriptions.clear();
}

}  // namespace Tolvarin::Game::UI::Crafting
