/*
 * Moves one chest stack by pointer between chest slots and the player's inventory. Drag start
 * lifts the icon onto a canvas, a drop goes through SetSlot, and drag end puts the icon back under
 * the slot that owns it by then. ItemAmount is the icon's own copy of the stack, so a partial move
 * must also be written to the slot's entry.
 */
#include "Scripts/Game/UI/Chests/ChestDragItemUI.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/UI/ItemIcons.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"
#include "Scripts/Game/UI/Chests/ChestDropSlotUI.h"
#include "Scripts/Game/UI/Chests/ChestTransfer.h"

namespace Tolvarin::Game::UI {

void ChestDragItemUI::Awake() {
    _initialPosition = transform().localPosition();
    // Init and OnBeginDrag reset to this scale, so Awake has to run before them.
    _initialScale = transform().localScale();
    if (_moveIconImage) _moveIconImage->gameObject()->SetActive(false);
}

// A punch still running would go on writing to a destroyed transform.
void ChestDragItemUI::OnDestroy() { Engine::TweenManager::Kill(&transform()); }

void ChestDragItemUI::Init(const Core::ItemAmount& itemAmount, ChestDropSlotUI* slot) {
    ItemAmount = itemAmount;
    _parentDropSlotUI = slot;
    ShowStack();
    // Ends an earlier punch and restores the scale, or the new punch would start from a
    // half-scaled icon.
    Engine::TweenManager::Kill(&transform());
    transform().SetLocalScale(_initialScale);
    Engine::Tweens::PunchScale(transform(), _itemPunchStrength, _punchDuration, _itemPunchFreq);
}

void ChestDragItemUI::ShowStack() {
    if (_iconImage) _iconImage->SetSprite(DudeInventory::ItemIcon(ItemAmount.Item));
    if (_quantityLabel) _quantityLabel->SetText(ItemAmount.Quantity > 1 ? std::to_string(ItemAmount.Quantity) : std::string());
}

Core::Common::IDropSlotUI* ChestDragItemUI::GetSlot() { return _parentDropSlotUI; }

void ChestDragItemUI::SetSlot(Core::Common::IDropSlotUI* slot) {
    if (auto* chestSlot = dynamic_cast<ChestDropSlotUI*>(slot)) {
        // Skipped for a drop on its own slot, which would otherwise be emptied. The old slot is
        // cleared before the new one adopts the stack.
        if (_parentDropSlotUI && _parentDropSlotUI != chestSlot) _parentDropSlotUI->ClearSlot();
        _parentDropSlotUI = chestSlot;
        chestSlot->Adopt(this, ItemAmount);
        ReturnToSlot();
        return;
    }
    // Whatever slot is not a chest slot counts as the inventory side; no slot at all just sends
    // the icon back.
    if (slot && MoveToInventory()) {
        if (_parentDropSlotUI) _parentDropSlotUI->ClearSlot();
        gameObject()->SetActive(false);
        Engine::Destroy(gameObject());
        return;
    }
    ReturnToSlot();
}

// True only when the whole stack went over. If 6 of 10 fit, the remaining 4 are written to the
// chest entry and the label, and false makes SetSlot return the icon.
bool ChestDragItemUI::MoveToInventory() {
    Core::Players::IDudePlayer* player = _parentDropSlotUI ? _parentDropSlotUI->Player() : nullptr;
    if (MoveStackToInventory(ItemAmount, player) <= 0) return false;
    if (ItemAmount.IsEmpty()) return true;
    if (_parentDropSlotUI && _parentDropSlotUI->Entry()) *_parentDropSlotUI->Entry() = ItemAmount;
    ShowStack();
    return false;
}

void ChestDragItemUI::ReturnToSlot() {
    if (!_parentDropSlotUI) return;
    // Reparenting without keeping the world pose carries over the local values from the drag,
    // hence the resets that follow.
    transform().SetParent(&_parentDropSlotUI->transform(), false);
    transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* rect = Engine::RectTransform::Of(gameObject())) rect->SetAnchoredPosition({0.0f, 0.0f});
    transform().SetLocalPosition(_initialPosition);
}

bool ChestDragItemUI::TryGetItemInfo(Core::Common::DragItemInfoModel& info) {
    if (ItemAmount.IsEmpty()) return false;
    info = {ItemAmount.Item->Id, DudeInventory::ItemIcon(ItemAmount.Item), ItemAmount.Quantity};
    return true;
}

void ChestDragItemUI::RemoveFromInventory() {
    gameObject()->SetActive(false);
    Engine::Destroy(gameObject());
}

void ChestDragItemUI::SetInfoIconsState(bool isVisible, const Core::Common::DragItemStatusData*) {
    if (_moveIconImage) _moveIconImage->gameObject()->SetActive(isVisible);
}

void ChestDragItemUI::OnBeginDrag(Engine::PointerEventData& e) {
    // Without a slot _dragging stays false, so the later drag and end calls do nothing.
    if (!_parentDropSlotUI) return;
    _dragging = true;
    // Lets the pointer reach the slot beneath the icon; OnEndDrag turns it back on.
    if (_dragImage) _dragImage->SetRaycastTarget(false);
    Engine::Canvas* canvas = nullptr;
    if (auto* hub = GameHub::One()) canvas = hub->ScreenEffect().DragCanvas();
    if (!canvas) canvas = Engine::RectTransform::Of(gameObject())->canvas()->rootCanvas();
    transform().SetParent(&canvas->transform(), false);
    // Last sibling, so it draws over the others: the icon is already counted, and 5 children give
    // index 4.
    transform().SetSiblingIndex(static_cast<int>(canvas->transform().children().size()) - 1);
    Engine::TweenManager::Kill(&transform());
    transform().SetLocalScale(_initialScale);
    SetInfoIconsState(true, nullptr);
    OnDrag(e);
}

void ChestDragItemUI::OnDrag(Engine::PointerEventData& e) {
    if (!_dragging) return;
    transform().SetPosition({e.position.x, e.position.y, 0.0f});
}

void ChestDragItemUI::OnEndDrag(Engine::PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    SetInfoIconsState(false, nullptr);
    if (_dragImage) _dragImage->SetRaycastTarget(true);
    ReturnToSlot();
}

}  // namespace Tolvarin::Game::UI
