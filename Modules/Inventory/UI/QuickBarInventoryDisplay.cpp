#include "Modules/Inventory/UI/QuickBarInventoryDisplay.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/RawInput.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/Inventory/QuickBarInventory.h"
#include "Modules/Inventory/UI/InventorySlot.h"
#include "Scripts/Core/GameEvents/GameEvents.h"

namespace Tolvarin::DudeInventory {

using Corvane::Stockroom::InventoryItem;
using Corvane::Stockroom::InventorySlot;

QuickBarInventory* QuickBarInventoryDisplay::QuickBar() { return dynamic_cast<QuickBarInventory*>(TargetInventory()); }

void QuickBarInventoryDisplay::OnEnable() {
    InventoryDisplay::OnEnable();
    if (_quickSlotSelectEvent) _quickSlot = _quickSlotSelectEvent->Subscribe(this, [this](const int& index) { SelectIndex(index); });
}

void QuickBarInventoryDisplay::OnDisable() {
    _quickSlot.Reset();
    InventoryDisplay::OnDisable();
}

bool QuickBarInventoryDisplay::SelectIndex(int index) {
    InventorySlot* slot = SlotAt(index);
    if (index < 0 || !slot) return false;
    _selectedIndex = index;
    slot->SelectSlot();
    MarkSelectedSlot(slot);
    return true;
}

void QuickBarInventoryDisplay::OnInventoryLoaded() {
    RedrawInventoryDisplay();
    if (GetFocusOnStart) Focus();
    QuickBarInventory* bar = QuickBar();
    const int current = bar ? bar->SelectedItemIndex() : 0;
    SetCurrentlySelectedSlot(SlotAt(current) ? SlotAt(current) : SlotAt(0));
}

void QuickBarInventoryDisplay::SetCurrentlySelectedSlot(InventorySlot* slot) {
    InventoryDisplay::SetCurrentlySelectedSlot(slot);
    if (slot) _selectedIndex = slot->Index;
    MarkSelectedSlot(slot);
}

void QuickBarInventoryDisplay::MarkSelectedSlot(InventorySlot* slot) {
    if (!_selectionMarker) return;
    _selectionMarker->gameObject()->SetActive(slot != nullptr);
}

void QuickBarInventoryDisplay::LateUpdate() {
    // The grid lays its slots out each frame, so the marker follows the slot's place.
    InventorySlot* slot = SlotAt(_selectedIndex);
    if (!_selectionMarker || !slot) return;
    _selectionMarker->transform().SetPosition(slot->transform().position());
}

void QuickBarInventoryDisplay::Update() {
    // The wheel picks slots only in play (the mouse is captured then), not over screens.
    if (IsOpen || !Engine::Screen::mouseCaptured()) return;
    const float wheel = Engine::RawInput::Get().wheel().y;
    const int count = static_cast<int>(SlotContainer.size());
    if (wheel == 0.0f || count == 0) return;
    const int step = wheel > 0.0f ? -1 : 1;
    SelectIndex(((_selectedIndex + step) % count + count) % count);
}

void QuickBarInventoryDisplay::OnSlotRedrawn(int index, const InventoryItem& before, const InventoryItem& now) {
    // The first stack to land in the selected empty slot is now in hand: say so, or the
    // hand stays empty until the player picks the slot again.
    if (index == _selectedIndex && before.IsEmpty() && !now.IsEmpty()) {
        if (InventorySlot* slot = SlotAt(index)) slot->SelectSlot();
    }
}

}  // namespace Tolvarin::DudeInventory
