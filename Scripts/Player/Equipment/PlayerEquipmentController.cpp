/*
 * Routes the selected item to one child part and answers placement questions through it. Parts are
 * gathered on the first Equip, so the avatar can equip from its own Awake without this component
 * having woken.
 */
#include "Scripts/Player/Equipment/PlayerEquipmentController.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Core/Items/IEquipmentPart.h"
#include "Scripts/Core/Items/ItemData.h"
#include "Scripts/Core/Players/IDudePlayer.h"

namespace Tolvarin::Player {

using Core::Equipment::IEquipmentPart;

void PlayerEquipmentController::GatherParts() {
    // Gathers once; parts added later are not seen.
    if (_gathered) return;
    _gathered = true;
    if (!_player) _player = GetComponentInParent<Core::Players::IDudePlayer>();
    _slots = gameObject()->GetComponentsInChildren<IEquipmentPart>(true);
    for (IEquipmentPart* part : _slots) part->Init(_player);
}

void PlayerEquipmentController::Equip(const Core::Items::ItemData* item) {
    _activeSlot = nullptr;
    GatherParts();
    // A null item has no kind, so Block stands in: a part that accepts blocks becomes active and
    // is told to show nothing.
    const Core::DudeItemType kind = item ? item->ItemType() : Core::DudeItemType::Block;
    // NOTE: the last acceptor wins; clearing the others first keeps a part that
    // accepted an earlier kind from staying on screen beside it.
    for (IEquipmentPart* part : _slots) {
        if (part->CanEquip(kind)) _activeSlot = part;
    }
    for (IEquipmentPart* part : _slots) {
        if (part != _activeSlot) part->ResetEquipment();
    }
    if (_activeSlot) _activeSlot->SetEquipment(item);
}

bool PlayerEquipmentController::TryGetEquippedItem(Core::Worlds::ItemVisual*& visual) const {
    // Written on failure too, so the caller never keeps an old visual.
    visual = CanPlaceItem() ? _activeSlot->EquippedVisual() : nullptr;
    return visual != nullptr;
}

bool PlayerEquipmentController::CanPlaceItem() const {
    return _activeSlot && _activeSlot->IsSet() && _activeSlot->CanPlaceInWorld();
}

}  // namespace Tolvarin::Player
