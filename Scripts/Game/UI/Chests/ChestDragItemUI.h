// The draggable icon of a chest stack: dragged onto another chest slot it moves
// there, onto an inventory slot it moves as much as the main inventory takes.
#pragma once

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/UI/EventHandlers.h"
#include "Scripts/Core/Common/DragItem.h"
#include "Scripts/Core/Items/ItemAmount.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Tolvarin::Game::UI {

class ChestDropSlotUI;

class ChestDragItemUI : public Engine::Component,
                        public Core::Common::IDragItemUI,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    // Editor-set.
    Engine::Image* _dragImage = nullptr;
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _quantityLabel = nullptr;
    Engine::Image* _moveIconImage = nullptr;
    glm::vec3 _itemPunchStrength{0.6f};
    int _itemPunchFreq = 3;
    float _punchDuration = 1.2f;

    // Its own copy of the slot's stack.
    Core::ItemAmount ItemAmount;

    void Init(const Core::ItemAmount& itemAmount, ChestDropSlotUI* slot);
    bool IsDragged() const { return _dragging; }

    Core::Common::IDropSlotUI* GetSlot() override;
    void SetSlot(Core::Common::IDropSlotUI* slot) override;
    bool TryGetItemInfo(Core::Common::DragItemInfoModel& info) override;
    void UseInventoryItem() override {}
    void DropFromInventory() override {}
    void RemoveFromInventory() override;
    void SetInfoIconsState(bool isVisible, const Core::Common::DragItemStatusData* status) override;

    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStack();
    void ReturnToSlot();
    // Into the player's main inventory: as much as fits; true when all of it went.
    bool MoveToInventory();

    ChestDropSlotUI* _parentDropSlotUI = nullptr;
    glm::vec3 _initialPosition{0.0f};
    glm::vec3 _initialScale{1.0f};
    bool _dragging = false;
};

}  // namespace Tolvarin::Game::UI
