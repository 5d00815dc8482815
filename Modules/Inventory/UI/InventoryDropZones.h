// The zones an icon can be dropped on besides slots: use (food only), drop into the
// world, remove for good. They fade in while a stack is dragged and swell under it.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine {
class CanvasGroup;
class GameObject;
}  // namespace Engine
namespace Tolvarin::Core::Common { class DragItemStatusData; }
namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::DudeInventory {

class InventoryDropZones : public Engine::Component {
public:
    Engine::GameObject* _useZone = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::TweenSettings _fadeSettings{0.2f, Engine::Ease::OutQuad, 1, Engine::LoopType::Restart, 0.0f, true};

    void View(const Core::Items::ItemData* item);
    void Hide();
    bool IsShown() const;
};

class InventoryDropZone : public Engine::Component,
                          public Engine::IDropHandler,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler {
public:
    const Core::Common::DragItemStatusData* _dropZoneType = nullptr;
    float _popInScale = 1.5f;
    float _popOutScale = 1.0f;
    Engine::TweenSettings _tweenSettings{0.15f, Engine::Ease::OutBack, 1, Engine::LoopType::Restart, 0.0f, true};
    // The zones this one belongs to, hidden before the stack is acted on.
    InventoryDropZones* _zones = nullptr;

    void OnDrop(Engine::PointerEventData& e) override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    void ScaleTo(float scale);
};

}  // namespace Tolvarin::DudeInventory
