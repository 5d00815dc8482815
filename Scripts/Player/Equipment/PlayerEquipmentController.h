// What the player visibly holds: offers the selected quick-bar item to the equipment
// parts among its children (the hand, the placement preview) and keeps the part
// that took it.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Tolvarin::Core::Equipment { class IEquipmentPart; }
namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Worlds { class ItemVisual; }

namespace Tolvarin::Player {

class PlayerEquipmentController : public Engine::Component {
public:
    // Editor-set; the avatar on a parent object when left empty.
    Core::Players::IDudePlayer* _player = nullptr;

    // Null empties the hand. The last part (in hierarchy order) that accepts the
    // item's kind shows it; every other part is cleared, so one part shows at a time.
    void Equip(const Core::Items::ItemData* item);
    // The active part's visual when it is set and may be placed in the world.
    bool TryGetEquippedItem(Core::Worlds::ItemVisual*& visual) const;
    bool CanPlaceItem() const;
    Core::Equipment::IEquipmentPart* ActivePart() const { return _activeSlot; }
    const std::vector<Core::Equipment::IEquipmentPart*>& Parts() const { return _slots; }

private:
    void GatherParts();

    std::vector<Core::Equipment::IEquipmentPart*> _slots;
    bool _gathered = false;
    Core::Equipment::IEquipmentPart* _activeSlot = nullptr;
};

}  // namespace Tolvarin::Player
