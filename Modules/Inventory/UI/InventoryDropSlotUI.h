// The slot view beside a slot button: draws the slot's stack as a draggable icon,
// shows the slot's key number (quick bar), and takes dropped icons as moves.
#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Scripts/Core/Common/DragItem.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
namespace Corvane::Stockroom {
class InventoryItem;
class InventorySlot;
}  // namespace Corvane::Stockroom

namespace Tolvarin::DudeInventory {

class InventoryDragItemUI;

class InventoryDropSlotUI : public Engine::Component, public Core::Common::IDropSlotUI, public Engine::IDropHandler {
public:
    Corvane::Stockroom::InventorySlot* InventorySlot = nullptr;
    std::function<InventoryDragItemUI*(Engine::RectTransform* parent)> _dragItemUiTemplate;
    Engine::Text* _keyLabel = nullptr;

    Engine::Transform& Transform() override { return transform(); }
    void ClearSlot() override;
    // The icon showing this slot's stack (it may be away on the drag canvas); null when empty.
    InventoryDragItemUI* Icon() const { return _icon.Get(); }
    void AdoptIcon(InventoryDragItemUI* icon);

    void OnDrop(Engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleItemSet(const Corvane::Stockroom::InventoryItem& item);
    Engine::Ref<InventoryDragItemUI> _icon;
    Engine::Subscription _set, _clear;
};

}  // namespace Tolvarin::DudeInventory
