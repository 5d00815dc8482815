// Item counts: an item definition with a quantity, an item id with a quantity, and
// one entry of a drop table.
#pragma once

#include <cstdint>

#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Utils/GridOrientationType.h"
#include "Scripts/Core/Utils/IntRange.h"

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Core {

// Points to a definition it does not own, so the definition must outlive it.
class ItemAmount {
public:
    const Items::ItemData* Item = nullptr;
    int Quantity = 0;

    ItemAmount() = default;
    ItemAmount(const Items::ItemData* item, int quantity) : Item(item), Quantity(quantity) {}
    // Either half is enough: 3 of a null item and 0 of a real one are both empty, and so is a
    // negative quantity.
    bool IsEmpty() const { return Item == nullptr || Quantity <= 0; }
    static ItemAmount CreateEmpty() { return {}; }
    void Empty() {
        Item = nullptr;
        Quantity = 0;
    }
};

struct ItemQuantity {
    std::uint16_t Id = 0;
    int Quantity = 0;
    ItemQuantity() = default;
    ItemQuantity(std::uint16_t id, int quantity) : Id(id), Quantity(quantity) {}
};

class DropItemQuantity {
public:
    const Items::ItemData* ItemData = nullptr;
    // Both ends are included when RollDrops picks a quantity, so {1, 3} gives 1, 2 or 3.
    Vastel::Common::Utils::IntRange QuantityRange{1, 1};
    // The entry drops when the random roll is at or below this; each entry is rolled on its own,
    // so the chances in a table need not add up to 1.
    float DropChance = 1.0f;

    DropItemQuantity() = default;
    DropItemQuantity(const Items::ItemData* item, Vastel::Common::Utils::IntRange range, float chance)
        : ItemData(item), QuantityRange(range), DropChance(chance) {}
    void Read(const Engine::AssetReader& r);
};

}  // namespace Tolvarin::Core
