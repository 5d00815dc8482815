// The feedback on a buy in the shop view: a highlight that fades over the tile
// (success or failure colour) and the item-added panel with the item's icon, name
// and quantity.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Task.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Game::Shop {

class ShopBuyResultHighlighter : public Engine::Component {
public:
    Engine::Image* _visual = nullptr;
    glm::vec4 _successColor{0.45f, 0.85f, 0.4f, 1.0f};
    glm::vec4 _failColor{0.92f, 0.32f, 0.26f, 1.0f};
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.5f;
    float _stayDuration = 2.0f;

    void HighlightAt(glm::vec3 position, bool isSuccess);
    void Show(bool shouldShow);

protected:
    void OnEnable() override { Show(false); }
    void OnDisable() override;

private:
    Engine::Task Run();
    Engine::TaskHandle _effect{};
};

class ShopBuySuccessStatusUI : public Engine::Component {
public:
    Engine::CanvasGroup* _itemAddedPanel = nullptr;
    Engine::Text* _itemNameLabel = nullptr;
    Engine::Text* _itemQuantityLabel = nullptr;
    Engine::Image* _itemIcon = nullptr;
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.5f;
    float _stayDuration = 2.0f;

    void Show(const Core::Items::ItemData* itemData);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task Run();
    Engine::TaskHandle _effect{};
};

}  // namespace Tolvarin::Game::Shop
