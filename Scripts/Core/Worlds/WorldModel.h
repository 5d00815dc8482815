// The description of one world to load: names, player position, stored things and
// chunks, time of day, and the biome and seed of creative terrain.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Scripts/Core/Persistence/SaveModels/IslandSaveModel.h"

namespace Tolvarin::Core::Worlds {

class WorldModel {
public:
    std::string WorldName;
    std::string DisplayName;
    glm::vec3 DudePosition{0.0f};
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
        DudePosition = glm::vec3(static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y),
                                 static_cast<float>(cell.z) + 0.5f);
    }
};

}  // namespace Tolvarin::Core::Worlds
