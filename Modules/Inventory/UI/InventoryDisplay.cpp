/*
 * Draws one inventory as a row of slot objects and keeps them in step with its contents.
 * TargetInventory finds the inventory by type and player and triggers the first draw; later events
 * lead either to a full redraw or, by comparison with the _drawn snapshot, to a redraw of the
 * changed slots alone. The display also passes focus to a second display while an equip slot is
 * chosen, and takes it back afterwards. The markers of an item being moved are shared between
 * displays.
 */
#include "Modules/Inventory/UI/InventoryDisplay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/Inventory/Inventory.h"
#include "Modules/Inventory/UI/InventoryDropZones.h"
#include "Modules/Inventory/UI/InventorySlot.h"

namespace Corvane::Stockroom {

void InventoryDisplay::ClearMoveMarkers() {
    CurrentlyBeingMovedFromInventoryDisplay = nullptr;
    CurrentlyBeingMovedItemIndex = -1;
}

InventoryDisplay::~InventoryDisplay() {
    // Only the display named in the marker clears it: a pointer to a destroyed display must not
    // remain, but a move begun in another display must go on.
    if (CurrentlyBeingMovedFromInventoryDisplay == this) ClearMoveMarkers();
}

Inventory* InventoryDisplay::TargetInventory() {
    // The cached pointer counts only while _targetLife says the inventory still exists; otherwise
    // the search starts again.
    if (_targetInventory && _targetLife) return _targetInventory;
    _targetInventory = nullptr;
    for (Inventory* inventory : Inventory::RegisteredInventories()) {
        if (inventory->InventoryType != TargetInventoryType || inventory->PlayerId() != PlayerID) continue;
        // Must be set before OnInventoryLoaded, because RedrawInventoryDisplay calls
        // TargetInventory again when the pointer is null, and that would recurse.
        _targetInventory = inventory;
        _targetLife = Engine::Ref<Engine::Component>(inventory);
        if (!inventory->IsLoaded) inventory->LoadSavedInventory();
        OnInventoryLoaded();
        break;
    }
    return _targetInventory;
}

InventorySlot* InventoryDisplay::SlotAt(int index) const {
    return index >= 0 && index < static_cast<int>(SlotContainer.size()) ? SlotContainer[static_cast<std::size_t>(index)] : nullptr;
}

void InventoryDisplay::Start() {
    Inventory* inventory = TargetInventory();
    if (inventory && !inventory->Persistent) RedrawInventoryDisplay();
}

void InventoryDisplay::OnEnable() {
    Tools::CvnEventManager::AddListener<CvnInventoryEvent>(this);
    // No events arrive while disabled, so changes made meanwhile are found by comparing with the
    // snapshot.
    if (_drawnOnce) UpdateChangedSlots();
}

void InventoryDisplay::OnDisable() { Tools::CvnEventManager::RemoveListener<CvnInventoryEvent>(this); }

void InventoryDisplay::OnInventoryLoaded() {
    RedrawInventoryDisplay();
    if (GetFocusOnStart) Focus();
}

void InventoryDisplay::RedrawInventoryDisplay() {
    Inventory* inventory = _targetInventory ? _targetInventory : TargetInventory();
    if (!inventory || !InventoryGrid) return;
    for (InventorySlot* slot : SlotContainer) Engine::Destroy(slot->gameObject());
    SlotContainer.clear();
    // The selection may refer to one of the slots just destroyed.
    _selected = {};
    const int count = static_cast<int>(inventory->Content.size());
    for (int i = 0; i < count; ++i) {
        const InventoryItem& item = inventory->Content[static_cast<std::size_t>(i)];
        if (!DrawEmptySlots && item.IsEmpty()) continue;
        InventorySlot* slot = SlotTemplate ? SlotTemplate(InventoryGrid) : nullptr;
        if (!slot) {
            Engine::Log::Warning("Stockroom : " + gameObject()->name() + " has no slot template to draw with.");
            break;
        }
        slot->gameObject()->SetName("Slot " + std::to_string(i));
        slot->ParentInventoryDisplay = this;
        // The index into Content, not the position in SlotContainer. If empty slots are skipped
        // and only Content[1] is filled, the sole slot sits at position 0 with Index 1.
        slot->Index = i;
        slot->DrawIcon(item, i);
        SlotContainer.push_back(slot);
    }
    // A copy, not a reference: UpdateChangedSlots can find differences only against the contents
    // as they were when drawn.
    _drawn = inventory->Content;
    _drawnOnce = true;
}

void InventoryDisplay::RedrawSlot(int index) {
    InventorySlot* slot = SlotAt(index);
    if (!slot || !_targetInventory) {
        Engine::Log::Warning(
            "It looks like your inventory display wasn't properly initialized. Slot " + std::to_string(index) + " of " +
            gameObject()->name() + " cannot be redrawn.");
        return;
    }
    // Copied by value, since the snapshot entry is overwritten before OnSlotRedrawn receives the
    // old item.
    const InventoryItem before = index < static_cast<int>(_drawn.size()) ? _drawn[static_cast<std::size_t>(index)] : InventoryItem{};
    const InventoryItem now = _targetInventory->Content[static_cast<std::size_t>(index)];
    if (index < static_cast<int>(_drawn.size())) _drawn[static_cast<std::size_t>(index)] = now;
    slot->DrawIcon(now, index);
    OnSlotRedrawn(index, before, now);
}

void InventoryDisplay::UpdateChangedSlots() {
    Inventory* inventory = TargetInventory();
    if (!inventory) return;
    // Slot by slot updating works only if position and content index agree. A changed size breaks
    // that, and so does leaving out empty slots, so both lead to a full redraw.
    if (!_drawnOnce || _drawn.size() != inventory->Content.size() || (!DrawEmptySlots)) {
        RedrawInventoryDisplay();
        return;
    }
    for (int i = 0; i < static_cast<int>(_drawn.size()); ++i) {
        const InventoryItem& a = _drawn[static_cast<std::size_t>(i)];
        const InventoryItem& b = inventory->Content[static_cast<std::size_t>(i)];
        // A stack going from 5 to 4 redraws just its own slot; equal definition and quantity leave
        // the slot alone.
        if (a.Data != b.Data || a.Quantity != b.Quantity) RedrawSlot(i);
    }
}

void InventoryDisplay::SetCurrentlySelectedSlot(InventorySlot* slot) { _selected = Engine::Ref<InventorySlot>(slot); }

void InventoryDisplay::Focus() {
    if (!EnableNavigation || SlotContainer.empty()) return;
    InventorySlot* first = SlotContainer.front();
    if (Engine::EventSystem* es = Engine::EventSystem::current()) es->SetSelectedGameObject(first->gameObject());
    SetCurrentlySelectedSlot(first);
}

void InventoryDisplay::GoToInventory(bool next) {
    if (InventoryDisplay* target = next ? NextInventory : PreviousInventory) target->Focus();
}

void InventoryDisplay::OnItemEquipRequest(InventorySlot* /*slot*/) {
    if (!TargetChoiceInventory) {
        Engine::Log::Warning("Stockroom Warning : " + gameObject()->name() + " has no choice inventory associated to it.");
        return;
    }
    // Hands focus to the choice display and leaves it a way back; its ReturnInventoryFocus undoes
    // these three steps.
    TargetChoiceInventory->Focus();
    TargetChoiceInventory->InEquipSelection = true;
    TargetChoiceInventory->ReturnInventory = this;
}

void InventoryDisplay::ReturnInventoryFocus() {
    // Runs on every click, move, use, drop and equip event for this display, and does nothing
    // unless an equip choice is pending.
    if (!ReturnInventory) return;
    InEquipSelection = false;
    for (InventorySlot* slot : SlotContainer) slot->EnableSlot();
    ReturnInventory->Focus();
    // Cleared so that the next click does not send focus away again.
    ReturnInventory = nullptr;
}

void InventoryDisplay::ViewDropZones(const Tolvarin::Core::Items::ItemData* item) {
    if (DropZones) DropZones->View(item);
}

void InventoryDisplay::HideDropZones() {
    if (DropZones) DropZones->Hide();
}

void InventoryDisplay::OnCvnEvent(CvnInventoryEvent e) {
    if (e.TargetInventoryType != TargetInventoryType || e.PlayerID != PlayerID) return;
    switch (e.InventoryEventType) {
        case CvnInventoryEventType::Select: SetCurrentlySelectedSlot(e.Slot); break;
        case CvnInventoryEventType::Click:
            ReturnInventoryFocus();
            SetCurrentlySelectedSlot(e.Slot);
            break;
        case CvnInventoryEventType::Move:
        case CvnInventoryEventType::ItemUsed:
        case CvnInventoryEventType::ItemUnEquipped:
        case CvnInventoryEventType::Drop: ReturnInventoryFocus(); break;
        case CvnInventoryEventType::EquipRequest: OnItemEquipRequest(e.Slot); break;
        case CvnInventoryEventType::ItemEquipped: ReturnInventoryFocus(); break;
        case CvnInventoryEventType::Redraw: RedrawInventoryDisplay(); break;
        case CvnInventoryEventType::ContentChanged: UpdateChangedSlots(); break;
        case CvnInventoryEventType::InventoryOpens:
            Focus();
            ClearMoveMarkers();
            IsOpen = true;
            break;
        case CvnInventoryEventType::InventoryCloses:
            // Drops any move still under way, so that it is not resumed at the next opening.
            ClearMoveMarkers();
            IsOpen = false;
            SetCurrentlySelectedSlot(e.Slot);
            break;
        default: break;
    }
}

}  // namespace Corvane::Stockroom
