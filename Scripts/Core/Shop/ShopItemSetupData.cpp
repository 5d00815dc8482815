/*
 * Registers and reads two asset types, the shop section and the shop setup of an item that refers
 * to a section. The setup also checks its values after reading them.
 */
#include "Scripts/Core/Shop/ShopItemSetupData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetReader.h"
#include "Scripts/Core/Shop/ShopCategoryData.h"

namespace Tolvarin::Core::Shop {

ENGINE_REGISTER_ASSET(ShopItemSetupData);
ENGINE_REGISTER_ASSET(ShopCategoryData);

void ShopCategoryData::Read(const Engine::AssetReader& r) {
    r.Optional("OrderId", OrderId);
    r.Optional("NameLocalized", NameLocalized);
    r.Optional("Icon", Icon);
}

void ShopItemSetupData::Read(const Engine::AssetReader& r) {
    r.Field("Category", Category);
    r.Optional("CostCoins", CostCoins);
    r.Optional("CreativeCostCoins", CreativeCostCoins);
    r.Optional("Quantity", Quantity);
    // GetCost does not touch the section, so a missing one would not show up there; it is reported
    // at load.
    if (!Category) r.Fail("Category", "must name the shop category");
    // A negative price would add coins when it is taken.
    if (CostCoins < 0) r.Fail("CostCoins", "must not be below 0");
    if (CreativeCostCoins < 0) r.Fail("CreativeCostCoins", "must not be below 0");
    // A quantity of 0 would take the price and give nothing.
    if (Quantity < 1) r.Fail("Quantity", "must be at least 1");
}

}  // namespace Tolvarin::Core::Shop
