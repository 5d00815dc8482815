/*
 * Keeps one ingredient slot's noted item and icon in step. A drop passes through OnDrop to
 * TakeItem, which stores the item, shows its icon and raises the change; the clear button empties
 * the slot and raises the same event.
 */
#include "Scripts/Game/UI/Crafting/WorkbenchDropSlopUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Modules/Inventory/UI/InventoryDragItemUI.h"

namespace Tolvarin::Game::UI::Crafting {

void WorkbenchDropSlopUI::Start() {
    if (_clearButton)
        _clearButton->onClick.AddListener([this] {
            // ClearSlot is silent, so the event is raised here, after the slot is empty.
            ClearSlot();
            OnSlotChangedEvent.Invoke();
        });
    // An item noted before Start keeps its icon.
    if (!_itemInfo) ShowIcon(nullptr);
}

void WorkbenchDropSlopUI::OnDrop(Engine::PointerEventData& e) {
    Engine::GameObject* dragged = e.pointerDrag.Get();
    auto* icon = dragged ? dragged->GetComponent<DudeInventory::InventoryDragItemUI>() : nullptr;
    Core::Common::DragItemInfoModel info;
    if (!icon || !static_cast<Core::Common::IDragItemUI*>(icon)->TryGetItemInfo(info)) return;
    TakeItem(info);
}

bool WorkbenchDropSlopUI::TakeItem(const Core::Common::DragItemInfoModel& info) {
    // Refused only when both are missing: id 0 with an icon is still taken.
    if (info.ItemId == 0 && !info.ItemIcon) return false;
    _itemInfo = info;
    ShowIcon(info.ItemIcon);
    OnSlotChangedEvent.Invoke();
    return true;
}

void WorkbenchDropSlopUI::FillInSlot(const Engine::SpritePtr& icon) { ShowIcon(icon); }

void WorkbenchDropSlopUI::ShowOwnItem() { ShowIcon(_itemInfo ? _itemInfo->ItemIcon : nullptr); }

void WorkbenchDropSlopUI::ClearSlot() {
    _itemInfo.reset();
    ShowIcon(nullptr);
}

void WorkbenchDropSlopUI::ShowIcon(const Engine::SpritePtr& icon) {
    if (!_iconImage) return;
    _iconImage->SetSprite(icon);
    _iconImage->gameObject()->SetActive(icon != nullptr);
}

}  // namespace Tolvarin::Game::UI::Crafting
