// The inventory panel of a world scene, shown over a dimming overlay while the
// player manages items (alone, or beside a chest, a station or the item shop).
#pragma once

#include "Engine/Core/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
}  // namespace Engine
namespace Tolvarin::DudeInventory { class DudeInventoryInputManager; }

namespace Tolvarin::Game::UI {

class ManagementScreen : public Engine::Component {
public:
    DudeInventory::DudeInventoryInputManager* _inventoryInput = nullptr;
    Engine::GameObject* _mainPanel = nullptr;
    Engine::CanvasGroup* _quickBarPanel = nullptr;
    // May be absent.
    Engine::CanvasGroup* _overlay = nullptr;

    void Show();
    void Hide();
    void ViewContent(bool isVisible);
    void SetOverlayStatus(bool isVisible);
    bool IsShown() const;

protected:
    void Start() override { ViewContent(false); }
};

}  // namespace Tolvarin::Game::UI
