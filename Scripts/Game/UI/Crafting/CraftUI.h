// The crafting screen beside the inventory: the open station's name, its ingredient
// drop slots, the recipe rows (craftable first) and the craft button with the
// craft's progress fill. Opened with the hands' station from the inventory or with
// a station's id when the player uses a workbench or a fireplace.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Crafting/CraftRecipeModel.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Crafting {
class CraftStationData;
class RecipeData;
}  // namespace Tolvarin::Core::Crafting
namespace Tolvarin::Game::Crafting { class CraftSystem; }
namespace Tolvarin::Game::UI { class InfoMessageUI; }
namespace Tolvarin::Game::UI::Effects { class CraftExecutionEffectUI; }

namespace Tolvarin::Game::UI::Crafting {

class CraftRecipeUI;
class WorkbenchDropSlopUI;

class CraftUI : public Engine::Component {
public:
    using CraftRecipeModel = Core::Crafting::CraftRecipeModel;
    using CraftStationData = Core::Crafting::CraftStationData;

    Engine::CanvasGroup* _content = nullptr;
    Engine::RectTransform* _recipesUiHolder = nullptr;
    // Makes row `index` under the holder.
    std::function<CraftRecipeUI*(Engine::RectTransform* holder, int index)> _recipeUiTemplate;
    Engine::Text* _countLabel = nullptr;
    Engine::Text* _craftStationName = nullptr;
    Engine::Text* _craftStationDescription = nullptr;
    Engine::Button* _craftButton = nullptr;
    Effects::CraftExecutionEffectUI* _craftEffectUi = nullptr;
    std::vector<WorkbenchDropSlopUI*> _recipeSlots;
    // Optional: the rows' scroll view, the holder's row height, the crafted message.
    Engine::ScrollRect* _scroll = nullptr;
    float _rowHeight = 108.0f;
    InfoMessageUI* _infoMessage = nullptr;

    void Init(Game::Crafting::CraftSystem* craftSystem);
    bool IsOpen() const;
    // Unknown ids open the first station.
    void Show(int stationId);
    void ShowDefault();
    void Open(const CraftStationData* station);
    void Hide();
    bool TryGetSelectedRecipe(CraftRecipeModel& recipe) const;

    // What the screen shows, for the tests and the snapshot.
    const CraftStationData* CurrentStation() const { return _currentCraftStation; }
    const std::vector<CraftRecipeUI*>& Rows() const { return _rows; }
    bool IsCrafting() const { return _crafting; }
    void SelectRecipe(const CraftRecipeModel* model) { HandleRecipeUiSelectedEvent(model); }
    void PressCraft() { HandleCraftButton(); }
    void RefreshItems();
    nlohmann::json Report() const;

protected:
    void OnDestroy() override;

private:
    void ShowRecipes(std::vector<CraftRecipeModel> models);
    void ClearRows();
    void HandleRecipeUiSelectedEvent(const CraftRecipeModel* model);
    void HandleCraftButton();
    void HandleCraftCompleted(const Core::Crafting::RecipeData& recipe);
    void ResetCraftEffect();
    void SetContentInput(bool on);

    Game::Crafting::CraftSystem* _craftSystem = nullptr;
    std::optional<CraftRecipeModel> _selectedRecipe;
    const CraftStationData* _currentCraftStation = nullptr;
    std::vector<CraftRecipeUI*> _rows;
    std::vector<Engine::Subscription> _rowSubscriptions, _slotSubscriptions;
    Engine::Subscription _completed;
    int _craftListener = -1;
    bool _crafting = false;
};

}  // namespace Tolvarin::Game::UI::Crafting
