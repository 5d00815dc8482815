// The catalogue of crafting stations the hub holds (GameHub::CraftingData).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"

namespace Tolvarin::Core::Crafting {

class CraftStationData;

class AllCraftStationsData : public Engine::DataAsset {
public:
    static constexpr const char* AssetPath = "Crafting/AllCraftStations.json";

    std::string _dataPath = "Crafting/Stations";
    std::vector<CraftStationData*> Items;

    // The first station with the id; an unknown id gives the first station (null
    // only for an empty catalogue).
    CraftStationData* FindStationById(std::int32_t id) const;

    void Read(const Engine::AssetReader& r) override;
};

}  // namespace Tolvarin::Core::Crafting
