// The draggable icon of one stack: the item's icon and count, a punch when either
// changes, and a drag that lifts it onto the drag canvas, shows the drop zones and
// names what letting go would do.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Sprite.h"
#include "Scripts/Core/Common/DragItem.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tolvarin::DudeInventory {

class InventoryDropSlotUI;

class InventoryDragItemUI : public Engine::Component,
                            public Core::Common::IDragItemUI,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
public:
    // Editor-set.
    Engine::Image* _dragImage = nullptr;
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _quantityLabel = nullptr;
    Engine::Image* _statusIconImage = nullptr;
    const Core::Common::DragItemStatusData* _moveStatus = nullptr;
    glm::vec3 _itemPunchStrength{0.6f};
    int _itemPunchFreq = 3;
    float _punchDuration = 1.2f;

    void Init(InventoryDropSlotUI* dropSlot, Engine::SpritePtr icon, int quantity);
    int Quantity() const { return _quantity; }
    bool IsDragged() const { return _dragging; }

    Core::Common::IDropSlotUI* GetSlot() override;
    void SetSlot(Core::Common::IDropSlotUI* slot) override;
    bool TryGetItemInfo(Core::Common::DragItemInfoModel& info) override;
    void UseInventoryItem() override;
    void DropFromInventory() override;
    void RemoveFromInventory() override;
    void SetInfoIconsState(bool isVisible, const Core::Common::DragItemStatusData* status) override;

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayItemChangedEffect();
    void ReturnToSlot();

    InventoryDropSlotUI* _parentDropSlotUI = nullptr;
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _initialScale{1.0f};
    int _quantity = -1;
    Engine::SpritePtr _icon;
    bool _dragging = false;
};

}  // namespace Tolvarin::DudeInventory
