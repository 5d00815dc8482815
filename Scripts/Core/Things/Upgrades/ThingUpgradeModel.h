// The snapshot an upgrade view shows: the thing, its current and next level, and per
// required item how many the level asks and how many the player holds.
#pragma once

#include <vector>

namespace Tolvarin::Core::Items { class ItemData; }

namespace Tolvarin::Core::Things {

class IUpgradable;
class ThingUpgradeData;

class ThingUpgradeItemProgress {
public:
    ThingUpgradeItemProgress(const Items::ItemData* item, int totalQuantity, int availableQuantity = 0)
        : ItemData(item), TotalQuantity(totalQuantity), AvailableQuantity(availableQuantity) {}

    const Items::ItemData* ItemData;
    int TotalQuantity;      // required
    int AvailableQuantity;  // held by the player

    void SetAvailableQuantity(int quantity) { AvailableQuantity = quantity; }
};

class ThingUpgradeModel {
public:
    IUpgradable* Upgradable = nullptr;
    const ThingUpgradeData* CurrentUpgrade = nullptr;
    const ThingUpgradeData* UpgradeTo = nullptr;  // none at the last level
    std::vector<ThingUpgradeItemProgress> Items;

    // Every required item is held and there is a level to go to.
    bool CanUpgrade() const;
};

}  // namespace Tolvarin::Core::Things
