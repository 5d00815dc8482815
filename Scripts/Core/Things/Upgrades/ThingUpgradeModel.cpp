#include "Scripts/Core/Things/Upgrades/ThingUpgradeModel.h"

namespace Tolvarin::Core::Things {

bool ThingUpgradeModel::CanUpgrade() const {
    // NOTE: items without a next level would be spent for nothing.
    if (Items.empty() || !UpgradeTo) return false;
    for (const ThingUpgradeItemProgress& item : Items)
        if (item.AvailableQuantity < item.TotalQuantity) return false;
    return true;
}

}  // namespace Tolvarin::Core::Things
