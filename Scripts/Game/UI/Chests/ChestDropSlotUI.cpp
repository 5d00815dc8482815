/*
 * Binds one stack entry of the chest model to a draggable icon. Init shows what the entry holds,
 * and OnDrop fills an empty entry from another chest slot or from the inventory. The entry is the
 * model's own data, edited through a pointer, so a drop changes the chest at once.
 */
#include "Scripts/Game/UI/Chests/ChestDropSlotUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Modules/Inventory/UI/InventoryDragItemUI.h"
#include "Scripts/Game/Hub/GameHub.h"
#include "Scripts/Game/UI/Chests/ChestDragItemUI.h"

namespace Tolvarin::Game::UI {

void ChestDropSlotUI::Start() {
    if (_iconImage) _iconImage->gameObject()->SetActive(false);
}

void ChestDropSlotUI::Init(Core::ItemAmount* itemAmount, Core::Players::IDudePlayer* player) {
    _itemAmount = itemAmount;
    _player = player;
    if (_itemAmount && !_itemAmount->IsEmpty()) {
        if (ChestDragItemUI* icon = CreateIcon()) icon->Init(*_itemAmount, this);
    }
}

ChestDragItemUI* ChestDropSlotUI::CreateIcon() {
    if (!_dragItemTemplate) return nullptr;
    ChestDragItemUI* icon = _dragItemTemplate(Engine::RectTransform::Of(gameObject()));
    _icon = Engine::Ref<ChestDragItemUI>(icon);
    return icon;
}

void ChestDropSlotUI::Adopt(ChestDragItemUI* icon, const Core::ItemAmount& stack) {
    _icon = Engine::Ref<ChestDragItemUI>(icon);
    if (_itemAmount) *_itemAmount = stack;
}

// Empties the model's entry and forgets the icon without destroying it, so an icon that moves
// elsewhere survives.
void ChestDropSlotUI::ClearSlot() {
    if (_itemAmount) _itemAmount->Empty();
    _icon = {};
}

void ChestDropSlotUI::OnDrop(Engine::PointerEventData& e) {
    Engine::GameObject* dragged = e.pointerDrag.Get();
    if (!dragged || !_itemAmount) return;
    // A filled slot refuses drops; the dragged icon returns on its drag end.
    if (_icon.Get() || !_itemAmount->IsEmpty()) return;
    if (auto* chestIcon = dragged->GetComponent<ChestDragItemUI>()) {
        if (chestIcon->GetSlot() == this) return;
        // Copied before SetSlot, so the write below does not depend on what rebinding does to the
        // icon or its old slot.
        const Core::ItemAmount stack = chestIcon->ItemAmount;
        chestIcon->SetSlot(this);
        if (_itemAmount) *_itemAmount = stack;
        return;
    }
    auto* inventoryIcon = dragged->GetComponent<DudeInventory::InventoryDragItemUI>();
    Core::Common::DragItemInfoModel info;
    if (!inventoryIcon || !inventoryIcon->TryGetItemInfo(info)) return;
    auto* hub = GameHub::One();
    const Core::Items::ItemData* item = hub ? hub->FindItemById(info.ItemId) : nullptr;
    // An unknown item or a quantity of zero or less ends the drop with both sides unchanged.
    if (!item || info.Quantity <= 0) return;
    *_itemAmount = Core::ItemAmount(item, info.Quantity);
    if (ChestDragItemUI* icon = CreateIcon()) icon->Init(*_itemAmount, this);
    // Comes last: every refusal above returns before the inventory loses anything.
    inventoryIcon->RemoveFromInventory();
}

}  // namespace Tolvarin::Game::UI
