// An opened chest as the chest screens see it: the stacks of its slots (edited in
// place by the screen), its title and picture, and the pack it came from.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Items/ItemAmount.h"

namespace Tolvarin::Core::Things {

class ChestModel {
public:
    // Raised by Close(), when the chest screen hides.
    Engine::Event<> OnCloseEvent;
    std::string Description;
    std::string Icon;  // sprite path
    // One entry per slot, never absent; an empty entry is an empty slot.
    std::vector<ItemAmount> StoredItems;
    int PackIndex = 0;  // the pack of a special chest, 0 for chests
    // Set when keys have just unlocked a special chest: the survival screens play the
    // opening popup once, and its stacks fly into the inventory.
    bool PlayOpening = false;

    ChestModel() = default;
    ChestModel(std::vector<ItemAmount> storedItems, std::string description, std::string icon, int packIndex)
        : Description(std::move(description)), Icon(std::move(icon)), StoredItems(std::move(storedItems)), PackIndex(packIndex) {}
    ChestModel(const ChestModel&) = delete;
    ChestModel& operator=(const ChestModel&) = delete;

    void Close() { OnCloseEvent.Invoke(); }
};

}  // namespace Tolvarin::Core::Things
