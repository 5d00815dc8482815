// Who hands out free packs (the creative boost system): the packs it offers and the
// claim that rolls one into the player's inventory, all of it or nothing.
#pragma once

#include <vector>

#include "Scripts/Core/Items/ItemAmount.h"
#include "Scripts/Core/Packs/ShopPackData.h"

namespace Tolvarin::Core::Shop {

class IPackClaimer {
public:
    virtual ~IPackClaimer() = default;
    virtual const std::vector<ShopPackData>& GetPacks() const = 0;
    // randomItems: what was rolled (and given, when true).
    virtual bool TryClaimPack(const ShopPackData& packData, std::vector<ItemAmount>& randomItems) = 0;
};

}  // namespace Tolvarin::Core::Shop
