#include "Modules/Inventory/UI/InventoryDropSlotUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/InventoryItem.h"
#include "Modules/Inventory/UI/InventoryDragItemUI.h"
#include "Modules/Inventory/UI/InventorySlot.h"
#include "Modules/Inventory/UI/ItemIcons.h"

namespace Tolvarin::DudeInventory {

void InventoryDropSlotUI::Awake() {
    if (!InventorySlot) InventorySlot = GetComponent<Corvane::Stockroom::InventorySlot>();
    if (!InventorySlot) return;
    _set = InventorySlot->OnItemSetEvent.Subscribe([this](const Corvane::Stockroom::InventoryItem& item) { HandleItemSet(item); });
    _clear = InventorySlot->OnItemClearEvent.Subscribe([this] { ClearSlot(); });
}

void InventoryDropSlotUI::Start() {
    if (_keyLabel && InventorySlot) _keyLabel->SetText(std::to_string(InventorySlot->Index + 1));
}

void InventoryDropSlotUI::OnDestroy() {
    _set.Reset();
    _clear.Reset();
}

void InventoryDropSlotUI::AdoptIcon(InventoryDragItemUI* icon) { _icon = Engine::Ref<InventoryDragItemUI>(icon); }

void InventoryDropSlotUI::HandleItemSet(const Corvane::Stockroom::InventoryItem& item) {
    InventoryDragItemUI* icon = _icon.Get();
    if (!icon) icon = GetComponentInChildren<InventoryDragItemUI>();
    if (!icon && _dragItemUiTemplate) icon = _dragItemUiTemplate(Engine::RectTransform::Of(gameObject()));
    if (!icon) return;
    _icon = Engine::Ref<InventoryDragItemUI>(icon);
    icon->Init(this, ItemIcon(item.Data), item.Quantity);
}

void InventoryDropSlotUI::ClearSlot() {
    // The icon may be on the drag canvas while the stack goes: it goes with it.
    if (InventoryDragItemUI* icon = _icon.Get()) {
        icon->gameObject()->SetActive(false);
        Engine::Destroy(icon->gameObject());
    }
    _icon = {};
}

void InventoryDropSlotUI::OnDrop(Engine::PointerEventData& e) {
    Engine::GameObject* dragged = e.pointerDrag.Get();
    auto* icon = dragged ? dragged->GetComponent<InventoryDragItemUI>() : nullptr;
    if (!icon) {
        // An icon of another screen (a chest's) decides itself what landing here does.
        if (auto* other = dragged ? dragged->GetComponent<Core::Common::IDragItemUI>() : nullptr) other->SetSlot(this);
        return;
    }
    if (!InventorySlot) return;
    // NOTE: the icons are not re-parented here: the inventory decides first, and a
    // move it accepts redraws both slots from their new content, while a refused
    // one leaves both as they were.
    InventorySlot->Move();
}

}  // namespace Tolvarin::DudeInventory
