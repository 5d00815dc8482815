// A pickable drop in the world, as item definitions spawn it: told what it holds and
// how far it reaches once it has been created from its template.
#pragma once

#include <optional>

#include "Engine/Core/Component.h"

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Core::Inventory {

class BaseItemPicker : public Engine::Component {
public:
    // pickupRadius: the trigger's radius; none keeps the picker's own.
    virtual void Init(const Items::ItemData* item, int quantity, std::optional<float> pickupRadius = std::nullopt,
                      bool applyDropProps = false) = 0;
};

}  // namespace Tolvarin::Core::Inventory
