// The creative slot list: one entry per creative world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Core/Persistence/ISavableModel.h"

namespace Tolvarin::Core::Persistence {

class CreativeSlotSaveModel {
public:
    CreativeSlotSaveModel() = default;
    CreativeSlotSaveModel(int number, std::string fileName, std::string worldName, int biomeTypeNumber, int seed, int timeOfDay,
                          std::int64_t createdOnTimestamp, std::int64_t lastPlayedTimestamp)
        : Number(number), FileName(std::move(fileName)), WorldName(std::move(worldName)), BiomeTypeNumber(biomeTypeNumber),
          Seed(seed), TimeOfDay(timeOfDay), CreatedOnTimestamp(createdOnTimestamp), LastPlayedTimestamp(lastPlayedTimestamp) {}

    int Number = 0;
    std::string FileName;
    std::string WorldName;
    int BiomeTypeNumber = 0;
    int Seed = 0;
    int TimeOfDay = 0;
    std::int64_t CreatedOnTimestamp = 0;
    std::int64_t LastPlayedTimestamp = 0;
};

class AllCreativeSlotsSaveModel : public ISavableModel {
public:
    // An empty list is saved too: it records that the slot list exists.
    bool HasData() const override { return true; }

    std::vector<CreativeSlotSaveModel> Slots;
};

}  // namespace Tolvarin::Core::Persistence
