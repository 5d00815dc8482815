// What makes an item a shop item: its section, its price per mode and how many one
// buy gives. Prices below 0 and quantities below 1 are refused when the file loads.
#pragma once

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Worlds/Data/GameMode.h"

namespace Tolvarin::Core::Shop {

class ShopCategoryData;

class ShopItemSetupData : public Engine::DataAsset {
public:
    const ShopCategoryData* Category = nullptr;
    // The survival price, and the catalogue's sort key in both modes.
    int CostCoins = 1;
    int CreativeCostCoins = 1;
    int Quantity = 1;

    int GetCost(Worlds::Data::GameMode mode) const {
        return mode == Worlds::Data::GameMode::Creative ? CreativeCostCoins : CostCoins;
    }

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Shop
