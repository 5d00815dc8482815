/*
 * Shows a slot's stack as an icon and carries it through a drag. OnBeginDrag checks the slot,
 * lifts the icon onto a canvas and writes the two static move markers of InventoryDisplay; OnDrag
 * follows the pointer; OnEndDrag puts the icon back under its slot and clears the markers. The
 * icon changes no inventory itself: use, drop and remove are handed to the slot it belongs to, and
 * a slot it lands on reads the markers to learn the source.
 */
#include "Modules/Inventory/UI/InventoryDragItemUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Modules/Inventory/InventoryItem.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"
#include "Modules/Inventory/UI/InventoryDropSlotUI.h"
#include "Modules/Inventory/UI/InventorySlot.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/Hub/IScreenEffectSystem.h"

namespace Tolvarin::DudeInventory {

using Corvane::Stockroom::InventoryDisplay;

// The rest pose: ReturnToSlot restores the position, and each punch or drag starts from the scale.
void InventoryDragItemUI::Awake() {
    _initialPosition = transform().localPosition();
    _initialScale = transform().localScale();
    if (_statusIconImage) _statusIconImage->gameObject()->SetActive(false);
}

// The icon can be destroyed in the middle of a drag, as ClearSlot does when the stack goes. The
// zones and the shared markers outlive it, so they are released here; a stale marker would make
// the next slot click count as the end of a move.
void InventoryDragItemUI::OnDestroy() {
    Engine::TweenManager::Kill(&transform());
    if (_dragging) {
        if (InventoryDisplay* display = _parentDropSlotUI && _parentDropSlotUI->InventorySlot
                                            ? _parentDropSlotUI->InventorySlot->ParentInventoryDisplay
                                            : nullptr)
            display->HideDropZones();
        InventoryDisplay::ClearMoveMarkers();
    }
}

void InventoryDragItemUI::Init(InventoryDropSlotUI* dropSlot, Engine::SpritePtr icon, int quantity) {
    _parentDropSlotUI = dropSlot;
    // Both flags compare with the previous drawing, so they must be taken before _icon and
    // _quantity are overwritten. _quantity starts at -1: a first Init with 5 gives no punch, a
    // later one with 4 does.
    const bool changed = quantity != _quantity || icon != _icon;
    const bool first = _quantity < 0;
    _icon = icon;
    if (_iconImage) _iconImage->SetSprite(icon);
    // A single item shows no number: 3 reads "3", 1 leaves the label blank.
    if (_quantityLabel) _quantityLabel->SetText(quantity > 1 ? std::to_string(quantity) : std::string());
    _quantity = quantity;
    // A slot drawn for the first time is not a change the player made.
    if (changed && !first) PlayItemChangedEffect();
}

void InventoryDragItemUI::PlayItemChangedEffect() {
    if (_dragging) return;
    // A punch cut off halfway leaves the scale somewhere in between, so it is reset before the
    // next one starts; otherwise quick changes would add up.
    Engine::TweenManager::Kill(&transform());
    transform().SetLocalScale(_initialScale);
    Engine::Tweens::PunchScale(transform(), _itemPunchStrength, _punchDuration, _itemPunchFreq);
}

Core::Common::IDropSlotUI* InventoryDragItemUI::GetSlot() { return _parentDropSlotUI; }

// A slot of another kind fails the cast, and the icon then simply goes back to the slot it already
// had. The new parent has to be stored before ReturnToSlot, which reads it.
void InventoryDragItemUI::SetSlot(Core::Common::IDropSlotUI* slot) {
    if (auto* drop = dynamic_cast<InventoryDropSlotUI*>(slot)) {
        if (InventoryDisplay* display = drop->InventorySlot ? drop->InventorySlot->ParentInventoryDisplay : nullptr)
            display->HideDropZones();
        _parentDropSlotUI = drop;
        drop->AdoptIcon(this);
    }
    ReturnToSlot();
}

void InventoryDragItemUI::ReturnToSlot() {
    if (!_parentDropSlotUI) return;
    transform().SetParent(&_parentDropSlotUI->transform(), false);
    transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* rect = Engine::RectTransform::Of(gameObject())) rect->SetAnchoredPosition({0.0f, 0.0f});
    transform().SetLocalPosition(_initialPosition);
}

