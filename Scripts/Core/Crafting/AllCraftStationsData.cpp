/*
 * Loads the station catalogue and finds a station by scanning the list in order, with the first
 * entry as the fallback.
 */
#include "Scripts/Core/Crafting/AllCraftStationsData.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Scripts/Core/Crafting/CraftStationData.h"

namespace Tolvarin::Core::Crafting {

ENGINE_REGISTER_ASSET(AllCraftStationsData);

CraftStationData* AllCraftStationsData::FindStationById(std::int32_t id) const {
    for (CraftStationData* station : Items)
        if (station && station->Id == id) return station;
    return Items.empty() ? nullptr : Items.front();
}

void AllCraftStationsData::Read(const Engine::AssetReader& r) {
    r.Optional("_dataPath", _dataPath);
    r.Field("Items", Items);
    // Nulls go before the emptiness check, so a list of nothing but nulls fails too.
    std::erase(Items, nullptr);
    if (Items.empty()) r.Fail("Items", "must name at least one station");
}

}  // namespace Tolvarin::Core::Crafting
