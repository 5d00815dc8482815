// The description of one world to load: names, player position, characters and
// enemy rules, stored things and chunks, time of day, and the biome and seed of
// creative terrain. Built by the world-state services, consumed by World::Load.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Core/Characters/IslandCharacterSpawnData.h"
#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"
#include "Scripts/Core/Worlds/Data/IslandEnemySpawnData.h"

namespace Tolvarin::Core::Persistence { class CreativeSlotSaveModel; }
namespace Tolvarin::Core::Worlds::Data { class IslandData; }

namespace Tolvarin::Core::Worlds {

class WorldModel {
public:
    WorldModel() = default;
    // A creative slot and its save: names from the slot, the player at the saved cell.
    WorldModel(const Persistence::CreativeSlotSaveModel& slot, const Persistence::SaveModels::IslandSaveModel& save);
    // A survival island with its save and the chunks to load (design merged with the save).
    WorldModel(const Data::IslandData& island, const Persistence::SaveModels::IslandSaveModel& save, int timeOfDay,
               std::vector<Persistence::SaveModels::IslandChunkSaveModel> chunks);
    // An island straight from its design (the tutorial world).
    WorldModel(const Data::IslandData& island, int timeOfDay);

    std::string WorldName;
    std::string DisplayName;
    glm::vec3 DudePosition{0.0f};
    std::vector<Characters::IslandCharacterSpawnData> Characters;
    std::vector<Data::IslandEnemySpawnData> Enemies;
    std::vector<Persistence::SaveModels::IslandThingSaveModel> Things;
    std::vector<Persistence::SaveModels::IslandChunkSaveModel> Chunks;
    int TimeOfDay = 0;
    int BiomeTypeNumber = 0;
    int Seed = 0;
    glm::ivec3 DudeGridPosition{0};

    // Only a world without a stored position takes the cell (feet at its centre).
    void SetDudePosition(glm::ivec3 cell) {
        if (DudeGridPosition != glm::ivec3(0)) return;
        DudeGridPosition = cell;
        DudePosition = CellFeet(cell);
    }

    // The designed things of an island as save records.
    static std::vector<Persistence::SaveModels::IslandThingSaveModel> ThingsFromDesign(const Data::IslandData& island);

private:
    static glm::vec3 CellFeet(glm::ivec3 cell) {
        return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y), static_cast<float>(cell.z) + 0.5f};
    }
    void SetSavedPosition(const Persistence::SaveModels::IslandSaveModel& save);
};

}  // namespace Tolvarin::Core::Worlds
