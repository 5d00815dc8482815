/*
 * Shows the drop zones during a drag and turns a drop on one of them into a call on the dragged
 * icon, which passes it to its slot. The panel switches input at once and fades only its look,
 * while each zone reacts to icons that are really being dragged and scales itself as feedback.
 */
#include "Modules/Inventory/UI/InventoryDropZones.h"

#include "Engine/Core/Transform.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/Inventory/UI/InventoryDragItemUI.h"
#include "Scripts/Core/Common/DragItem.h"
#include "Scripts/Core/Items/DudeItemType.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Tolvarin::DudeInventory {

using Core::Common::DragItemStatus;

void InventoryDropZones::View(const Core::Items::ItemData* item) {
    // With no item the use zone is hidden as well.
    if (_useZone) _useZone->SetActive(item && item->ItemType() == Core::DudeItemType::Food);
    if (!_canvasGroup) return;
    _canvasGroup->SetInteractable(true);
    _canvasGroup->SetBlocksRaycasts(true);
    // A fade still running from Hide would pull the alpha the other way, so it is stopped first.
    Engine::Tweens::Kill(_canvasGroup);
    _fadeSettings.ApplyTo(*Engine::Tweens::Fade(_canvasGroup, 1.0f, _fadeSettings.duration));
}

void InventoryDropZones::Hide() {
    // Back in place while hidden; the next drag decides again whether it shows.
    if (_useZone) _useZone->SetActive(true);
    if (!_canvasGroup) return;
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
    Engine::Tweens::Kill(_canvasGroup);
    _fadeSettings.ApplyTo(*Engine::Tweens::Fade(_canvasGroup, 0.0f, _fadeSettings.duration));
}

// Goes by the raycast flag and not the alpha, so it turns false as soon as Hide is called, while
// the fade is still running.
bool InventoryDropZones::IsShown() const { return _canvasGroup && _canvasGroup->blocksRaycasts(); }

namespace {
// Null when nothing is dragged, when the object is no inventory icon, or when its slot refused the
// drag.
InventoryDragItemUI* DraggedIcon(const Engine::PointerEventData& e) {
    Engine::GameObject* dragged = e.pointerDrag.Get();
    auto* icon = dragged ? dragged->GetComponent<InventoryDragItemUI>() : nullptr;
    return icon && icon->IsDragged() ? icon : nullptr;
}
}  // namespace

// A zone switched off while swollen would otherwise come back at that size.
void InventoryDropZone::OnEnable() { transform().SetLocalScale(glm::vec3(1.0f)); }

void InventoryDropZone::ScaleTo(float scale) {
    Engine::TweenManager::Kill(&transform());
    _tweenSettings.ApplyTo(*Engine::Tweens::Scale(transform(), scale, _tweenSettings.duration));
}

void InventoryDropZone::OnDrop(Engine::PointerEventData& e) {
    InventoryDragItemUI* icon = DraggedIcon(e);
    if (!icon || !_dropZoneType) return;
    if (_zones) _zones->Hide();
    ScaleTo(_popOutScale);
    // NOTE: the icon is not destroyed here: the slot's redraw clears it when the stack
    // went, and keeps it (with its new count) when some or all of it stayed.
    switch (_dropZoneType->Status) {
        // Any of these calls may empty the stack and so destroy the icon, which is why nothing
        // touches it after the switch.
        case DragItemStatus::Use: icon->UseInventoryItem(); break;
        case DragItemStatus::Remove: icon->RemoveFromInventory(); break;
        case DragItemStatus::Move:
        case DragItemStatus::Drop: icon->DropFromInventory(); break;
    }
}

void InventoryDropZone::OnPointerEnter(Engine::PointerEventData& e) {
    InventoryDragItemUI* icon = DraggedIcon(e);
    if (!icon) return;
    icon->SetInfoIconsState(true, _dropZoneType);
    ScaleTo(_popInScale);
}

// Without a dragged icon the zone snaps to normal size. With one, the null status brings back the
// icon's own move status in place of this zone's.
void InventoryDropZone::OnPointerExit(Engine::PointerEventData& e) {
    InventoryDragItemUI* icon = DraggedIcon(e);
    if (!icon) {
        Engine::TweenManager::Kill(&transform());
        transform().SetLocalScale(glm::vec3(1.0f));
        return;
    }
    icon->SetInfoIconsState(true, nullptr);
    ScaleTo(_popOutScale);
}

}  // namespace Tolvarin::DudeInventory
