// The item packs in tier order ("Packs/AllPacks.json"): common, rare, epic.
#pragma once

#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Core/Packs/ShopPackData.h"

namespace Tolvarin::Core::Shop {

class AllPacksData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Packs/AllPacks.json";

    std::vector<ShopPackData> Items;

    // The pack at packIndex; the first pack for an index outside the list (a
    // chest's status byte comes from a save file), null only when there are none.
    const ShopPackData* FindByIndex(int packIndex) const;

    void Read(const Engine::AssetReader& reader) override;
};

}  // namespace Tolvarin::Core::Shop
