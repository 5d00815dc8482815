/*
 * Turns clicks, selection and drops on one slot into inventory events and moves. The slot stores
 * no stack: Item() looks it up by Index in the display's inventory on each call. Most requests
 * only go out through Raise, while Drop and Move act first and announce the result afterwards.
 * Moves take two steps joined by the static markers in InventoryDisplay, which drags share.
 * DrawIcon works the other way, telling subscribers what the slot now holds.
 */
#include "Modules/Inventory/UI/InventorySlot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/Inventory/CvnInventoryEvent.h"
#include "Modules/Inventory/Inventory.h"
#include "Modules/Inventory/UI/InventoryDisplay.h"
#include "Scripts/Core/Items/InventoryItemSetupData.h"
#include "Scripts/Core/Items/ItemData.h"

namespace Corvane::Stockroom {

namespace {
const InventoryItemSetupData* SetupOf(const InventoryItem& item) { return item.Data ? item.Data->Setup : nullptr; }
}  // namespace

void InventorySlot::Awake() {
    Button::Awake();
    TargetImage = GetComponent<Engine::Image>();
    TargetCanvasGroup = GetComponent<Engine::CanvasGroup>();
    TargetRectTransform = GetComponent<Engine::RectTransform>();
}

void InventorySlot::Start() {
    _click = onClick.Subscribe([this] { SlotClicked(); });
}

// Returns a copy, and an empty item when there is no display, no inventory or no such place: with
// 20 places, index 20 gives an empty one. Callers can therefore test IsEmpty alone.
InventoryItem InventorySlot::Item() const {
    Inventory* inventory = ParentInventoryDisplay ? ParentInventoryDisplay->TargetInventory() : nullptr;
    if (!inventory || Index < 0 || Index >= static_cast<int>(inventory->Content.size())) return {};
    return inventory->Content[static_cast<std::size_t>(Index)];
}

// The event takes a mutable slot pointer, hence the cast in a const method. A slot without a
// display raises nothing.
void InventorySlot::Raise(CvnInventoryEventType type, const InventoryItem& item) const {
    if (!ParentInventoryDisplay) return;
    CvnInventoryEvent::Trigger(type, const_cast<InventorySlot*>(this), ParentInventoryDisplay->TargetInventoryType, item, 0,
                               Index, ParentInventoryDisplay->PlayerID);
}

void InventorySlot::SelectSlot() { Raise(CvnInventoryEventType::Select, Item()); }

void InventorySlot::OnSelect(Engine::BaseEventData& e) {
    Button::OnSelect(e);
    SelectSlot();
}

void InventorySlot::SlotClicked() {
    if (!ParentInventoryDisplay) return;
    // In equip selection one click raises EquipRequest first and Click after it.
    if (ParentInventoryDisplay->InEquipSelection) Raise(CvnInventoryEventType::EquipRequest, Item());
    Raise(CvnInventoryEventType::Click, Item());
    // A click starts a click-move on a filled slot and ends it on the next one; the
    // source clicked again gives the move up.
    if (InventoryDisplay::CurrentlyBeingMovedFromInventoryDisplay == ParentInventoryDisplay &&
        InventoryDisplay::CurrentlyBeingMovedItemIndex == Index) {
        InventoryDisplay::ClearMoveMarkers();
        return;
    }
    Move();
}

void InventorySlot::Use() {
    if (SlotEnabled) Raise(CvnInventoryEventType::UseRequest, Item());
}

void InventorySlot::Drop() {
    if (!SlotEnabled) return;
    // Copied before the drop, so that the event below can still name the stack after it has left
    // the inventory.
    const InventoryItem item = Item();
    if (item.IsEmpty()) {
        Raise(CvnInventoryEventType::Error, item);
        return;
    }
    // An undroppable item or a failed drop ends quietly, without an event; only an empty slot
    // raises Error.
    if (!Droppable()) return;
    if (!item.Drop(ParentInventoryDisplay ? ParentInventoryDisplay->PlayerID : std::string())) return;
    // The dropped stack may have been the source of a pending move.
    InventoryDisplay::ClearMoveMarkers();
    Raise(CvnInventoryEventType::Drop, item);
}

void InventorySlot::Remove() { Raise(CvnInventoryEventType::Destroy, Item()); }

// The first call marks this slot as the source, the second carries out the move: a click on slot 2
// and then on slot 5 ends in MoveItem(2, 5). A drag has set the markers already, so its drop goes
// straight to the second step.
void InventorySlot::Move() {
    if (!SlotEnabled || !ParentInventoryDisplay) return;
    InventoryDisplay* source = InventoryDisplay::CurrentlyBeingMovedFromInventoryDisplay;
    const int sourceIndex = InventoryDisplay::CurrentlyBeingMovedItemIndex;
    if (!source || sourceIndex < 0) {
        // An empty slot is not movable, so it cannot start a move.
        if (!Movable()) return;
        _moved = true;
        InventoryDisplay::CurrentlyBeingMovedFromInventoryDisplay = ParentInventoryDisplay;
        InventoryDisplay::CurrentlyBeingMovedItemIndex = Index;
        return;
    }
    Inventory* from = source->TargetInventory();
    Inventory* to = ParentInventoryDisplay->TargetInventory();
    bool moved = false;
    if (from && to) {
        // Inside one display the inventory rearranges itself; between displays the receiving one
        // must allow it.
        if (source == ParentInventoryDisplay) moved = from->MoveItem(sourceIndex, Index);
        else if (ParentInventoryDisplay->AllowMovingObjectsToThisInventory) moved = from->MoveItemToInventory(sourceIndex, *to, Index);
    }
    // The markers stay set after a refusal, so a click-move is still pending and the next click
    // tries another target. For a drag, OnEndDrag clears them.
    if (!moved) {
        Raise(CvnInventoryEventType::Error, Item());
        return;
    }
    InventoryDisplay::ClearMoveMarkers();
    // Item() is read again after the move, so the event carries what this slot holds now.
    Raise(CvnInventoryEventType::Move, Item());
}

void InventorySlot::Equip() {
    if (SlotEnabled) Raise(CvnInventoryEventType::EquipRequest, Item());
}

void InventorySlot::UnEquip() {
    if (SlotEnabled) Raise(CvnInventoryEventType::UnEquipRequest, Item());
}

void InventorySlot::DisableSlot() {
    SetInteractable(false);
    if (TargetCanvasGroup) TargetCanvasGroup->SetAlpha(DisabledAlpha);
}

void InventorySlot::EnableSlot() {
    SetInteractable(true);
    if (TargetCanvasGroup) TargetCanvasGroup->SetAlpha(EnabledAlpha);
}

// Decided by the kind of the whole display, not by the item.
bool InventorySlot::IsEquipped() const {
    return ParentInventoryDisplay && ParentInventoryDisplay->TargetInventoryType == GameInventoryType::Equipment;
}

bool InventorySlot::Equippable() const {
    const InventoryItem item = Item();
    return !item.IsEmpty() && SetupOf(item) && SetupOf(item)->IsEquippable();
}

bool InventorySlot::Usable() const {
    const InventoryItem item = Item();
    return !item.IsEmpty() && SetupOf(item) && SetupOf(item)->IsUsable();
}

bool InventorySlot::Movable() const {
    const InventoryItem item = Item();
    // An item without a setup moves as the setup's defaults say.
    return !item.IsEmpty() && (!SetupOf(item) || SetupOf(item)->CanMoveObject);
}

bool InventorySlot::Droppable() const {
    const InventoryItem item = Item();
    return !item.IsEmpty() && (!SetupOf(item) || SetupOf(item)->Droppable);
}

bool InventorySlot::Unequippable() const { return !Item().IsEmpty() && IsEquipped(); }

void InventorySlot::DrawIcon(const InventoryItem& item, int index) {
    // Set before the events, so that a handler calling Item() reads the right place.
    Index = index;
    if (item.IsEmpty()) OnItemClearEvent.Invoke();
    else OnItemSetEvent.Invoke(item);
}

void InventorySlot::LateUpdate() {
    Button::LateUpdate();
    if (!TargetImage) return;
    // Still the move's source? The markers are shared by every display.
    if (_moved && !(InventoryDisplay::CurrentlyBeingMovedFromInventoryDisplay == ParentInventoryDisplay &&
                    InventoryDisplay::CurrentlyBeingMovedItemIndex == Index))
        _moved = false;
    const Engine::SelectionState state = currentState();
    // The first state that has a sprite wins: moved, then pressed, then hovered or selected, then
    // normal. A source slot without MovedSprite shows PressedSprite while it is held down.
    const Engine::SpritePtr& wanted = _moved && MovedSprite ? MovedSprite
                                      : state == Engine::SelectionState::Pressed && PressedSprite ? PressedSprite
                                      : (state == Engine::SelectionState::Highlighted || state == Engine::SelectionState::Selected) &&
                                                HoverSprite
                                          ? HoverSprite
                                          : NormalSprite;
    // Assigned only on a real change, as this runs every frame; with no sprite to show, the image
    // keeps its present one.
    if (wanted && TargetImage->sprite() != wanted) TargetImage->SetSprite(wanted);
}

}  // namespace Corvane::Stockroom
