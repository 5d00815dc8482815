// One ingredient chip of a recipe row: its icon and the needed count, coloured by
// whether the player holds enough.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Crafting { class CraftIngredientModel; }

namespace Tolvarin::Game::UI::Crafting {

class CraftIngredientUI : public Engine::Component {
public:
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _countLabel = nullptr;
    glm::vec4 _hasAmountColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _noAmountColor{1.0f, 0.0f, 0.0f, 1.0f};

    void Init(const Core::Crafting::CraftIngredientModel& ingredient);
};

}  // namespace Tolvarin::Game::UI::Crafting
