// A placed thing with upgrade levels (the boat): its definition, its level and the
// step to the next level.
#pragma once

#include <cstdint>

namespace Tolvarin::Core::Items { class ThingItemData; }

namespace Tolvarin::Core::Things {

class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual const Items::ThingItemData* Data() const = 0;
    // The current level, an index into the definition's upgrades.
    virtual std::uint8_t Status() const = 0;
    // Non-const to match the interact interface a placed thing shares it with.
    virtual bool CanInteract() = 0;
    virtual bool CanUpgrade() const = 0;
    // Moves to the next level; false when the thing could not change level.
    virtual bool Upgrade() = 0;
};

}  // namespace Tolvarin::Core::Things
