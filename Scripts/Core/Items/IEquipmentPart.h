// One place on the avatar that can show the selected item: the hand, or the
// placement preview in front of the player.
#pragma once

#include "Scripts/Core/Items/DudeItemType.h"

namespace Tolvarin::Core::Items { class ItemData; }
namespace Tolvarin::Core::Players { class IDudePlayer; }
namespace Tolvarin::Core::Worlds { class ItemVisual; }

namespace Tolvarin::Core::Equipment {

class IEquipmentPart {
public:
    virtual ~IEquipmentPart() = default;
    // A visual is shown.
    virtual bool IsSet() const = 0;
    virtual bool CanPlaceInWorld() const = 0;
    virtual Worlds::ItemVisual* EquippedVisual() const = 0;
    virtual void Init(Players::IDudePlayer* player) = 0;
    virtual bool CanEquip(Core::DudeItemType kind) const = 0;
    // Null clears the part.
    virtual void SetEquipment(const Items::ItemData* item) = 0;
    virtual void ResetEquipment() = 0;
};

}  // namespace Tolvarin::Core::Equipment