// On false, info is left untouched. The stack is read from the inventory at the time of the call,
// while the sprite is the one last drawn.
bool InventoryDragItemUI::TryGetItemInfo(Core::Common::DragItemInfoModel& info) {
    if (!_parentDropSlotUI || !_parentDropSlotUI->InventorySlot) return false;
    const Corvane::Stockroom::InventoryItem item = _parentDropSlotUI->InventorySlot->Item();
    if (item.IsEmpty()) return false;
    info = {item.Data->Id, _icon, item.Quantity};
    return true;
}

void InventoryDragItemUI::UseInventoryItem() {
    if (_parentDropSlotUI && _parentDropSlotUI->InventorySlot) _parentDropSlotUI->InventorySlot->Use();
}

void InventoryDragItemUI::DropFromInventory() {
    if (_parentDropSlotUI && _parentDropSlotUI->InventorySlot) _parentDropSlotUI->InventorySlot->Drop();
}

void InventoryDragItemUI::RemoveFromInventory() {
    if (_parentDropSlotUI && _parentDropSlotUI->InventorySlot) _parentDropSlotUI->InventorySlot->Remove();
}

void InventoryDragItemUI::SetInfoIconsState(bool isVisible, const Core::Common::DragItemStatusData* status) {
    if (!_statusIconImage) return;
    // Null means the icon's own move status. If that is null too, the sprite and colour stay as
    // they are and only the visibility changes.
    if (!status) status = _moveStatus;
    if (status) {
        _statusIconImage->SetSprite(status->IconSprite());
        _statusIconImage->SetColor(status->Color);
    }
    _statusIconImage->gameObject()->SetActive(isVisible);
}

void InventoryDragItemUI::OnBeginDrag(Engine::PointerEventData& e) {
    Corvane::Stockroom::InventorySlot* slot = _parentDropSlotUI ? _parentDropSlotUI->InventorySlot : nullptr;
    // A refused drag leaves _dragging false, which turns the OnDrag and OnEndDrag that follow into
    // no-ops.
    if (!slot || !slot->SlotEnabled || !slot->Movable()) return;
    _dragging = true;
    // The image under the pointer would otherwise catch the raycast itself and hide the slot or
    // zone beneath it. OnEndDrag turns it back on.
    if (_dragImage) _dragImage->SetRaycastTarget(false);
    // Above every screen while dragged: the screen effects' canvas, else this icon's own root.
    Engine::Canvas* canvas = nullptr;
    if (auto* hub = Game::GameHub::One()) canvas = hub->ScreenEffect().DragCanvas();
    if (!canvas) canvas = Engine::RectTransform::Of(gameObject())->canvas()->rootCanvas();
    transform().SetParent(&canvas->transform(), false);
    // Last among the siblings, so it is drawn over them: with four children, the icon included,
    // the index is 3.
    transform().SetSiblingIndex(static_cast<int>(canvas->transform().children().size()) - 1);
    Engine::TweenManager::Kill(&transform());
    transform().SetLocalScale(_initialScale);
    SetInfoIconsState(true, _moveStatus);
    // These are the markers a click-move uses too, so InventorySlot::Move on the target slot finds
    // a source already set and completes the move.
    InventoryDisplay::CurrentlyBeingMovedFromInventoryDisplay = slot->ParentInventoryDisplay;
    InventoryDisplay::CurrentlyBeingMovedItemIndex = slot->Index;
    const Corvane::Stockroom::InventoryItem item = slot->Item();
    if (slot->ParentInventoryDisplay) slot->ParentInventoryDisplay->ViewDropZones(item.Data);
    // Puts the icon under the pointer at once instead of waiting for the first movement.
    OnDrag(e);
}

void InventoryDragItemUI::OnDrag(Engine::PointerEventData& e) {
    if (!_dragging) return;
    transform().SetPosition({e.position.x, e.position.y, 0.0f});
}

// Drop targets must have run before this: they need IsDragged and the markers, and both are reset
// here. The icon goes home whatever the drop did, since a changed stack is shown by the slot's
// redraw.
void InventoryDragItemUI::OnEndDrag(Engine::PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    SetInfoIconsState(false, nullptr);
    if (_dragImage) _dragImage->SetRaycastTarget(true);
    ReturnToSlot();
    if (_parentDropSlotUI && _parentDropSlotUI->InventorySlot && _parentDropSlotUI->InventorySlot->ParentInventoryDisplay)
        _parentDropSlotUI->InventorySlot->ParentInventoryDisplay->HideDropZones();
    InventoryDisplay::ClearMoveMarkers();
}

}  // namespace Tolvarin::DudeInventory
