// One recipe row of the crafting screen: the result's icon, name and amount, its
// ingredient chips, and a select button that works only when it can be crafted.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Crafting/CraftRecipeModel.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::UI::Crafting {

class CraftIngredientUI;

class CraftRecipeUI : public Engine::Component {
public:
    Engine::Event<const Core::Crafting::CraftRecipeModel&> OnSelectEvent;

    Engine::Image* _resultImage = nullptr;
    Engine::Text* _resultNameLabel = nullptr;
    Engine::Text* _resultAmountLabel = nullptr;
    Engine::RectTransform* _ingredientsHolder = nullptr;
    std::function<CraftIngredientUI*(Engine::RectTransform* holder, int index)> _ingredientUiTemplate;
    Engine::Button* _selectButton = nullptr;
    // The row's frame, tinted while the row is the selected recipe (may be absent).
    Engine::Image* _frame = nullptr;

    const Core::Crafting::CraftRecipeModel& Recipe() const { return _recipe; }
    void Init(const Core::Crafting::CraftRecipeModel& recipe);
    void SetSelected(bool selected);

protected:
    void Awake() override;

private:
    Core::Crafting::CraftRecipeModel _recipe;
    std::vector<Engine::GameObject*> _chips;
};

}  // namespace Tolvarin::Game::UI::Crafting
