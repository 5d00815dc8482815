// The owner of an inventory as the inventory sees it: the player id that tags its
// events and names its files, and the player that items are used by.
#pragma once

#include <string>

namespace Tolvarin::Core::Players { class IDudePlayer; }

namespace Tolvarin::Core::Inventory {

class IInventoryOwner {
public:
    virtual ~IInventoryOwner() = default;
    virtual const std::string& PlayerId() const = 0;
    // The player an item's use acts on; null when the owner is not a player.
    virtual Players::IDudePlayer* UsingPlayer() { return nullptr; }
};

}  // namespace Tolvarin::Core::Inventory
