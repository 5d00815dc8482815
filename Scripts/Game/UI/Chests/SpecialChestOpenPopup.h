// The chest-opening popup: the pack's chest pops in with the rolled stacks laid out
// in a row; Open shows the open chest and sends the stacks flying to the inventory.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine
namespace Tolvarin::Core::Things { class ChestModel; }
namespace Tolvarin::Game::UI::Effects { class FlyEffectUI; }

namespace Tolvarin::Game::UI {

class ChestOpenEffectUI;
class ItemAmountUI;

class SpecialChestOpenPopup : public Engine::Component {
public:
    // Raised when Open is pressed, before the stacks fly (survival moves them into the
    // inventory here).
    Engine::Event<Core::Things::ChestModel*> OnOpenEvent;

    Engine::CanvasGroup* _itemsParent = nullptr;
    std::function<ItemAmountUI*(Engine::RectTransform* parent)> _itemUiTemplate;
    Engine::Button* _openBtn = nullptr;
    Engine::Component* _onScreenBtn = nullptr;  // the on-screen control of the open action; may be absent
    Engine::CanvasGroup* _mask = nullptr;
    ChestOpenEffectUI* _chestEffect = nullptr;
    glm::vec3 _inventoryIconPosition{0.0f};
    float _spawnOffset = 170.0f;
    float _itemSpawnDuration = 0.5f;

    void Show(Core::Things::ChestModel* chest);
    void Hide();
    // Presses Open (the button, the open action's key).
    void Open();
    bool IsShown() const;
    const std::vector<ItemAmountUI*>& ItemViews() const { return _views; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayOutItems();
    Engine::Task PlayItemsEffect();

    Core::Things::ChestModel* _chest = nullptr;
    std::vector<Effects::FlyEffectUI*> _items;
    std::vector<ItemAmountUI*> _views;
    Engine::Subscription _open;
    bool _opened = false;
};

}  // namespace Tolvarin::Game::UI
